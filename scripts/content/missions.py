"""The fifteen missions: start zones, routes of checkpoints, reward zones and their panels."""

from content import streets
from content.actors import CHECKPOINTS  # per route, also the timed missions' target count
from content.kit import BOTTOM_PANEL, FILL, PANEL_BUTTON, box, button, call, centred, icon, model, place, ui, v
from content.world import GROUND


# Mission number -> (kind, money, gem, extra fields). Kinds: plain, nopanel (no checkpoint counter panels),
# countdown (time limit i), segment.
#
# The rewards are what a player who watches no advertisement lives on. The three missions nearest the way in
# (1, then 3 and 5, each the nearest from the last one's reward zone) pay 6,800 between them: the motorbike's
# 5,000 after the first three at the latest, after two with the cash by the home's door. The first round of
# all fifteen pays 55,900 (58,900 with the three bundles of cash lying about): the motorbike and most of the
# second car. The vehicles cost 270,000 in all; a done mission's zone offers it again and a repeat pays the
# same, 3,727 a run on average, so the remaining 211,100 take some 57 repeats: at a minute or so each by car,
# about an hour and a half with the first round. The timed missions pay more than the plain ones near them.
MISSIONS = {
    1: ("plain", 1500, 5, {}),
    2: ("countdown", 2400, 8, {"i": 60}),
    3: ("segment", 2600, 9, {}),
    4: ("nopanel", 2000, 3, {}),
    5: ("plain", 2700, 6, {}),
    6: ("plain", 3000, 6, {}),
    7: ("plain", 3300, 7, {}),
    8: ("plain", 3600, 7, {}),
    9: ("plain", 3900, 8, {}),
    10: ("plain", 4200, 8, {}),
    11: ("countdown", 5000, 10, {"i": 45}),
    12: ("countdown", 5400, 11, {"i": 30}),
    13: ("segment", 5600, 12, {}),
    14: ("plain", 5200, 13, {}),
    15: ("plain", 5500, 15, {}),
}


# Where each mission starts and which way its route heads, each a sidewalk point: (axis of the street,
# its line, how far along, side). The route runs along the sidewalks from the one towards the other.
ROUTE_ENDS = {
    1: (("x", 160, 300, 1), ("z", 260, 330, 1)),
    2: (("x", 100, 480, 1), ("z", 626, 180, 1)),
    3: (("z", 180, 290, 1), ("z", 180, 470, 1)),
    4: (("x", 400, 470, -1), ("x", 400, 610, -1)),
    5: (("z", 450, 280, -1), ("x", 240, 520, 1)),
    6: (("z", 540, 520, 1), ("z", 540, 680, 1)),
    7: (("x", 560, 650, 1), ("z", 770, 700, -1)),
    8: (("z", 900, 420, -1), ("z", 900, 250, -1)),
    9: (("x", 720, 400, 1), ("x", 720, 230, 1)),
    10: (("z", 100, 640, 1), ("z", 100, 820, 1)),
    11: (("x", 800, 700, -1), ("x", 800, 560, -1)),
    12: (("z", 450, 600, 1), ("z", 450, 700, 1)),
    13: (("x", 640, 280, -1), ("x", 640, 120, -1)),
    14: (("x", 800, 820, 1), ("z", 900, 700, -1)),
    15: (("x", 900, 600, -1), ("x", 900, 300, -1)),
}
AWAY = 30  # how far back along its street a player stands who has left a start zone


def _point(spec):
    axis, line, at, side = spec
    x, z = streets.sidewalk(line, at, side, axis)
    return (x, GROUND, z)


CHECKPOINT_SPACING = 20  # along the route: start, each checkpoint and the reward zone this far apart


def _cut(path, distance):
    """The polyline `path` from its start to `distance` along it."""
    out, left = [path[0]], distance
    for a, b in zip(path, path[1:]):
        piece = ((b[0] - a[0]) ** 2 + (b[1] - a[1]) ** 2) ** 0.5
        if piece >= left:
            t = left / piece if piece else 0
            out.append((round(a[0] + t * (b[0] - a[0]), 3), round(a[1] + t * (b[1] - a[1]), 3)))
            return out
        out.append(b)
        left -= piece
    return out


def _places(n):
    start, end = (_point(p) for p in ROUTE_ENDS[n])
    path = streets.route(start, end)
    length = streets.length(path)
    at = lambda d: (lambda p: (p[0], GROUND, p[1]))(streets.along(path, d / length))
    first = streets.along(path, 0.01)
    back = ((start[0] - first[0]), (start[2] - first[1]))
    norm = (back[0] ** 2 + back[1] ** 2) ** 0.5
    away = (round(start[0] + AWAY * back[0] / norm, 3), GROUND, round(start[2] + AWAY * back[1] / norm, 3))
    spots = [CHECKPOINT_SPACING * (k + 1) for k in range(CHECKPOINTS + 1)]
    return {"start": start, "route": path, "away": away, "reward": at(spots[-1]), "line": _cut(path, spots[-1]),
            "checkpoints": [at(d) for d in spots[:-1]],
            "headings": [streets.heading_along(path, d / length) for d in spots[:-1]],
            "marker": at(CHECKPOINT_SPACING * 1.5), "marker_heading": streets.heading_along(path, CHECKPOINT_SPACING * 1.5 / length)}


