"""The gym "ToGym": the stations, the fitness moves and the player's exercise animations."""

from content.actors import NEAR_CLIP, ON_FOOT_VIEW, player, progress_hud, services
from content.pause import area_pause
from content.kit import (FILL, ambience, OFFER_BUTTON, jump_button, box, button, call, hud_canvas, model, painted, place, solid_box,
                         thumb_controls, ui, v)
from content.rooms import enclosure, exit_door


# The fitness moves: class, operation, the spot the player is put at, where the offer volume stands.
FITNESS_MOVES = [
    ("FitnessBox", "box", (-2.81, 0.123, 7.535), (-2.81, 0, 10)),
    ("FitnessRun", "run", (2.427, 0.2616, 35), (2.427, 0, 32)),
    ("FitnessWalk", "walk", (-5.383, 0.2616, 35), (-5.383, 0, 32)),
    ("FitnessSalto", "Salto", None, (6, 0, 5)),
]


# What a fitness move's button offers.
MOVE_LABELS = {"Box": "Boxing", "Run": "Run on the treadmill", "Walk": "Walk on the treadmill", "Salto": "Backflip"}


# The gym stations: class, name, where they stand.
GYM_EXIT = (0, 0, -12)


GYM_HALL = (-20, -12, 20, 40)  # x0, z0, x1, z1: the hall's walls, the exit in the south one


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


def move_platforms():
    """What the fitness moves put the player on: a boxing mat and two treadmills, their tops at the spots' heights."""
    out = []
    for cls, _, spot, _ in FITNESS_MOVES:
        if not spot:
            continue
        x, y, z = spot
        name = "BoxingMat" if cls == "FitnessBox" else f"Treadmill{cls[7:]}"
        size = (2.5, y, 2.5) if cls == "FitnessBox" else (1.2, y, 2.4)
        out.append({"name": name, "position": v((x, 0, z)), "components": [
            solid_box(size), painted((0.25, 0.25, 0.3), size, center=(0, y / 2, 0))]})
    return out


def gym_decor():
    """What makes the hall a gym beyond its stations: rubber tiles under them, mirrors along the side walls,
    racks of dumbbells against the east wall, posters on the north one and a water cooler by the exit, all
    clear of the stations, the fitness spots and the ways between them."""
    x0, z0, x1, z1 = GYM_HALL
    tiles = [{"name": f"RubberTiles{k + 1}", "position": [x, 0.01, z], "components": [
        painted((0.2, 0.22, 0.25), (5, 0.02, 5))]} for k, (_, _, (x, _, z)) in enumerate(GYM_STATIONS)]
    mirrors = [{"name": f"Mirror{side}{k + 1}", "position": [x - 0.25 * sign, 2, z], "components": [
        painted((0.7, 0.8, 0.9), (0.06, 2, 7), material="glass")]}
        for side, x, sign in (("West", x0, -1), ("East", x1, 1)) for k, z in enumerate((2, 12, 24))]
    racks = [{"name": f"DumbbellShelf{k + 1}", "position": [x1 - 0.7, 0, z], "components": [
        solid_box((0.9, 1, 3)), painted((0.3, 0.3, 0.33), (0.9, 1, 3), center=(0, 0.5, 0),
                                                                     material="metal")],
        "children": [{"name": f"Dumbbell{j + 1}", "position": [0, 1.08, 0.7 * j - 1.05], "rotation": [0, 90, 0],
                      "components": [model("dumbbell", (1, 1, 1), (0.5, 0.16, 0.16))]} for j in range(4)]}
        for k, z in enumerate((30, 34))]
    posters = [{"name": f"Poster{k + 1}", "position": [x, 2.3, z1 - 0.25], "components": [
        painted((0.97, 0.97, 0.95), (3.3, 2.1, 0.04)), painted(colour, (3, 1.8, 0.05), center=(0, 0, -0.02)),
        painted((0.97, 0.97, 0.95), (2.2, 0.25, 0.05), center=(0, -0.5, -0.03))]} for k, (x, colour) in
        enumerate([(-12, (0.9, 0.45, 0.2)), (-4, (0.2, 0.6, 0.85)), (12, (0.85, 0.2, 0.35))])]
    cooler = {"name": "WaterCooler", "position": [x0 + 1.5, 0, z0 + 1.5], "components": [
        solid_box((0.6, 1.6, 0.6)),
        painted((0.92, 0.92, 0.95), (0.6, 1.1, 0.6), center=(0, 0.55, 0)),
        painted((0.45, 0.7, 0.95), (0.45, 0.5, 0.45), "capsule", (0, 1.35, 0), material="glass")]}
    return tiles + mirrors + racks + posters + [cooler]


