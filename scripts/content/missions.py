"""The fifteen missions: start zones, routes of checkpoints, reward zones and their panels."""

from content.kit import BOTTOM_PANEL, PANEL_BUTTON, box, button, call, model, place, ui, v
from content.world import GROUND


# Mission number -> (class, kind, money, gem, extra fields). Kinds: plain,
# nopanel (no checkpoint counter panels), countdown (time limit i), segment.
MISSIONS = {
    1: ("plain", 500, 5, {}),
    2: ("countdown", 800, 8, {"i": 60}),
    3: ("segment", 900, 9, {}),
    4: ("nopanel", 300, 3, {}),
    5: ("plain", 600, 6, {}),
    6: ("plain", 650, 6, {}),
    7: ("plain", 700, 7, {}),
    8: ("plain", 750, 7, {}),
    9: ("plain", 800, 8, {}),
    10: ("plain", 850, 8, {}),
    11: ("countdown", 1000, 10, {"i": 45}),
    12: ("countdown", 1100, 11, {"i": 30}),
    13: ("segment", 1200, 12, {}),
    14: ("plain", 1300, 13, {}),
    15: ("plain", 1500, 15, {}),
}


CHECKPOINTS = 3  # per route; the countdown missions' target count


def start_name(n):
    return f"Mission{n}" if n < 10 else f"Mission0{n}"


TIMER = place((0.5, 1), (0.5, 1), (-150, -70), (150, -40))  # a timed mission's clock or time bar, top middle


def start_zone(n):
    return 100 + 40 * (n - 1), GROUND, 700


def checkpoint(n, k):
    """The k-th checkpoint of mission n's route, from 1."""
    x, y, z = start_zone(n)
    return x, y, z + 20 * k


def reward_zone(n):
    return checkpoint(n, CHECKPOINTS + 1)


def mission_objects(n, kind, money, gem, extra):
    cls = f"Mission{n:02d}"
    zone = start_zone(n)
    x, _, z = zone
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
    cps = [{"name": f"Checkpoint{k + 1}", "tag": "checkpoint", "position": v(checkpoint(n, k + 1)),
            "components": [box((3, 3, 1)), model("checkpoint", (0.95, 0.5, 0.1), (3, 3, 1)),
                           {"class": "Checkpoint", "id": f"cp{n}_{k + 1}"}]} for k in range(CHECKPOINTS)]
    objs = [
        {"id": f"missionZone{n}", "name": f"Mission{n}", "position": v(zone), "components": comps, "children": [
            {"id": ids["effect"], "name": "Effect", "components": [{"class": "AudioSource", "clip": "fanfare", "play_on_wake": False}]},
            {"id": ids["start"], "name": start_name(n)},
            {"id": ids["sign"], "name": f"Sign{n}"}]},
        # the reward zone belongs to the route, so that it is there only while the mission runs
        {"id": ids["route"], "name": f"Route{n}", "active": False, "components": [
            {"class": "CheckpointController", "CheckpointsList": [f"cp{n}_{k + 1}" for k in range(CHECKPOINTS)],
             "Arrow": "arrowTurn"}], "children": cps + [
            {"name": f"RewardZone{n}", "position": v(reward_zone(n)), "components": [
                box((4, 3, 4)), model("pad", (0.2, 0.8, 0.4), (4, 0.1, 4)), {"class": "GetReward", "RewardPanel": ids["reward"]}]}]},
    ]
    if kind == "segment":
        objs.append({"name": f"SegmentMarker{n}", "position": v((x, GROUND, z + 30)), "components": [
            box((4, 3, 1)), {"class": "Animsetbool" if n == 3 else "Animsetbool1", "mission": f"missionZone{n}",
                             "obj": f"bar{n}"}]})
    panels = [
        ui(f"InfoPanel{n}", ids["info"], active=False, at=BOTTOM_PANEL, comps=[{"class": "Image", "color": [0.1, 0.1, 0.15, 0.7]}], children=[
            ui("About", text=f"Mission {n}: run the route, then claim {money} money and {gem} gems",
               at=place((0, 1), (1, 1), (10, -40), (-10, -10))),
            button("Start", [call(f"missionZone{n}", cls, "StartMission"), call("soundObj", "AudioControl", "Start_mission")],
                   at=PANEL_BUTTON)]),
        ui(f"RewardPanel{n}", ids["reward"], active=False, at=BOTTOM_PANEL, comps=[{"class": "Image", "color": [0.1, 0.1, 0.15, 0.7]}], children=[
            button("Claim", [call(f"missionZone{n}", cls, f"GetReward{n}"), call("soundObj", "AudioControl", "End_mission")],
                   at=PANEL_BUTTON)]),
    ]
    if kind == "countdown":
        panels.append(ui(f"Clock{n}", at=TIMER, comps=[{"class": "Text", "id": f"clock{n}", "enabled": False}]))
    if kind == "segment":
        panels.append(ui(f"TimeBar{n}", f"bar{n}", active=False, at=TIMER,
                         comps=[{"class": "Animator", "id": f"barAnim{n}", "controller": "time_bar"}]))
    return objs, panels