# Each mission's start zone, the point a player leaves it for, its checkpoints (and the way each
# faces), the segment marker of the segment missions, the reward zone, and the sidewalk route through them.
MISSION_PLACES = {n: _places(n) for n in ROUTE_ENDS}


def start_name(n):
    return f"Mission{n}" if n < 10 else f"Mission0{n}"


TIMER = place((0.5, 1), (0.5, 1), (-110, -104), (110, -8))  # a timed mission's clock, top middle, over the notices
CLOCK_CALM = [0.05, 0.07, 0.12, 0.85]
CLOCK_WARNING = [0.3, 0.02, 0.02, 0.92]  # dark under the red number


def clock(n, kind):
    """The clock of a timed mission, large at the top middle while it runs, named for its mission, red in its
    warning: a countdown's number is the mission's own Text; a segment's seconds and bar the clock writes."""
    segment = kind == "segment"
    label = f"Mission {n}: next checkpoint in" if segment else f"Mission {n}: time left"
    number = lambda oid, **extra: dict(centred("", 44), id=oid, raycast_target=False, **extra)
    face = [ui("Label", at=place((0, 1), (1, 1), (6, -30), (-6, -4)), comps=[dict(centred(label, 18), raycast_target=False)])]
    if segment:
        face += [ui("Seconds", at=place((0, 0), (1, 1), (6, 18), (-6, -28)), comps=[number(f"clockSeconds{n}")]),
                 ui("Bar", at=place((0, 0), (1, 0), (12, 8), (-12, 16)),
                    comps=[{"class": "Image", "id": f"clockBar{n}", "color": [1, 0.85, 0.2, 1], "raycast_target": False}])]
    children = [ui("Panel", f"clockPanel{n}", active=False, at=FILL, children=face, comps=[
        {"class": "Image", "id": f"clockBacking{n}", "color": CLOCK_CALM, "raycast_target": False}])]
    if not segment:  # drawn over the panel; the mission enables it while the clock runs
        children.append(ui("Number", at=place((0, 0), (1, 1), (6, 4), (-6, -28)), comps=[number(f"clock{n}", enabled=False)]))
    view = {"class": "MissionClock", "mission": f"missionZone{n}", "panel": f"clockPanel{n}", "backing": f"clockBacking{n}",
            "calm_color": CLOCK_CALM, "warning_color": CLOCK_WARNING}
    if segment:
        view.update(seconds=f"clockSeconds{n}", bar=f"clockBar{n}")
    return ui(f"Clock{n}", at=TIMER, comps=[view], children=children)


def start_zone(n):
    return MISSION_PLACES[n]["start"]


def checkpoint(n, k):
    """The k-th checkpoint of mission n's route, from 1."""
    return MISSION_PLACES[n]["checkpoints"][k - 1]


def reward_zone(n):
    return MISSION_PLACES[n]["reward"]


REWARD_PANEL = place((0.5, 0), (0.5, 0), (-260, 40), (260, 196))


def reward_panel(n, oid, money, gem, claim):
    """What the reward zone shows: what was done, what it pays, and the button that pays it."""
    words = lambda name, text, at, size, colour=(1, 1, 1): ui(name, at=at, comps=[
        {"class": "Text", "text": text, "font_size": size, "alignment": "middle_center", "color": list(colour) + [1],
         "raycast_target": False}])
    return ui(f"RewardPanel{n}", oid, active=False, at=REWARD_PANEL,
              comps=[{"class": "Image", "color": [0.06, 0.09, 0.16, 0.92], "raycast_target": False}], children=[
        icon("trophy", (1, 0.8, 0.3), at=place((0, 1), (0, 1), (14, -50), (54, -10))),
        words("Done", f"Mission {n} complete!", place((0, 1), (1, 1), (60, -50), (-60, -8)), 30, (1, 0.85, 0.35)),
        icon("money", (0.45, 0.95, 0.4), at=place((0.5, 1), (0.5, 1), (-200, -92), (-166, -60))),
        words("Money", f"+{money:,}", place((0.5, 1), (0.5, 1), (-160, -94), (-20, -58)), 30, (0.45, 0.95, 0.4)),
        icon("gems", (0.45, 0.9, 1), at=place((0.5, 1), (0.5, 1), (20, -92), (54, -60))),
        words("Gems", f"+{gem} gems", place((0.5, 1), (0.5, 1), (60, -94), (200, -58)), 30, (0.45, 0.9, 1)),
        button("Claim", claim, "Claim the reward", at=place((0.5, 0), (0.5, 0), (-110, 10), (110, 50)))])


