"""The stables "ToHorse": the horse, its rider's hands and the riding camera."""

from content.actors import NEAR_CLIP, ON_FOOT_VIEW, player, progress_hud, services
from content.pause import area_pause
from content.kit import (FILL, ambience, GET_IN_OUT_KEYS, jump_button, box, button, call, hud_canvas, hud_slot, model,
                         painted, solid_box, thumb_controls, ui, v)
from content.prefabs import TREE, instance
from content.rooms import WALLS, enclosure, exit_door
from content.world import GROUND


HORSE = (0, GROUND, 8)


HORSE_SPEED = 6


HORSE_SLEEP_LIMIT = 3


HORSE_IDLE, HORSE_SHAKE = 2.0, 1.0  # seconds of a standing idle variant, then of a head shake


RIDER_HANDS = {"LeftHand": (-0.3, 1, 0.2), "RightHand": (0.3, 1, 0.2)}  # the rider's hand bones, from its body


PALM = (0, 0, 0.1)  # the first child of a hand bone, from the hand


SADDLE = (0, 1, 0)


PADDOCK = (-25, -12, 25, 30)  # x0, z0, x1, z1: the fence round the stables' yard, the way out in its south side


def horse_animation():
    """The horse stands in a random idle variant, then shakes its head (its own root motion off)."""
    return {"parameters": [{"name": "HorseFloat", "type": "float", "default": 0}], "start": "Stand",
            "states": [{"name": "Stand", "tag": "Idle", "length": HORSE_IDLE, "behaviours": ["BlendIdle"]},
                       {"name": "Shake", "tag": "Shake", "length": HORSE_SHAKE, "behaviours": ["RootMotionOff"]}],
            "transitions": [{"from": "Stand", "to": "Shake", "exit_time": 1}, {"from": "Shake", "to": "Stand", "exit_time": 1}]}


def yard():
    """The stables' yard round the open middle the horse is ridden in: a barn in the north-west corner with
    hay bales by it, a water trough on the east side, trees beyond the fence."""
    x0, z0, x1, z1 = PADDOCK
    barn = {"name": "Barn", "position": [x0 + 7, GROUND, z1 - 4], "components": [
        solid_box((10, 5, 6)), painted((0.66, 0.2, 0.16), (10, 5, 6), center=(0, 2.5, 0), material="wood"),
        painted((0.35, 0.3, 0.3), (10.8, 0.5, 6.8), center=(0, 5.25, 0), material="roof"),
        painted((0.95, 0.93, 0.88), (3.4, 3.4, 0.1), center=(0, 1.7, -3.02)),
        painted((0.5, 0.3, 0.16), (3, 3.1, 0.12), center=(0, 1.55, -3.04), material="wood")]}
    bales = [{"name": f"HayBale{k + 1}", "position": [x, GROUND, z], "rotation": [0, r, 0], "components": [
        solid_box((1.6, 1, 1.1)), painted((0.9, 0.78, 0.38), (1.6, 1, 1.1), center=(0, 0.5, 0))]}
        for k, (x, z, r) in enumerate([(x0 + 14, z1 - 6, 10), (x0 + 14.3, z1 - 7.6, -5), (x0 + 14.1, z1 - 6.8, 80)])]
    trough = {"name": "WaterTrough", "position": [x1 - 4, GROUND, 12], "components": [
        solid_box((1.2, 0.8, 3.5)), painted((0.45, 0.32, 0.2), (1.2, 0.8, 3.5), center=(0, 0.4, 0), material="wood"),
        painted((0.3, 0.55, 0.8), (0.9, 0.02, 3.2), center=(0, 0.75, 0), material="water")]}
    trees = [instance(TREE, f"Tree{k + 1}", (x, GROUND, z)) for k, (x, z) in
             enumerate([(x0 - 3, 0), (x0 - 3, 16), (x1 + 3, 4), (x1 + 3, 22), (-12, z1 + 3), (10, z1 + 3)])]
    return [barn, trough] + bales + trees


def horse_area():
    """The horse with its mount zone and stride handles; riding switches to the orbit camera and its panel."""
    hands = [{"name": bone, "position": list(pos), "children": [{"name": "Palm", "position": list(PALM)}]}
             for bone, pos in RIDER_HANDS.items()]
    objs = progress_hud() + [
        services(),
        {"name": "Controls", "components": [{"class": "GameControlManager", "control_mode": 1}]},
        player((0, GROUND, 0), animator={"class": "Animator", "controller": "walking", "bones": {b: b for b in RIDER_HANDS}},
               children=hands),
        {"id": "camera", "name": "Main Camera", "tag": "MainCamera", "position": [0, GROUND + 3, -5], "components": [
            {"class": "Camera", "near_clip": NEAR_CLIP}, {"class": "FollowCamera", "target": "player", "target_offset": [0, 1.7, 0], **ON_FOOT_VIEW},
            # the riding view, orbited by the mouse or a drag: far enough back to see the horse
            {"class": "PlayerCamera1", "target": "player", "cameraDistance": 6, "targetOffset": [0, 1.6, 0],
             "lineOfSightMask": [0, WALLS], "enabled": False},
            {"class": "ChangeCamera", "jump": "jumpButton", "horsepanel": "horsePanel"}]},
        {"id": "horse", "name": "Horse", "position": v(HORSE), "components": [
            box((3, 3, 4)), model("horse", (0.55, 0.33, 0.18), (0.95, 2.3, 3.55), (0, 1.15, 0)),
            {"class": "Animator", "controller": "horse"},
            {"class": "HorseController", "player": "player", "saddle": "saddle", "dismount_point": "dismount",
             "speed": HORSE_SPEED, "sleep_limit": HORSE_SLEEP_LIMIT},
            {"class": "IKStrides", "StrideHandle_L": "strideL", "StrideHandle_R": "strideR"},
            {"class": "HorseControl", "sit": "mountButton"}], "children": [
            {"id": "saddle", "name": "Saddle", "position": list(SADDLE)},
            {"id": "dismount", "name": "DismountPoint", "position": [-2, 0, 0]},
            {"id": "strideL", "name": "StrideHandleL", "position": [-0.4, 1.6, 0.8]},
            {"id": "strideR", "name": "StrideHandleR", "position": [0.4, 1.6, 0.8]}]},
        {"id": "effect", "name": "Fade", "active": False},
        {"name": "Floor", "position": [0, GROUND - 0.5, 0], "components": [  # wide enough for the trees beyond the fence
            box((80, 1, 80), trigger=False), painted((0.4, 0.62, 0.3), (80, 1, 80), material="grass")]},
        exit_door("Exit", (0, GROUND, PADDOCK[1])),
    ] + enclosure("Fence", PADDOCK, GROUND, 1.5, (PADDOCK[1], 0, 3), (0.55, 0.4, 0.25), "wood") + yard()
    ride = lambda op: [call("horse", "HorseController", op), call("camera", "ChangeCamera", "Change")]
    hud = [jump_button(),
           button("MountButton", ride("mount"), "Ride", "mountButton", at=hud_slot(0, 0), keys=GET_IN_OUT_KEYS),
           ui("HorsePanel", "horsePanel", active=False, at=FILL, children=[
               button("Dismount", ride("dismount"), "Get off", at=hud_slot(0, 0), keys=GET_IN_OUT_KEYS)]),
           *thumb_controls()]
    objs += [hud_canvas("HorseHud", hud, "horseHud"), ambience("stables")] + area_pause("horseHud")
    return objs