def gym():
    objs = progress_hud() + [
        services(),
        player((0, 0, 0), animator={"class": "Animator", "controller": "gym_player"}, children=[
            {"id": "barbellHands", "name": "BarbellInHands", "active": False, "position": [0, 1.55, 0.3],
             "components": [model("barbell", (1, 1, 1), (2, 0.45, 0.45))]},
            {"id": "dumbbellLeft", "name": "DumbbellLeft", "active": False, "position": [-0.3, 0.85, 0.15],
             "components": [model("dumbbell", (1, 1, 1), (0.4, 0.15, 0.15))]},
            {"id": "dumbbellRight", "name": "DumbbellRight", "active": False, "position": [0.3, 0.85, 0.15],
             "components": [model("dumbbell", (1, 1, 1), (0.4, 0.15, 0.15))]}]),
        {"id": "camera", "name": "Main Camera", "tag": "MainCamera", "position": [0, 3, -5], "components": [
            {"class": "Camera", "near_clip": NEAR_CLIP}, {"class": "FollowCamera", "id": "followCamera", "target": "player",
                                  "target_offset": [0, 1.7, 0], **ON_FOOT_VIEW}]},
        {"id": "effect", "name": "Fade", "active": False},
        {"name": "Floor", "position": [0, -0.5, 10], "components": [
            box((40, 1, 60), trigger=False), painted((0.75, 0.55, 0.35), (40, 1, 60), material="wood")]},
        exit_door("Exit", GYM_EXIT),
    ] + enclosure("Wall", GYM_HALL, 0, 4, (GYM_HALL[1], GYM_EXIT[0], 3), (0.85, 0.85, 0.9))
    hud = [jump_button()]
    for cls, name, pos in GYM_STATIONS:
        payer = f"gemPayer{cls[-1]}"
        comp = {"class": cls, "player": "player", "stop_button": f"{cls}Stop", "jump_button": "jumpButton",
                "gem_plus": payer}
        kids = [{"id": payer, "name": "GemPayer", "active": False, "components": [
            {"class": "Money_gem_plus"}, {"class": "Animator", "controller": "gem_repetition"}]}]
        call_ = lambda op: [call(f"station{cls[-1]}", cls, op)]
        if cls == "fit3":
            comp.update(main_camera="followCamera", start_buttons="fit3Start")
            mat = [("Squats", "Start_fit1", None), ("PushUps", "Start_fit2", "Push-ups"), ("SitUps", "Start_fit3", "Sit-ups")]
            hud.append(ui("MatStart", "fit3Start", at=FILL, children=[
                button(b, call_(op), label, at=place((0.5, 0), (0.5, 0), (-250 + 170 * k, 140), (-90 + 170 * k, 180)))
                for k, (b, op, label) in enumerate(mat)]))
        else:
            comp["start_button"] = f"{cls}Start"
            hud.append(button(f"{name}Start", call_("Start_fit"), f"Work out: {name.lower()}", f"{cls}Start", at=OFFER_BUTTON))
            if cls == "fit1":
                comp.update(shtanga_stat="barbellRack", shtanga_mob="barbellHands")
                kids.append({"id": "barbellRack", "name": "BarbellRack", "position": [0, 1, 0],
                             "components": [model("barbell", (1, 1, 1), (2, 0.45, 0.45))]})
            else:
                comp.update(gantel_stat="dumbbellRack", gantel_mob1="dumbbellLeft", gantel_mob2="dumbbellRight")
                kids.append({"id": "dumbbellRack", "name": "DumbbellRack", "position": [0, 0.8, 0], "children": [
                    {"name": f"Dumbbell{k + 1}", "position": [0.3 * k - 0.45, 0, 0],
                     "components": [model("dumbbell", (1, 1, 1), (0.4, 0.15, 0.15))]} for k in range(4)]})
        hud.append(button(f"{name}Stop", call_("Stop_fit"), "Stop", f"{cls}Stop", at=OFFER_BUTTON))
        looks = [model("exercise_mat", (0.2, 0.6, 0.55), (1, 0.05, 2), (0, 0.03, 0))] if cls == "fit3" else []
        objs.append({"id": f"station{cls[-1]}", "name": name, "position": v(pos), "components": [box((3, 3, 3)), comp] + looks,
                     "children": kids})
    objs += move_platforms() + gym_decor()
    for cls, op, _, pos in FITNESS_MOVES:
        name = cls[7:]
        comp = {"class": cls, "player": "player", "button1": f"{name.lower()}Start"}
        m = lambda o: [call(f"move{name}", cls, o)]
        hud.append(button(f"{name}Start", m(op), MOVE_LABELS[name], f"{name.lower()}Start", at=OFFER_BUTTON))
        if cls != "FitnessSalto":
            comp["button2"] = f"{name.lower()}Stop"
            hud.append(button(f"{name}Stop", m("stop"), "Stop", f"{name.lower()}Stop", at=OFFER_BUTTON))
        objs.append({"id": f"move{name}", "name": name, "position": v(pos), "components": [box((3, 3, 3)), comp]})
    objs += [hud_canvas("GymHud", hud + thumb_controls(), "gymHud"), ambience("gym")] + area_pause("gymHud")
    return objs