def mission_objects(n, kind, money, gem, extra):
    cls = f"Mission{n:02d}"
    places = MISSION_PLACES[n]
    zone = places["start"]
    ids = {k: f"{k}{n}" for k in ("info", "reward", "route", "start", "sign", "effect")}
    comp = {"class": cls, "id": f"mission{n}", "Arrow": "arrow", "InfoPanel": ids["info"],
            "RewardPanel": ids["reward"], "CheckpointController": ids["route"], "Player": "target",
            "AudioEffect": ids["effect"], start_name(n): ids["start"], f"Sign{n}": ids["sign"],
            "money": money, "gem": gem}
    comps = [box((4, 3, 4)), model("pad", (0.95, 0.8, 0.15), (4, 0.1, 4))]
    if kind != "nopanel":
        comp.update(CheckpointPanel="checkpointPanel", CheckpointText="checkpointText")
    if kind == "countdown":
        comp.update(point=CHECKPOINTS, text=f"clock{n}", Timepanel="timeOut", i=extra["i"])
        comps.append({"class": "AudioSource", "clip": "warning", "enabled": False})
    if kind == "segment":
        comp.update(Timepanel="timeOut", slider=f"bar{n}", anim=f"barAnim{n}", Point=CHECKPOINTS)
        comps.append({"class": "AudioSource", "clip": "warning", "enabled": False})
    comps.append(comp)
    cps = [{"name": f"Checkpoint{k + 1}", "tag": "checkpoint", "position": v(p), "rotation": [0, heading, 0],
            "components": [box((5, 3, 1.5)), model("checkpoint", (0.95, 0.5, 0.1), (5, 3, 1)),
                           {"class": "Checkpoint", "id": f"cp{n}_{k + 1}"}]}
           for k, (p, heading) in enumerate(zip(places["checkpoints"], places["headings"]))]
    objs = [
        {"id": f"missionZone{n}", "name": f"Mission{n}", "position": v(zone), "components": comps, "children": [
            {"id": ids["effect"], "name": "Effect", "components": [{"class": "AudioSource", "clip": "fanfare", "play_on_wake": False}]},
            {"id": ids["start"], "name": start_name(n)},
            {"id": ids["sign"], "name": f"Sign{n}"}]},
        # the reward zone belongs to the route, which shows it once its last checkpoint is reached
        {"id": ids["route"], "name": f"Route{n}", "active": False, "components": [
            {"class": "CheckpointController", "CheckpointsList": [f"cp{n}_{k + 1}" for k in range(CHECKPOINTS)],
             "Arrow": "arrowTurn", "Reached": "checkpointFlash", "Finish": f"rewardZone{n}"},
            # the minimap's line of the way along the sidewalks, from the start zone to the reward zone
            {"class": "MapRoute", "id": f"mapRoute{n}", "points": [[x, GROUND, z] for x, z in places["line"]],
             "color": [1, 0.85, 0.2, 1], "end_color": [0.2, 0.8, 0.4, 1]}], "children": cps + [
            {"id": f"rewardZone{n}", "name": f"RewardZone{n}", "active": False, "position": v(places["reward"]), "components": [
                box((4, 3, 4)), model("pad", (0.2, 0.8, 0.4), (4, 0.1, 4)), {"class": "GetReward", "RewardPanel": ids["reward"]}]}]},
    ]
    if kind == "segment":
        objs.append({"name": f"SegmentMarker{n}", "position": v(places["marker"]),
                     "rotation": [0, places["marker_heading"], 0], "components": [
            box((5, 3, 1)), {"class": "Animsetbool" if n == 3 else "Animsetbool1", "mission": f"missionZone{n}",
                             "obj": f"bar{n}"}]})
    panels = [
        ui(f"InfoPanel{n}", ids["info"], active=False, at=BOTTOM_PANEL, comps=[{"class": "Image", "color": [0.1, 0.1, 0.15, 0.7]}], children=[
            ui("About", text=f"Mission {n}: run the route, then claim {money} money and {gem} gems",
               at=place((0, 1), (1, 1), (10, -40), (-10, -10))),
            button("Start", [call(f"missionZone{n}", cls, "StartMission"), call("soundObj", "AudioControl", "Start_mission")],
                   at=PANEL_BUTTON)]),
        reward_panel(n, ids["reward"], money, gem,
                     [call(f"missionZone{n}", cls, f"GetReward{n}"), call("soundObj", "AudioControl", "End_mission")]),
    ]
    if kind in ("countdown", "segment"):
        panels.append(clock(n, kind))
    if kind == "segment":  # the Part's time bar: its animation runs the segment's twelve seconds
        panels.append(ui(f"TimeBar{n}", f"bar{n}", active=False, at=TIMER,
                         comps=[{"class": "Animator", "id": f"barAnim{n}", "controller": "time_bar"}]))
    return objs, panels
