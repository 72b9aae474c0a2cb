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

def player(position, rotation=0):
    """The player character (tag Player) and its trigger object (tag Target)."""
    return {"id": "player", "name": "Player", "tag": "Player", "position": v(position), "rotation": [0, rotation, 0],
            "components": [PLAYER_BODY, {"class": "Rigidbody", "is_kinematic": True, "use_gravity": False},
                           {"class": "CapsuleCollider"}],
            "children": [{"id": "target", "name": "Target", "tag": "Target",
                          "components": [box((0.7, 2, 0.7), trigger=False), {"class": "Point", "text": "pointText"}]}]}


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
             "NavDirection": "Bottom", "vNavThicknessPerc": 12,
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
        player(SPAWN["ToHome"]),
        camera([{"class": "PlayerCamera1", "target": "player", "cameraDistance": 7, "y": 20, "targetOffset": [0, 1.6, 0]}, {"class": "FollowCamera", "target": "player", "enabled": False}]),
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
        button("Leaderboard", p("Show_leaderboard")), button("Achievements", p("Show_achievements"))])]
    # the panels a pause or a wasted screen hides
    play_panels = ui("PlayPanels", "playPanels", at=FILL, children=[
        button("PauseButton", p("Pause"), "Pause", at=place((1, 1), (1, 1), (-110, -44), (-10, -10))),
        button("RewardVideo", [call(None, "Save", "RewardVideo")], "Watch a video for money", at=place((1, 1), (1, 1), (-200, -88), (-10, -54))),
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
    objs.append({"name": "CityHud", "components": [{"class": "Canvas"}], "children": hud})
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
    ]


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


def main():
    write("ToMenu", to_menu())
    write("ToHome", to_home())
    write("ToCity", loading("ToCity", "City"))
    write("City", city())
    write("CityHarbour", harbour())
    for level in ("ToGym", "ToHorse", "ToGarden"):
        write(level, side_area(level))
    for name, objs in bars().items():
        write(name, objs)


main()
