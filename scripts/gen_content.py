#!/usr/bin/env python3
"""Writes the bundled scenes under content/scenes from the tables below.

The city repeats the same shapes many times (fifteen missions with their
routes, panels and buttons; pickups; doors), so they are built here once and
the generated JSON is committed. Run it after changing a table:
    python3 scripts/gen_content.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent / "content"

# Fixed spawn points of the city, by the level the player came through.
SPAWN = {
    "ToHome": (336.33, 20, 172.17),
    "ToGym": (368.812, 20, 327.94),
    "ToHorse": (281.41, 20, 494.637),
    "ToGarden": (637.403, 20, 443.033),
}
GROUND = 20
CALL_SPOT = (1.5, 0, 0)  # where called vehicles are brought: beside the player, to its right
SPAWNER_DISTANCE = 20
SWIM_HEIGHT = 17.7  # where a swimmer's body is held: the lake's surface
LAKE = (700, GROUND, 150)  # how near the player comes before the one-shot spawner clones its template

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


def box(size, trigger=True, center=None):
    c = {"class": "BoxCollider", "is_trigger": trigger, "size": list(size)}
    if center:
        c["center"] = list(center)
    return c


def place(anchor_min, anchor_max, offset_min, offset_max):
    """Where a UI object sits in its parent (the RectLayout's fields)."""
    return {"anchor_min": list(anchor_min), "anchor_max": list(anchor_max),
            "offset_min": list(offset_min), "offset_max": list(offset_max)}


FILL = place((0, 0), (1, 1), (0, 0), (0, 0))


def painted(colour, size, shape="box", center=None):
    """What the window draws for an object: a shape of that size and colour."""
    r = {"class": "Renderer", "shape": shape, "size": list(size), "color": list(colour) + [1]}
    if center:
        r["center"] = list(center)
    return r


BOTTOM_PANEL = place((0.5, 0), (0.5, 0), (-260, 40), (260, 130))
PANEL_BUTTON = place((0.5, 0), (0.5, 0), (-60, 8), (60, 42))
PLAYER_BODY = painted((0.2, 0.35, 0.8), (0.8, 1.8, 0.8), "capsule", (0, 0.9, 0))


def ui(name, oid=None, text=None, active=True, comps=None, children=None, at=None):
    o = {"name": name}
    if oid:
        o["id"] = oid
    if not active:
        o["active"] = False
    cs = [dict({"class": "RectLayout"}, **(at or {}))]
    if text is not None:
        cs.append({"class": "Text", "text": text})
    cs += comps or []
    o["components"] = cs
    if children:
        o["children"] = children
    return o


def button(name, bindings, label=None, oid=None, at=None):
    # dark under the default white text
    return ui(name, oid, comps=[{"class": "Image", "color": [0.15, 0.2, 0.3, 0.85]}, {"class": "Button", "on_click": bindings}],
              children=[ui("Label", text=label or name, at=FILL)], at=at)


def call(obj, cls, op, arg=None):
    b = {"object": obj, "class": cls, "operation": op} if obj else {"class": cls, "operation": op}
    if arg is not None:
        b["argument"] = arg
    return b


def v(p):
    return [round(x, 4) for x in p]


def write(name, objects):
    path = ROOT / "scenes" / f"{name}.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    lines = ",\n  ".join(json.dumps(o) for o in objects)
    path.write_text('{ "objects": [\n  ' + lines + "\n] }\n")


# ---- shared pieces ----------------------------------------------------------

def player(position, rotation=0, city=False):
    """The player character (tag Player) and its trigger object (tag Target); in the city also its
    walking and swimming animations, footsteps and the spot to its right that called vehicles come to."""
    children = [{"id": "callSpot", "name": "CallSpot", "position": list(CALL_SPOT)}] if city else []
    body = [{"class": "Animator", "controller": "walking"}, {"class": "AudioSource", "clip": "footsteps", "loop": True},
            {"class": "CharacterMovement"}] if city else []
    return {"id": "player", "name": "Player", "tag": "Player", "position": v(position), "rotation": [0, rotation, 0],
            "components": [PLAYER_BODY, {"class": "Rigidbody", "is_kinematic": True, "use_gravity": False},
                           {"class": "CapsuleCollider"}] + body,
            "children": [{"id": "target", "name": "Target", "tag": "Target",
                          "components": [box((0.7, 2, 0.7), trigger=False), {"class": "Point", "text": "pointText"}]}]
            + children}


def camera(extra=None):
    return {"id": "camera", "name": "Main Camera", "tag": "MainCamera", "position": [0, 5, -5],
            "components": [{"class": "Camera", "far_clip": 1000},
                           {"class": "CamFar", "ram1": 300, "ram2": 500, "ram3": 800, "ram4": 1200}] + (extra or [])}


def progress_hud():
    """Save with its counters, the progress marker and the checkpoint counter."""
    return [
        {"name": "Progress", "components": [
            {"class": "Save", "money_text": "moneyText", "gem_text": "gemText", "mission_text": "missionText",
             "mission_image": "marker", "no_reward_panel": "noReward", "reset_all": False},
            {"class": "AudioSource", "clip": "reward", "play_on_wake": False}]},
        {"name": "Hud", "components": [{"class": "Canvas"}], "children": [
            ui("Money", at=place((0, 1), (0, 1), (10, -40), (190, -10)), comps=[{"class": "Text", "id": "moneyText"},
                               {"class": "Animator", "controller": "counter_highlight"}]),
            ui("Gems", at=place((0, 1), (0, 1), (10, -70), (190, -40)), comps=[{"class": "Text", "id": "gemText"},
                              {"class": "Animator", "controller": "counter_highlight"}]),
            ui("Missions", at=place((0, 1), (0, 1), (10, -100), (190, -70)), comps=[{"class": "Text", "id": "missionText"}]),
            {"id": "marker", "name": "Marker", "position": [-198, 40, 0]},
            ui("NoReward", "noReward", text="No video right now, try again later", active=False),
            ui("CheckpointPanel", "checkpointPanel", active=False),
            ui("CheckpointText", "checkpointText", active=False, comps=[{"class": "Text", "id": "pointText"}]),
        ]},
    ]


def services():
    return {"name": "Services", "components": [
        {"class": "PlayService", "achievement_1": "ach_missions_1", "achievement_2": "ach_missions_3",
         "achievement_3": "ach_missions_6", "achievement_4": "ach_missions_10", "achievement_5": "ach_missions_15",
         "leaderboard_top_players": "board_gems"},
        {"class": "GameServicesSettings", "sign_in_succeeds": True}]}


# ---- scenes -----------------------------------------------------------------

def to_menu():
    links = {f"promo{i}": f"https://example.com/store/sibling-{i}" for i in range(1, 7)}
    links.update(developerPage="https://example.com/store/developer", storeListing="https://example.com/store/quarnel",
                 privacyPolicy="https://example.com/privacy")
    m = lambda op: [call("menuObj", "MenuScript", op)]
    # the pages side by side along the strip the manager slides; all show while it is dragged
    page = lambda pid, name, kids, i: {"id": pid, "name": name, "components": [
        {"class": "RectLayout", "anchor_min": [i, 0], "anchor_max": [i + 1, 1], "offset_min": [0, 0], "offset_max": [0, 0]}],
        "children": kids}
    cells = [ui(f"Sibling{i}", f"sibling{i}", comps=[{"class": "Image"}, {"class": "Pavo_Cell"},
                                       {"class": "Button", "on_click": [call(f"sibling{i}", "Pavo_Cell", "SelectCell"),
                                                                        call("menuObj", "MenuScript", f"OpenPromo{i}")]}],
                children=[ui("Label", text=f"Sibling title {i}")]) for i in range(1, 7)]
    return [
        {"name": "Keep", "components": [
            {"class": "SaveSystem"},
            {"class": "Ad", "bannerID": "banner-quarnel", "interID": "inter-quarnel", "rewardID": "reward-quarnel",
             "gameID": "game-quarnel", "testMode": True},
            {"class": "AdNetworkSettings", "network": "both", "fill": True, "load_frames": 2, "watch_frames": 25,
             "viewer": "watches"},
            {"class": "Aspect_ratio", "panel_18_9": "wide", "panel_16_9": "standard", "panel_4_3": "narrow"}],
         "children": [{"id": "wide", "name": "Wide", "active": False},
                      {"id": "standard", "name": "Standard", "active": False},
                      {"id": "narrow", "name": "Narrow", "active": False}]},
        {"id": "menuObj", "name": "Menu", "components": [dict({"class": "MenuScript"}, **links)]},
        {"name": "Main Camera", "tag": "MainCamera", "components": [{"class": "Camera"}]},
        {"name": "Canvas", "components": [
            {"class": "Canvas"},
            {"class": "Pavo_Manager", "id": "pages", "vStartingPanel": 0, "ShowNavIcons": True,
             "NavDirection": "Bottom", "vNavThicknessPerc": 0.12,
             "vPanelList": [
                 {"vPanel": "playPage", "vName": "Play", "vPanelIcon": "iconPlay", "vFloatingMenu": ["header"]},
                 {"vPanel": "gamesPage", "vName": "Games", "vPanelIcon": "iconGames", "vFloatingMenu": ["header"],
                  "vSubTableList": ["siblings"]},
                 {"vPanel": "morePage", "vName": "More", "vPanelIcon": "iconMore", "vFloatingMenu": ["footer"]}]}],
         "children": [
             {"name": "Main", "components": [{"class": "RectLayout", "anchor_min": [0, 0], "anchor_max": [1, 1],
                                              "offset_min": [0, 0], "offset_max": [0, 0]}],
              "children": [
                  page("playPage", "PlayPage", [button("Play", m("Play"), "Play", at=place((0.5, 0.5), (0.5, 0.5), (-90, 10), (90, 60))),
                                                button("Quit", m("Exit"), "Quit", at=place((0.5, 0.5), (0.5, 0.5), (-90, -60), (90, -10)))], 0),
                  page("gamesPage", "GamesPage", [
                      ui("Siblings", comps=[{"class": "Image"}, {"class": "Pavo_Table", "id": "siblings",
                                                                 "vScrollType": "Vertical"}], children=cells),
                      button("MoreGames", m("MoreGames"), "More games")], 1),
                  page("morePage", "MorePage", [button("Rate", m("Rate"), "Rate us"),
                                                button("Privacy", m("PP"), "Privacy policy"),
                                                button("Share", m("ShareTo"), "Share")], 2)]},
             ui("Header", "header", at=place((0, 1), (1, 1), (0, -50), (0, 0)), comps=[{"class": "Image", "raycast_target": False}, {"class": "Pavo_Floating"}],
                children=[ui("Title", text="Quarnel", at=FILL)]),
             ui("Footer", "footer", at=place((0, 0), (1, 0), (0, 0), (0, 40)), comps=[{"class": "Image", "raycast_target": False}, {"class": "Pavo_Floating"}],
                children=[ui("Version", text="Quarnel 5", at=FILL)]),
             {"id": "iconPlay", "name": "IconPlay", "active": False},
             {"id": "iconGames", "name": "IconGames", "active": False},
             {"id": "iconMore", "name": "IconMore", "active": False}]},
    ]


def to_home():
    return progress_hud() + [
        player((0, GROUND, 0)), camera(),
        {"id": "effect", "name": "Fade", "active": False},
        {"name": "Floor", "position": [0, GROUND - 0.5, 0], "components": [
            box((60, 1, 60), trigger=False), painted((0.6, 0.55, 0.45), (60, 1, 60))]},
        {"name": "FrontDoor", "position": [0, GROUND, 12], "components": [
            box((3, 3, 1)), painted((0.5, 0.3, 0.15), (3, 3, 1), center=(0, 1.5, 0)), {"class": "LoadCity", "player": "target", "effect": "effect"}]},
        {"name": "Doorbell", "position": [0, GROUND, 10], "components": [
            box((3, 3, 2)), {"class": "AudioSource", "clip": "doorbell", "play_on_wake": False}, {"class": "AudioON"}]},
    ] + furnished_room()


def furnished_room():
    """The living room: a furnishing display whose pieces the tidy-up button regroups."""
    return [
        {"name": "LivingRoom", "position": [-10, GROUND, 4], "components": [
            {"class": "FurnishingDisplay", "meshes": ["sofaMesh"], "colliders": ["sofaCollider"],
             "auxiliaries": ["sofaHelper"]}],
         "children": [
             {"id": "sofaMesh", "name": "SofaMesh", "components": [painted((0.45, 0.2, 0.2), (3, 1, 1))]},
             {"id": "sofaCollider", "name": "SofaCollider", "components": [box((3, 1, 1), trigger=False)]},
             {"id": "sofaHelper", "name": "SofaHelper"}]},
        {"name": "Housekeeping", "components": [{"class": "CleanUpAll"}]},
        {"name": "HomeHud", "components": [{"class": "Canvas"}], "children": [
            button("TidyUp", [call(None, "CleanUpAll", "CleanupScene")], "Tidy up",
                   at=place((1, 1), (1, 1), (-190, -40), (-10, -10)))]},
    ]


def loading(name, next_scene):
    return progress_hud() + [{"name": "Loading", "components": [{"class": "Canvas"}, {"class": "scene2", "levelName": next_scene},
                                               {"class": "LoadingAD"}],
             "children": [ui("Label", text="Loading...")]},
            {"name": "Main Camera", "tag": "MainCamera", "components": [{"class": "Camera"}]}]


def mission_objects(n, kind, money, gem, extra):
    cls = f"Mission{n:02d}"
    x, z = 100 + 40 * (n - 1), 700
    zone = (x, GROUND, z)
    ids = {k: f"{k}{n}" for k in ("info", "reward", "route", "start", "sign", "effect")}
    comp = {"class": cls, "id": f"mission{n}", "Arrow": "arrow", "InfoPanel": ids["info"],
            "RewardPanel": ids["reward"], "CheckpointController": ids["route"], "Player": "target",
            "AudioEffect": ids["effect"], start_name(n): ids["start"], f"Sign{n}": ids["sign"],
            "money": money, "gem": gem}
    comps = [box((4, 3, 4)), painted((0.95, 0.8, 0.15), (4, 0.1, 4))]
    if kind != "nopanel":
        comp.update(CheckpointPanel="checkpointPanel", CheckpointText="checkpointText")
    if kind == "countdown":
        comp.update(point=CHECKPOINTS, text=f"clock{n}", Timepanel="timeOut", i=extra["i"])
        comps.append({"class": "AudioSource", "clip": "warning", "enabled": False})
    if kind == "segment":
        comp.update(Timepanel="timeOut", slider=f"bar{n}", anim=f"barAnim{n}", Point=CHECKPOINTS)
        comps.append({"class": "AudioSource", "clip": "warning", "enabled": False})
    comps.append(comp)
    cps = [{"name": f"Checkpoint{k + 1}", "tag": "checkpoint", "position": v((x, GROUND, z + 20 * (k + 1))),
            "components": [box((3, 3, 1)), painted((0.95, 0.5, 0.1), (3, 3, 1)),
                           {"class": "Checkpoint", "id": f"cp{n}_{k + 1}"}]} for k in range(CHECKPOINTS)]
    objs = [
        {"id": f"missionZone{n}", "name": f"Mission{n}", "position": v(zone), "components": comps, "children": [
            {"id": ids["effect"], "name": "Effect", "components": [{"class": "AudioSource", "clip": "reward", "play_on_wake": False}]},
            {"id": ids["start"], "name": start_name(n)},
            {"id": ids["sign"], "name": f"Sign{n}"}]},
        {"id": ids["route"], "name": f"Route{n}", "active": False, "components": [
            {"class": "CheckpointController", "CheckpointsList": [f"cp{n}_{k + 1}" for k in range(CHECKPOINTS)],
             "Arrow": "arrowTurn"}], "children": cps},
        {"name": f"RewardZone{n}", "position": v((x, GROUND, z + 20 * (CHECKPOINTS + 1))), "components": [
            box((4, 3, 4)), painted((0.2, 0.8, 0.4), (4, 0.1, 4)), {"class": "GetReward", "RewardPanel": ids["reward"]}]},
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
        panels.append(ui(f"Clock{n}", comps=[{"class": "Text", "id": f"clock{n}", "enabled": False}]))
    if kind == "segment":
        panels.append(ui(f"TimeBar{n}", f"bar{n}", active=False,
                         comps=[{"class": "Animator", "id": f"barAnim{n}", "controller": "time_bar"}]))
    return objs, panels


def door(name, level, position, heading, row):
    """A door button of the city: records where the player will come back, then loads."""
    return button(name, [call(None, "SaveSystem", "setLevel", level),
                         call(None, "SaveSystem", "setPos", v(position)),
                         call(None, "SaveSystem", "setRot", heading),
                         call(None, "SaveSystem", "setSaved", True),
                         call(None, "SaveSystem", "Save"),
                         call(f"door{level}", "LoadScene", "load")], f"Enter {level[2:].lower()}",
                  at=place((0, 0), (0, 0), (10, 140 + 30 * row), (150, 166 + 30 * row)))


def city():
    objs = progress_hud() + [
        services(),
        helicopter(),  # before the camera, whose helicopter camera looks it up by its tag on waking
        player(SPAWN["ToHome"], city=True),
        camera([{"class": "PlayerCamera1", "target": "player", "cameraDistance": 7, "y": 20, "targetOffset": [0, 1.6, 0]},
            {"class": "FollowCamera", "id": "cityFollow", "target": "player", "target_offset": [0, 1.7, 0], "enabled": False},
            {"class": "HeliCamera", "positionBehindHeli": [0, 4, -12], "enabled": False},
            {"class": "MotionBlur", "enabled": False}, {"class": "BlurOnOff"}]),
        {"name": "Controls", "components": [{"class": "GameControlManager", "control_mode": 0}]},
        {"id": "soundObj", "name": "Sound", "components": [{"class": "AudioControl", "Audio_player": "onFoot",
                                          "Audio_vehicle": "driving", "Audio_mission": "missionBed",
                                          "Main_camera": "camera"}],
         "children": [{"id": "onFoot", "name": "OnFoot", "components": [{"class": "AudioSource", "clip": "city", "loop": True}]},
                      {"id": "driving", "name": "Driving", "active": False, "components": [{"class": "AudioSource", "clip": "engine", "loop": True}]},
                      {"id": "missionBed", "name": "MissionBed", "active": False, "components": [{"class": "AudioSource", "clip": "mission", "loop": True}]}]},
        {"id": "arrow", "name": "Arrow", "active": False, "components": [
            {"class": "LookAtTargetController", "id": "arrowTurn", "smooth": True, "damping": 4}]},
        {"name": "Ground", "position": [500, GROUND - 0.5, 500], "components": [
            box((1200, 1, 1200), trigger=False), painted((0.35, 0.6, 0.3), (1200, 0, 1200), "plane", (0, 0.5, 0))]},
    ]
    hud = [ui("TimeOut", "timeOut", text="Time is up", active=False)]
    for n, (kind, money, gem, extra) in MISSIONS.items():
        o, p = mission_objects(n, kind, money, gem, extra)
        objs += o
        hud += p
    # pickups lying in the street
    for k, pos in enumerate([(336.33, GROUND, 185), (350, GROUND, 200), (320, GROUND, 230)]):
        objs.append({"name": f"Cash{k + 1}", "position": v(pos), "components": [
            box((1, 1, 1)), painted((0.3, 0.75, 0.3), (1, 0.4, 1)), {"class": "money"}]})
    objs.append({"name": "Gem1", "position": [336.33, GROUND + 0.5, 160], "components": [
        box((1, 1, 1)), painted((0.3, 0.85, 0.95), (0.8, 0.8, 0.8), "sphere"), {"class": "Gempos", "x1": 300, "x2": 380, "z1": 150, "z2": 250}]})
    # doors
    for level, pos in (("ToGym", SPAWN["ToGym"]), ("ToHorse", SPAWN["ToHorse"]), ("ToGarden", SPAWN["ToGarden"]),
                       ("ToHome", SPAWN["ToHome"])):
        objs.append({"id": f"door{level}", "name": f"Door{level[2:]}", "position": v((pos[0], pos[1], pos[2] + 3)),
                     "components": [{"class": "LoadScene", "player": "target", "level": level, "effect": "fade"}]})
    objs.append({"id": "fade", "name": "Fade", "active": False})
    hud += [door(f"{level[2:]}Door", level, SPAWN[level], 180, row)
            for row, level in enumerate(("ToGym", "ToHorse", "ToGarden", "ToHome"))]
    # danger zone and its wasted screen
    objs.append({"id": "danger", "name": "Danger", "position": [500, GROUND, 100], "components": [
        box((10, 4, 10)), {"class": "Wasted", "losspanel": "lossPanel", "slider": "lossBar", "Audio": "lossSound",
                            "Panels": "playPanels"}]})
    hud += [ui("LossPanel", "lossPanel", text="Wasted", active=False, children=[
        button("NewGame", [call("danger", "Wasted", "NewGame")], "New game"),
        button("Menu", [call("danger", "Wasted", "Menu")], "Menu")]),
        ui("LossBar", "lossBar", active=False), {"id": "lossSound", "name": "LossSound", "active": False}]
    # pause
    objs += [{"id": "pauseObj", "name": "Pause", "components": [{"class": "PauseScript", "Main_panel1": "playPanels",
                                               "Main_panel2": "adPanel", "Pause_canvas": "pauseCanvas",
                                               "MainCamera": "camera", "PauseCamera": "pauseCamera"}]},
             {"id": "pauseCamera", "name": "PauseCamera", "active": False, "components": [{"class": "Camera"}]}]
    p = lambda op: [call("pauseObj", "PauseScript", op)]
    hud += [ui("PauseCanvas", "pauseCanvas", active=False, children=[
        button("Continue", p("Continue")), button("NewGame", p("NewGame"), "New game"), button("Menu", p("Menu")),
        button("Leaderboard", p("Show_leaderboard")), button("Achievements", p("Show_achievements")),
        button("BlurOn", [call("camera", "BlurOnOff", "Blur_on")], "Motion blur on"),
        button("BlurOff", [call("camera", "BlurOnOff", "Blur_off")], "Motion blur off")])]
    # buying and calling vehicles
    o, h = purchase_points()
    objs += o
    hud += h
    o, h, call_button = vehicle_calls()
    objs += o
    hud += h + helicopter_hud()
    # the panels a pause or a wasted screen hides
    play_panels = ui("PlayPanels", "playPanels", at=FILL, children=[
        button("PauseButton", p("Pause"), "Pause", at=place((1, 1), (1, 1), (-110, -44), (-10, -10))),
        button("RewardVideo", [call(None, "Save", "RewardVideo")], "Watch a video for money", at=place((1, 1), (1, 1), (-200, -88), (-10, -54))),
        ui("FootPanel", "footPanel", at=FILL, children=[
            dict(call_button, components=[dict(call_button["components"][0], **place((1, 1), (1, 1), (-170, -176), (-10, -142)))]
                 + call_button["components"][1:]),
            ui("JumpButton", "jumpButton", comps=[{"class": "Image"}], at=place((1, 0), (1, 0), (-110, 20), (-20, 110)))]),
        button("Interstitial", [call(None, "Save", "Ad_Primary")], "Bonus", at=place((1, 1), (1, 1), (-170, -132), (-10, -98)))])
    ad_panel = ui("AdPanel", "adPanel")
    hud = [play_panels, ad_panel] + hud
    # streaming, probe, display utilities
    objs += [
        {"name": "StreamZone", "position": [336.33, GROUND, 300], "components": [
            box((40, 20, 40)), {"class": "AdditiveLoad", "OpenScene": "CityHarbour"}]},
        {"name": "Probe", "components": [{"class": "AdditiveTrig", "Camera": "camera"},
                                         {"class": "Rigidbody", "is_kinematic": True, "use_gravity": False},
                                         box((1, 1, 1))]},
        {"name": "Display", "components": [{"class": "FPSdisplay"}, {"class": "TakeScreenshot"},
                                           {"class": "FullScreenOption"}, {"class": "ApplicationManager"}]},
    ]
    # the square: a clock, a ball and a goal, a spot where cash turns up
    objs += [traffic(), clock_tower((300, GROUND, 260))] + goal_park((420, GROUND, 220), (420, GROUND + 0.5, 205))
    objs.append(spawner((450, GROUND, 260)))
    objs += ambient() + lake() + street()
    hud.append(ui("GoalPanel", "goalPanel", text="Goal!"))
    objs.append({"name": "CityHud", "components": [{"class": "Canvas"}], "children": hud})
    return objs


TRAFFIC_VEHICLES, TRAFFIC_PEDESTRIANS = 12, 20  # the traffic package's live counts at the start


def traffic():
    return {"name": "Traffic", "components": [
        {"class": "TrafficManager", "player": "player", "vehicle_count": TRAFFIC_VEHICLES,
         "pedestrian_count": TRAFFIC_PEDESTRIANS}]}


def clock_tower(position):
    """A clock over the square: a digital face with carries from seconds to hours, and an analog dial."""
    group = lambda gid, name, maximum, nxt=None: {"name": name, "components": [
        dict({"class": "ClockDigitGroup", "id": gid, "maximum": maximum}, **({"next": nxt} if nxt else {}))]}
    return {"name": "ClockTower", "position": v(position), "components": [
        {"class": "ClockTimer", "initialHoursValue": 9, "initialMinutesValue": 30, "initialSecondsValue": 0,
         "clockSpeed": 60, "pointFlicker": True, "reverse": False}], "children": [
        {"name": "Digital", "position": [0, 6, -0.6], "components": [
            {"class": "DigitalClockDisplay", "hours": "clockHours", "minutes": "clockMinutes",
             "seconds": "clockSeconds", "points": "clockPoints"}], "children": [
            group("clockHours", "Hours", 24), group("clockMinutes", "Minutes", 60, "clockHours"),
            group("clockSeconds", "Seconds", 60, "clockMinutes"), {"id": "clockPoints", "name": "Points"}]},
        {"name": "Analog", "position": [0, 9, -0.6], "components": [
            {"class": "AnalogClockDisplay", "hour_hand": "hourHand", "minute_hand": "minuteHand",
             "second_hand": "secondHand"}], "children": [
            {"id": "hourHand", "name": "HourHand"}, {"id": "minuteHand", "name": "MinuteHand"},
            {"id": "secondHand", "name": "SecondHand"}]}]}


def goal_park(mouth, ball):
    """A ball (tag Udar) and a goal: scoring flashes a panel and shows a prize the arrow points at."""
    return [
        {"name": "Ball", "tag": "Udar", "position": v(ball), "components": [
            {"class": "Rigidbody", "is_kinematic": True, "use_gravity": False}, {"class": "SphereCollider", "radius": 0.5}]},
        {"name": "GoalMouth", "position": v(mouth), "components": [
            box((6, 3, 2)), {"class": "Goal", "obj": "goalPrize", "panel": "goalPanel", "arrow": "goalArrowTurn"}]},
        {"id": "goalPrize", "name": "GoalPrize", "active": False, "position": v((mouth[0] + 8, GROUND + 0.5, mouth[2])),
         "components": [box((1, 1, 1)), {"class": "Gempos", "x1": mouth[0] + 8, "x2": mouth[0] + 8,
                                         "z1": mouth[2], "z2": mouth[2]}]},  # a gem that stays where it shows
        {"name": "GoalArrow", "position": v((ball[0], GROUND + 3, ball[2])), "components": [
            {"class": "LookAtTargetController", "id": "goalArrowTurn", "smooth": True, "damping": 4}]},
    ]


def spawner(point):
    """Armed from the start: the first time the player comes near, a bundle of cash appears."""
    return {"name": "Spawner", "components": [
        {"class": "inter", "myRoot": "template:City/CashBundle", "aa": True, "bb": True, "qd": "spawnPoint"}],
        "children": [{"id": "spawnPoint", "name": "SpawnPoint", "position": v(point)}]}


def cash_bundle():
    return {"name": "CashBundle", "components": [box((1, 1, 1)), {"class": "money"}]}


# Purchase points: class, the vehicle's name, price (for the button text), where it stands.
PURCHASE_POINTS = [
    ("buyMoto", "Motorbike", 5000, (230, GROUND, 150)),
    ("buyVehicle1", "Car1", 80000, (240, GROUND, 150)),
    ("buyVehicle2", "Car2", 65000, (250, GROUND, 150)),
    ("buyHeli", "Helicopter", 120000, (600, GROUND, 290)),
]
# The player's ground vehicles: the call operation, the slot's name, the template, where the slot stands.
GROUND_VEHICLES = [
    ("CallMoto", "MotoSlot", "City/Motorbike", (230, GROUND, 120)),
    ("CallCar1", "Car1Slot", "City/Car1", (240, GROUND, 120)),
    ("CallCar2", "Car2Slot", "City/Car2", (250, GROUND, 120)),
]
VEHICLE_CLEAR_DISTANCE = 200  # a recycling slot removes its vehicle beyond this distance from the player
HELIPAD = (600, GROUND, 300)


def vehicle_template(name, size):
    return {"name": name, "tag": "Vehicle", "components": [
        {"class": "Rigidbody", "is_kinematic": True, "use_gravity": False},
        box(size, trigger=False, center=(0, size[1] / 2 - 1, 0))]}


HELI_STATIONS = [(600, GROUND, 500), (150, GROUND, 450)]


def helicopter():
    """The helicopter: its root flies (flight controller, rotor, body); the cabin notices the player
    and the landing stations."""
    return {"id": "helicopter", "name": "Helicopter", "tag": "Heli", "position": v(HELIPAD), "components": [
        {"class": "Rigidbody", "use_gravity": False}, box((4, 3, 8), trigger=False, center=(0, 1.5, 0)),
        {"class": "HelicopterController", "touch_control": True, "enabled": False},
        {"class": "RotorSpinner", "rotor": "rotor", "speed": 900, "axis": [0, 1, 0], "enabled": False}],
        "children": [
            {"id": "rotor", "name": "Rotor", "position": [0, 3.2, 0]},
            {"id": "heliBody", "name": "Body", "components": [{"class": "Animator", "controller": "heli_body"}]},
            {"id": "heliSound", "name": "Sound", "components": [{"class": "AudioSource", "clip": "rotor", "loop": True}]},
            {"id": "seat", "name": "Seat", "position": [0, 1, 1]},
            {"id": "heliExit", "name": "ExitPoint", "position": [-4, 0, 0]},
            {"id": "aboard", "name": "AboardMarker", "position": [0, 6, 0]},
            {"id": "cabin", "name": "Cabin", "components": [
                box((7, 4, 11), center=(0, 1.5, 0)),
                {"class": "Heli", "GetIn": "heliGetIn", "GetOut": "heliControls", "Player": "player",
                 "PlayerCamera": "camera", "MainPanel": "footPanel", "Anim": "heliBody", "HeliSound": "heliSound",
                 "Trig": "seat", "OutPos": "heliExit", "Target": "aboard", "HeliPanel": "heliPanel"},
                {"class": "HeliStation", "GetOutButton": "stationGetOut"}]}]}


def helicopter_hud():
    h = lambda op: [call("cabin", "Heli", op)]
    return [button("GetInHeli", h("In"), "Fly", "heliGetIn"),
            ui("HeliControls", "heliControls", children=[
                button("GetOut", h("Out"), "Get out"),
                ui("HeliPanel", "heliPanel", children=[button("Map", h("MapOpen"), "Map")]),
                button("CloseMap", h("MapClose"), "Close the map")]),
            dict(button("StationGetOut", h("Out"), "Land here", "stationGetOut"), active=False)]  # shown at a station


def purchase_points():
    objs, hud = [], []
    for cls, vehicle, price, pos in PURCHASE_POINTS:
        bid = f"{cls}Button"
        objs.append({"id": f"buy{vehicle}Point", "name": f"Buy{vehicle}Point", "position": v(pos), "components": [
            box((3, 3, 3)), {"class": cls, "BuyButton": bid, "panel": "lowBalance", "Audio": f"{cls}Sound"}],
            "children": [{"id": f"{cls}Sound", "name": "Sound", "components": [
                {"class": "AudioSource", "clip": "purchase", "play_on_wake": False}]}]})
        hud.append(button(f"Buy{vehicle}", [call(f"buy{vehicle}Point", cls, "Buy")], f"Buy the {vehicle.lower()} for {price}", bid))
    hud.append(ui("LowBalance", "lowBalance", text="Not enough money"))
    return objs, hud


def vehicle_calls():
    objs = [{"id": slot, "name": slot, "position": v(pos), "components": [
        {"class": "DestroyObject", "clearDistance": VEHICLE_CLEAR_DISTANCE, "myRoot": f"template:{tpl}",
         "pos": f"{slot}Marker", "vehicle": True}], "children": [{"id": f"{slot}Marker", "name": "Marker"}]}
        for _, slot, tpl, pos in GROUND_VEHICLES]
    objs += [{"name": f"HeliStation{k + 1}", "tag": "Heli_station", "position": v(pos), "components": [box((12, 6, 12))]}
             for k, pos in enumerate(HELI_STATIONS)]
    objs.append({"id": "caller", "name": "Caller", "components": [
        {"class": "mask", "moto": "MotoSlot", "car1": "Car1Slot", "car2": "Car2Slot", "Air": "helicopter",
         "obj": "callSpot", "buy": "mustBuy", "panel": "noRoom", "call_panel": "callPanelAnim"},
        {"class": "CallCarPanel"}]})
    c = lambda op: [call("caller", "mask", op)]
    hud = [ui("CallPanel", comps=[{"class": "Animator", "id": "callPanelAnim", "controller": "call_panel"}],
              children=[button(op[4:], c(op), f"Call the {op[4:].lower()}") for op in
                        ("CallMoto", "CallCar1", "CallCar2", "CallAir")]),
           ui("MustBuy", "mustBuy", text="Buy this vehicle first", active=False),
           ui("NoRoom", "noRoom", text="No room for it here")]
    return objs, hud, button("CallButton", c("OpenClosePanel"), "Vehicles")


# The fitness moves: class, operation, the spot the player is put at, where the offer volume stands.
FITNESS_MOVES = [
    ("FitnessBox", "box", (-2.81, 0.123, 7.535), (-2.81, 0, 10)),
    ("FitnessRun", "run", (2.427, 0.2616, 35), (2.427, 0, 32)),
    ("FitnessWalk", "walk", (-5.383, 0.2616, 35), (-5.383, 0, 32)),
    ("FitnessSalto", "Salto", None, (6, 0, 5)),
]
# The gym stations: class, name, where they stand.
GYM_EXIT = (0, 0, -12)
GYM_STATIONS = [("fit1", "Barbell", (-8, 0, 18)), ("fit2", "Dumbbells", (0, 0, 18)), ("fit3", "Mat", (8, 0, 18))]


def gym_animations():
    """The player's exercises and moves, and the gem payer that pays one gem a repetition."""
    moves = ["Box", "Run", "Walk", "Salto"]
    exercises = {1: "Barbell", 2: "Dumbbells", 3: "Squats", 4: "PushUps", 5: "SitUps"}
    states = [{"name": "Idle", "tag": "Idle", "length": 1, "loop": True}]
    transitions = []
    for value, name in exercises.items():
        states.append({"name": name, "tag": "Exercise", "length": 1.5, "loop": True})
        transitions += [{"from": "Idle", "to": name, "conditions": [{"parameter": "fit", "equals": value}]},
                        {"from": name, "to": "Idle", "conditions": [{"parameter": "fit", "equals": 0}]}]
    for m in moves:
        states.append({"name": m, "tag": "Move", "length": 1, "loop": m != "Salto"})
        transitions += [{"from": "Idle", "to": m, "conditions": [{"parameter": m, "equals": True}]},
                        {"from": m, "to": "Idle", "conditions": [{"parameter": m, "equals": False}]}]
    player = {"parameters": [{"name": "fit", "type": "int", "default": 0}] + [{"name": m, "type": "bool"} for m in moves],
              "start": "Idle", "states": states, "transitions": transitions}
    payer = {"parameters": [], "states": [{"name": "Repetition", "length": 1.5, "loop": True,
                                           "events": [{"time": 1.0, "call": "Money_gem_plus.Plus_gem"}]}]}
    return {"gym_player": player, "gem_repetition": payer}


def gate_animation():
    """The parking gate: down until its animator is switched on, then it lifts and stays up."""
    return {"parameters": [], "start": "Down",
            "states": [{"name": "Down", "tag": "Down", "length": 1}, {"name": "Up", "tag": "Up", "length": 1, "loop": True}],
            "transitions": [{"from": "Down", "to": "Up", "exit_time": 1}]}


def gym():
    kinematic = {"class": "Rigidbody", "is_kinematic": True, "use_gravity": False}
    objs = progress_hud() + [
        services(),
        {"id": "player", "name": "Player", "tag": "Player", "position": [0, 0, 0], "components": [
            {"class": "Animator", "controller": "gym_player"}, {"class": "CharacterInput"}, kinematic,
            {"class": "CapsuleCollider"}], "children": [
            {"id": "target", "name": "Target", "tag": "Target", "components": [
                box((0.7, 2, 0.7), trigger=False), {"class": "Point", "text": "pointText"}]},
            {"id": "barbellHands", "name": "BarbellInHands", "active": False},
            {"id": "dumbbellLeft", "name": "DumbbellLeft", "active": False},
            {"id": "dumbbellRight", "name": "DumbbellRight", "active": False}]},
        {"id": "camera", "name": "Main Camera", "tag": "MainCamera", "position": [0, 3, -5], "components": [
            {"class": "Camera"}, {"class": "FollowCamera", "id": "followCamera", "target": "player",
                                  "target_offset": [0, 1.7, 0]}]},
        {"id": "effect", "name": "Fade", "active": False},
        {"name": "Floor", "position": [0, -0.5, 10], "components": [box((40, 1, 60), trigger=False)]},
        {"name": "Exit", "position": list(GYM_EXIT), "components": [
            box((3, 3, 1)), {"class": "LoadCity", "player": "target", "effect": "effect"}]},
    ]
    hud = [ui("JumpButton", "jumpButton", comps=[{"class": "Image"}])]
    for cls, name, pos in GYM_STATIONS:
        payer = f"gemPayer{cls[-1]}"
        comp = {"class": cls, "player": "player", "stop_button": f"{cls}Stop", "jump_button": "jumpButton",
                "gem_plus": payer}
        kids = [{"id": payer, "name": "GemPayer", "active": False, "components": [
            {"class": "Money_gem_plus"}, {"class": "Animator", "controller": "gem_repetition"}]}]
        call_ = lambda op: [call(f"station{cls[-1]}", cls, op)]
        if cls == "fit3":
            comp.update(main_camera="followCamera", start_buttons="fit3Start")
            hud.append(ui("MatStart", "fit3Start", children=[
                button("Squats", call_("Start_fit1")), button("PushUps", call_("Start_fit2"), "Push-ups"),
                button("SitUps", call_("Start_fit3"), "Sit-ups")]))
        else:
            comp["start_button"] = f"{cls}Start"
            hud.append(button(f"{name}Start", call_("Start_fit"), f"Work out: {name.lower()}", f"{cls}Start"))
            if cls == "fit1":
                comp.update(shtanga_stat="barbellRack", shtanga_mob="barbellHands")
                kids.append({"id": "barbellRack", "name": "BarbellRack"})
            else:
                comp.update(gantel_stat="dumbbellRack", gantel_mob1="dumbbellLeft", gantel_mob2="dumbbellRight")
                kids.append({"id": "dumbbellRack", "name": "DumbbellRack"})
        hud.append(button(f"{name}Stop", call_("Stop_fit"), "Stop", f"{cls}Stop"))
        objs.append({"id": f"station{cls[-1]}", "name": name, "position": v(pos), "components": [box((3, 3, 3)), comp],
                     "children": kids})
    for cls, op, _, pos in FITNESS_MOVES:
        name = cls[7:]
        comp = {"class": cls, "player": "player", "button1": f"{name.lower()}Start"}
        m = lambda o: [call(f"move{name}", cls, o)]
        hud.append(button(f"{name}Start", m(op), name, f"{name.lower()}Start"))
        if cls != "FitnessSalto":
            comp["button2"] = f"{name.lower()}Stop"
            hud.append(button(f"{name}Stop", m("stop"), "Stop", f"{name.lower()}Stop"))
        objs.append({"id": f"move{name}", "name": name, "position": v(pos), "components": [box((3, 3, 3)), comp]})
    objs.append({"name": "GymHud", "components": [{"class": "Canvas"}], "children": hud})
    return objs


PARK_TREES = [(380, GROUND, 200), (385, GROUND, 210), (390, GROUND, 200), (395, GROUND, 210), (400, GROUND, 200)]
PARKING_GATE = (240, GROUND, 110)


# The street by the square: traffic cars and pedestrians in recycling slots, a crowd at the bus stop that
# comes and goes out of sight, lamp posts that a car knocks over.
TRAFFIC_SLOTS = [(280, GROUND, 180), (280, GROUND, 220), (280, GROUND, 260)]
PEDESTRIAN_SLOTS = [(290, GROUND, 190), (290, GROUND, 240)]
BUS_STOP = (300, GROUND, 200)
LAMP_POSTS = [(284, GROUND, 200), (284, GROUND, 240)]


def traffic_templates():
    """One template a slot: a slot records in its template where its instance was removed."""
    car = lambda name: {"name": name, "tag": "Vehicle", "components": [
        {"class": "Rigidbody", "is_kinematic": True, "use_gravity": False}, box((2, 1.5, 4.4), trigger=False, center=(0, 0.75, 0)),
        {"class": "AiVehicle", "status": "traffic", "speed": 0}, {"class": "ColCalculate", "spark": "template:City/Sparks"}]}
    walker = lambda name, pos=None: dict({"name": name, "components": [{"class": "CapsuleCollider", "center": [0, 1, 0]}]},
                                         **({"position": v(pos)} if pos else {}))
    out = {f"City/Traffic/Car{k + 1}": car(f"TrafficCar{k + 1}") for k in range(len(TRAFFIC_SLOTS))}
    out.update({f"City/Traffic/Pedestrian{k + 1}": walker(f"Pedestrian{k + 1}") for k in range(len(PEDESTRIAN_SLOTS))})
    # the bus stop's crowd is removed and brought back where its template stands
    out["City/Traffic/Waiting"] = walker("Waiting", BUS_STOP)
    out["City/Sparks"] = {"name": "Sparks", "components": [
        {"class": "ParticleSystem", "duration": 0.5, "play_on_wake": False}, {"class": "Particle_play"}]}
    return out


def street():
    slot = lambda name, pos, tpl, kind: {"name": name, "position": v(pos), "components": [
        {"class": "DestroyObject", "clearDistance": VEHICLE_CLEAR_DISTANCE, "myRoot": f"template:{tpl}",
         "pos": f"{name}Marker", kind: True}], "children": [{"id": f"{name}Marker", "name": "Marker"}]}
    objs = [slot(f"TrafficSlot{k + 1}", p, f"City/Traffic/Car{k + 1}", "vehicle") for k, p in enumerate(TRAFFIC_SLOTS)]
    objs += [slot(f"PedestrianSlot{k + 1}", p, f"City/Traffic/Pedestrian{k + 1}", "human")
             for k, p in enumerate(PEDESTRIAN_SLOTS)]
    objs.append({"name": "BusStop", "position": v(BUS_STOP), "components": [
        {"class": "Renderer", "id": "busStopLook", "size": [3, 2.5, 1], "center": [0, 1.25, 0]},
        {"class": "Destry2", "myRoot": "template:City/Traffic/Waiting", "myBody": "busStopLook"}]})
    objs += [{"name": f"LampPost{k + 1}", "position": v(p), "components": [
        box((0.6, 4, 0.6), center=(0, 2, 0)), {"class": "Renderer", "size": [0.3, 4, 0.3], "center": [0, 2, 0]},
        {"class": "AddRig"}]} for k, p in enumerate(LAMP_POSTS)]
    return objs


def lake():
    """The lake: its water holds a swimmer at the surface; a low camera follows the player over it."""
    x, y, z = LAKE
    return [
        # from below the swimmer's body up over the bank, so that a player walking in is caught
        {"name": "Lake", "position": [x, SWIM_HEIGHT - 0.2, z], "components": [
            box((40, 7, 40)), {"class": "SwimmingAnimator", "General": "walking", "Swimming": "swimming",
                               "Player": "player", "Jump_button": "jumpButton", "Main_camera": "cityFollow"}]},
        {"name": "WaterCamera", "position": [x, SWIM_HEIGHT + 0.3, z], "components": [
            {"class": "Camera", "enabled": False}, {"class": "watercam", "trans": "player"}]},
    ]


def ambient():
    """What makes the square look alive: trees each turned its own way, a turning sign, a fountain, a
    parking gate that lifts when something comes near."""
    trees = [{"name": f"Tree{k + 1}", "position": v(pos), "components": [{"class": f"rRotate_V{k % 3 + 1}_Trees"}]}
             for k, pos in enumerate(PARK_TREES)]
    return trees + [
        {"name": "Sign", "position": [300, GROUND + 4, 250], "components": [{"class": "AlwaysRotate", "vSpeed": 5}]},
        {"name": "Fountain", "position": [390, GROUND, 230], "components": [
            {"class": "ParticleSystem", "duration": 2, "loop": True, "play_on_wake": False}, {"class": "Particle_play"}]},
        {"name": "ParkingGate", "position": v(PARKING_GATE), "components": [
            box((6, 3, 2)), {"class": "Animator", "controller": "gate"}, {"class": "AnimatorON"}]},
    ]


HORSE = (0, GROUND, 8)
HORSE_SPEED = 6
HORSE_SLEEP_LIMIT = 3
HORSE_IDLE, HORSE_SHAKE = 2.0, 1.0  # seconds of a standing idle variant, then of a head shake
RIDER_HANDS = {"LeftHand": (-0.3, 1, 0.2), "RightHand": (0.3, 1, 0.2)}  # the rider's hand bones, from its body
PALM = (0, 0, 0.1)  # the first child of a hand bone, from the hand
SADDLE = (0, 1, 0)


def horse_animation():
    """The horse stands in a random idle variant, then shakes its head (its own root motion off)."""
    return {"parameters": [{"name": "HorseFloat", "type": "float", "default": 0}], "start": "Stand",
            "states": [{"name": "Stand", "tag": "Idle", "length": HORSE_IDLE, "behaviours": ["BlendIdle"]},
                       {"name": "Shake", "tag": "Shake", "length": HORSE_SHAKE, "behaviours": ["RootMotionOff"]}],
            "transitions": [{"from": "Stand", "to": "Shake", "exit_time": 1}, {"from": "Shake", "to": "Stand", "exit_time": 1}]}


def horse_area():
    """The horse with its mount zone and stride handles; riding switches to the orbit camera and its panel."""
    hands = [{"name": bone, "position": list(pos), "children": [{"name": "Palm", "position": list(PALM)}]}
             for bone, pos in RIDER_HANDS.items()]
    objs = progress_hud() + [
        services(),
        {"name": "Controls", "components": [{"class": "GameControlManager", "control_mode": 0}]},
        {"id": "player", "name": "Player", "tag": "Player", "position": [0, GROUND, 0], "components": [
            {"class": "Rigidbody", "is_kinematic": True, "use_gravity": False},
            {"class": "CapsuleCollider", "center": [0, 1, 0]},  # standing on the ground once given its body back
            {"class": "Animator", "controller": "walking", "bones": {b: b for b in RIDER_HANDS}},
            {"class": "CharacterInput"}],
         "children": [{"id": "target", "name": "Target", "tag": "Target", "components": [
             box((0.7, 2, 0.7), trigger=False, center=(0, 1, 0)), {"class": "Point", "text": "pointText"}]}] + hands},
        {"id": "camera", "name": "Main Camera", "tag": "MainCamera", "position": [0, GROUND + 3, -5], "components": [
            {"class": "Camera"}, {"class": "FollowCamera", "target": "player", "target_offset": [0, 1.7, 0]},
            {"class": "PlayerCamera1", "target": "player", "enabled": False},
            {"class": "ChangeCamera", "jump": "jumpButton", "horsepanel": "horsePanel"}]},
        {"id": "horse", "name": "Horse", "position": v(HORSE), "components": [
            box((3, 3, 4)), {"class": "Animator", "controller": "horse"},
            {"class": "HorseController", "player": "player", "saddle": "saddle", "dismount_point": "dismount",
             "speed": HORSE_SPEED, "sleep_limit": HORSE_SLEEP_LIMIT},
            {"class": "IKStrides", "StrideHandle_L": "strideL", "StrideHandle_R": "strideR"},
            {"class": "HorseControl", "sit": "mountButton"}], "children": [
            {"id": "saddle", "name": "Saddle", "position": list(SADDLE)},
            {"id": "dismount", "name": "DismountPoint", "position": [-2, 0, 0]},
            {"id": "strideL", "name": "StrideHandleL", "position": [-0.4, 1.6, 0.8]},
            {"id": "strideR", "name": "StrideHandleR", "position": [0.4, 1.6, 0.8]}]},
        {"id": "effect", "name": "Fade", "active": False},
        {"name": "Floor", "position": [0, GROUND - 0.5, 0], "components": [box((60, 1, 60), trigger=False)]},
        {"name": "Exit", "position": [0, GROUND, -12], "components": [
            box((3, 3, 1)), {"class": "LoadCity", "player": "target", "effect": "effect"}]},
    ]
    ride = lambda op: [call("horse", "HorseController", op), call("camera", "ChangeCamera", "Change")]
    hud = [ui("JumpButton", "jumpButton", comps=[{"class": "Image"}]),
           button("MountButton", ride("mount"), "Ride", "mountButton"),
           ui("HorsePanel", "horsePanel", active=False, children=[button("Dismount", ride("dismount"), "Get off")])]
    objs.append({"name": "HorseHud", "components": [{"class": "Canvas"}], "children": hud})
    return objs


def side_area(level):
    """A side area: the player, progress counters and the way back to the city."""
    return progress_hud() + [
        services(), player((0, GROUND, 0)), camera(),
        {"id": "effect", "name": "Fade", "active": False},
        {"name": "Floor", "position": [0, GROUND - 0.5, 0], "components": [
            box((60, 1, 60), trigger=False), painted((0.6, 0.55, 0.45), (60, 1, 60))]},
        {"name": "Exit", "position": [0, GROUND, -12], "components": [
            box((3, 3, 1)), painted((0.5, 0.3, 0.15), (3, 3, 1), center=(0, 1.5, 0)), {"class": "LoadCity", "player": "target", "effect": "effect"}]},
    ] + (garden_view() if level == "ToGarden" else [])


def garden_view():
    """The garden's look-around camera: the second orbit camera, off until the player picks it."""
    return [{"name": "GardenView", "position": [0, GROUND + 3, -4], "components": [
        {"class": "Camera", "enabled": False}, {"class": "PlayerCamera2", "target": "player", "enabled": False}]}]


def harbour():
    return [{"name": "Harbour", "position": [336.33, GROUND, 330], "children": [
        {"name": "Pier", "position": [0, -0.5, 0], "components": [box((20, 1, 40), trigger=False)]}]}]


def bars():
    skin = {"class": "GuiSkin", "id": "skin"}
    return {
        "LoadingBars/scene1": [{"name": "Bar", "components": [skin, {"class": "scene1", "skin": "skin"}]}],
        "LoadingBars/scene2": [{"name": "Bar", "components": [{"class": "scene2", "levelName": "ToMenu"}]}],
        "LoadingBars/scene3": [{"name": "Bar", "components": [skin, {"class": "scene3", "skin": "skin"}]}],
    }


def write_template(name, obj):
    path = ROOT / "templates" / f"{name}.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(obj, indent=2) + "\n")


def write_animation(name, data):
    (ROOT / "animations" / f"{name}.json").write_text(json.dumps(data, indent=1) + "\n")


def main():
    for name, data in gym_animations().items():
        write_animation(name, data)
    write_animation("gate", gate_animation())
    write_animation("horse", horse_animation())
    write_animation("heli_body", {"parameters": [], "states": [{"name": "Rotors", "length": 0.5, "loop": True}]})
    write_animation("walking", {"parameters": [], "states": [{"name": "Walk", "tag": "Idle", "length": 1, "loop": True}]})
    write_animation("swimming", {"parameters": [], "states": [{"name": "Swim", "tag": "Swim", "length": 1.2, "loop": True}]})
    write_template("City/CashBundle", cash_bundle())
    for name, obj in traffic_templates().items():
        write_template(name, obj)
    write_template("City/Motorbike", vehicle_template("Motorbike", (0.8, 1.5, 2)))
    write_template("City/Car1", vehicle_template("Car1", (2, 1.5, 4.5)))
    write_template("City/Car2", vehicle_template("Car2", (2, 1.5, 4.2)))
    write("ToMenu", to_menu())
    write("ToHome", to_home())
    write("ToCity", loading("ToCity", "City"))
    write("City", city())
    write("CityHarbour", harbour())
    write("ToGym", gym())
    write("ToHorse", horse_area())
    write("ToGarden", side_area("ToGarden"))
    for name, objs in bars().items():
        write(name, objs)


main()
