"""The city "City": everything the player meets there, put together."""

from content.actors import ON_FOOT_VIEW, VIDEO_PAY, camera, player, progress_hud, services
from content.blocks import buildings
from content.danger import danger_zone
from content.doors import store_place, walk_in
from content.hints import hints
from content.rooms import DOOR_PANEL
from content.kit import (FILL, IGNORE_RAY_CAST, jump_button, bed, box, button, call, centred, column,
                         hud_canvas, model, notice, painted, place, thumb_controls, ui, v)
from content.lake import lake, lake_holes
from content.maps import heli_map, minimap
from content.landmarks import LANDMARK_BLOCKS, SQUARE, landmarks
from content.missions import MISSIONS, mission_objects
from content.pause import pause_button, pause_canvas, pause_objects
from content.roads import roads
from content.square import BALL, CASH_SPAWN, CLOCK_TOWER, GOAL_MOUTH, ambient, clock_tower, goal_park, spawner
from content.street import street, traffic
from content.vehicles import DRIVING_VIEW, HELIPAD, helicopter, helicopter_hud, purchase_points, vehicle_calls, vehicle_entry
from content.world import DOORS, GROUND, SPAWN, STREAM_ZONE

# Money lying in the home's front yard, off the way to the street, and in the square; a gem somewhere in
# the middle of the square.
CASH_PICKUPS = [(SPAWN["ToHome"][0] + 6, GROUND, 173), (395, GROUND, 160), (420, GROUND, 190)]
GEM_AREA = (SQUARE[0] + 8, SQUARE[1] + 30, SQUARE[2] - 8, SQUARE[3] - 30)  # x1, z1, x2, z2


DOOR_PROMPT = place((0.5, 0), (0.5, 0), (-75, 24), (75, 58))  # at the lower middle, clear of both thumbs
DOOR_PROMPT_ZONE = ((6, 4, 5), (0, 2, 2.5))  # size and centre, in front of the door (its local +z), short of its spawn point


DOOR_LABELS = {"ToGym": "Enter the gym", "ToHorse": "Enter the stables", "ToGarden": "Enter the garden", "ToHome": "Go home"}


def door_button(level):
    """A door's button: records where the player will come back, then loads. It shows only near its door."""
    bindings = store_place(level, SPAWN[level], DOORS[level][1]) + [call(f"door{level}", "LoadScene", "load")]
    return button(f"{level[2:]}Door", bindings, DOOR_LABELS[level], oid=f"prompt{level}", at=DOOR_PROMPT)


def door_prompt_zone(level):
    """The space in front of a door where its button shows."""
    size, centre = DOOR_PROMPT_ZONE
    return {"name": "PromptZone", "layer": IGNORE_RAY_CAST, "components": [
        box(size, center=centre), {"class": "ShowWhileInside", "tag": "Target", "target": f"prompt{level}"}]}


GROUND_AREA = (0, 1000)  # the city's ground, from one corner to the other on x and z alike


def ground():
    """The city's ground: slabs that leave the lake's holes open, one a strip between the holes' edges."""
    lo, hi = GROUND_AREA
    holes = lake_holes()
    xs = sorted({lo, hi} | {h[k] for h in holes for k in (0, 1)})
    zs = sorted({lo, hi} | {h[k] for h in holes for k in (2, 3)})
    inside = lambda x, z: any(x0 <= x < x1 and z0 <= z < z1 for x0, x1, z0, z1 in holes)
    out = []
    for x0, x1 in zip(xs, xs[1:]):
        runs = []  # the open z spans of this strip, neighbours joined
        for z0, z1 in zip(zs, zs[1:]):
            if inside(x0, z0):
                continue
            if runs and runs[-1][1] == z0:
                runs[-1][1] = z1
            else:
                runs.append([z0, z1])
        for z0, z1 in runs:
            size = (x1 - x0, 1, z1 - z0)
            out.append({"name": f"Ground{len(out) + 1}", "position": v(((x0 + x1) / 2, GROUND - 0.5, (z0 + z1) / 2)),
                        "components": [box(size, trigger=False),
                                       painted((0.35, 0.6, 0.3), (size[0], 0, size[2]), "plane", (0, 0.5, 0), material="grass")]})
    return out


CENTRE = (0.5, 0.5)


CITY_MUSIC = bed("city_music", "music", 0.6)  # under the street's sound, not over it


def screen(name, oid, title, buttons):
    """A screen over the whole play view: dimmed, a title, its buttons."""
    return ui(name, oid, active=False, at=FILL, comps=[{"class": "Image", "sprite": "square", "color": [0, 0, 0, 0.7]}],
              children=[ui("Title", comps=[centred(title, 40)], at=place(CENTRE, CENTRE, (-240, 190), (240, 250)))] + buttons)


def city():
    objs = progress_hud() + [
        services(),
        helicopter(),  # before the camera, whose helicopter camera looks it up by its tag on waking
        player(SPAWN["ToHome"], DOORS["ToHome"][1], city=True),
        # the orbit view puts the player back where the position store says, before the game camera starts
        {"name": "OrbitView", "components": [{"class": "Camera", "enabled": False},
            {"class": "PlayerCamera1", "target": "player", "cameraDistance": 7, "y": 20, "targetOffset": [0, 1.6, 0]}]},
        # the on-foot follow camera comes first: the sound beds and the helicopter take the first one as it
        camera([{"class": "FollowCamera", "id": "cityFollow", "target": "player", "target_offset": [0, 1.7, 0], **ON_FOOT_VIEW},
            {"class": "FollowCamera", "id": "driveCamera", "target": "player", "enabled": False, **DRIVING_VIEW},
            {"class": "HeliCamera", "positionBehindHeli": [0, 4, -12], "enabled": False}]),
        {"name": "Controls", "components": [{"class": "GameControlManager", "control_mode": 1}]},
        {"id": "soundObj", "name": "Sound", "components": [{"class": "AudioControl", "Audio_player": "onFoot",
                                          "Audio_vehicle": "driving", "Audio_mission": "missionBed",
                                          "Main_camera": "camera"}],
         "children": [{"id": "onFoot", "name": "OnFoot", "components": [bed("city", "ambience"), CITY_MUSIC]},
                      # the car's radio plays the city's tune too, from its start as the engine starts
                      {"id": "driving", "name": "Driving", "active": False, "components": [bed("engine", "effects"), CITY_MUSIC]},
                      {"id": "missionBed", "name": "MissionBed", "active": False, "components": [bed("mission", "music")]}]},
        # the mission's arrow (yellow) and, while none runs, the one to the nearest mission offered (green); each
        # floats over the player, their vehicle or the helicopter
        {"id": "arrow", "name": "Arrow", "tag": "GuideArrow", "active": False, "components": [
            {"class": "LookAtTargetController", "id": "arrowTurn", "smooth": True, "damping": 4},
            model("arrow", (1, 0.85, 0.1), (1, 0.5, 2))]},
        {"id": "nextArrow", "name": "NextMissionArrow", "tag": "GuideArrow", "active": False, "components": [
            {"class": "LookAtTargetController", "id": "nextArrowTurn", "smooth": True, "damping": 4},
            model("arrow", (0.3, 0.95, 0.45), (1, 0.5, 2))]},
        {"name": "ArrowMount", "components": [
            {"class": "GuideArrowMount", "arrow": "arrow", "player": "player", "clearance": 1.2, "ahead": 1},
            {"class": "GuideArrowMount", "arrow": "nextArrow", "player": "player", "clearance": 1.2, "ahead": 1},
            {"class": "NextMissionGuide", "arrow": "nextArrowTurn", "mission_arrow": "arrow", "player": "player",
             "starts": [f"start{n}" for n in MISSIONS]}]},
    ] + ground()
    hud = [notice("TimeOut", "timeOut", "Time is up", active=False, brief=True)]
    for n, (kind, money, gem, extra) in MISSIONS.items():
        o, p = mission_objects(n, kind, money, gem, extra)
        objs += o
        hud += p
    # pickups lying in the street and the square
    for k, pos in enumerate(CASH_PICKUPS):
        objs.append({"name": f"Cash{k + 1}", "position": v(pos), "components": [
            box((1, 1, 1)), model("pickup", (0.3, 0.75, 0.3), (1, 0.4, 1), (0, 0.3, 0)), {"class": "money"},
            {"class": "AudioSource", "clip": "coin", "play_on_wake": False}, {"class": "AudioON"}]})
    x1, z1, x2, z2 = GEM_AREA
    objs.append({"name": "Gem1", "position": [x1, GROUND + 0.5, z1], "components": [
        box((1, 1, 1)), model("gem", (0.3, 0.85, 0.95), (0.8, 0.8, 0.8)), {"class": "Gempos", "x1": x1, "x2": x2, "z1": z1, "z2": z2}]})
    # doors, each on the front of its building
    for level in ("ToGym", "ToHorse", "ToGarden", "ToHome"):
        position, heading = DOORS[level]
        objs.append(walk_in({"id": f"door{level}", "name": f"Door{level[2:]}", "position": v(position),
                             "rotation": [0, heading, 0],
                             "components": [painted((0.5, 0.3, 0.15), DOOR_PANEL, center=(0, 1.5, 0), material="wood")]},
                            {"class": "LoadScene", "player": "target", "level": level, "effect": "fade"},
                            level, SPAWN[level], heading) | {"children": [door_prompt_zone(level)]})
        hud.append(door_button(level))
    objs.append({"id": "fade", "name": "Fade", "active": False})
    # danger zone and its wasted screen
    o, danger_words, danger_warning = danger_zone()
    objs += o
    screens = [screen("LossPanel", "lossPanel", "Wasted", [
        button("NewGame", [call("danger", "Wasted", "NewGame")], "New game", at=column(CENTRE, -80, 40, 0)),
        button("Menu", [call("danger", "Wasted", "Menu")], "Main menu", at=column(CENTRE, -80, 40, 1))])]
    hud += [danger_warning, {"id": "lossSound", "name": "LossSound", "active": False}]
    # pause
    objs += pause_objects("playPanels", "adPanel")
    screens.append(pause_canvas())
    # buying and calling vehicles
    o, h = purchase_points()
    objs += o
    hud += h
    o, h, call_button = vehicle_calls()
    objs += o
    entry, entry_hud = vehicle_entry()
    objs.append(entry)
    hud += h + helicopter_hud()
    # the panels a pause or a wasted screen hides
    hint_object, hint_panel = hints()
    objs.append(hint_object)
    play_panels = ui("PlayPanels", "playPanels", at=FILL, children=[
        pause_button(),
        button("RewardVideo", [call(None, "Save", "RewardVideo")], f"Watch a video: +{VIDEO_PAY:,}",
               at=place((1, 1), (1, 1), (-250, -88), (-10, -54))),
        ui("FootPanel", "footPanel", at=FILL, children=[
            dict(call_button, components=[dict(call_button["components"][0], **place((1, 1), (1, 1), (-170, -176), (-10, -142)))]
                 + call_button["components"][1:]),
            jump_button()]),
        *thumb_controls(),
        entry_hud[0], entry_hud[1],
        # an interstitial pays nothing (a video of the second network watched to its end pays as any does)
        button("Interstitial", [call(None, "Save", "Ad_Primary")], "Watch an ad: no reward",
               at=place((1, 1), (1, 1), (-250, -132), (-10, -98))),
        hint_panel])
    ad_panel = ui("AdPanel", "adPanel")
    hud = [danger_words, play_panels, ad_panel] + hud  # the sign's words under the buttons
    # streaming, probe, display utilities
    objs += [
        # inside the harbour's block, clear of the street beside it, so that passing traffic never loads it
        {"name": "StreamZone", "position": v(STREAM_ZONE), "components": [
            box((24, 20, 40)), {"class": "AdditiveLoad", "OpenScene": "CityHarbour"}]},
        {"name": "Probe", "components": [{"class": "AdditiveTrig", "Camera": "camera"},
                                         {"class": "Rigidbody", "is_kinematic": True, "use_gravity": False},
                                         box((1, 1, 1))]},
        # the frame-time readout is a developer's: hidden until F3 shows it
        {"name": "Display", "components": [{"class": "FullScreenOption"}, {"class": "ApplicationManager"},
                                           {"class": "KeyToggle", "key": "f3", "target": "frameTime"}],
         "children": [{"id": "frameTime", "name": "FrameTime", "active": False, "components": [{"class": "FPSdisplay"}]}]},
    ]
    # the square: a clock, a ball and a goal, a spot where cash turns up
    objs += [traffic(), clock_tower(CLOCK_TOWER)] + goal_park(GOAL_MOUTH, BALL)
    objs.append(spawner(CASH_SPAWN))
    objs += ambient() + lake() + street()
    # the city itself: its streets, landmarks and buildings
    objs += roads() + landmarks(HELIPAD) + buildings(LANDMARK_BLOCKS)
    hud += [notice("GoalPanel", "goalPanel", "Goal!", brief=True), minimap(), heli_map()]
    # the pause and wasted screens last, drawn over the rest and taking every press
    objs.append(hud_canvas("CityHud", hud + screens))
    return objs
