"""What several scenes share: the player, the camera, the progress counters and the game services."""

from content.kit import FILL, box, centred, hud_canvas, icon, model, notice, place, ui, v
from content.rooms import WALLS
from content.world import CALL_SPOT, GROUND


PLAYER_BODY = model("figure", (0.2, 0.45, 0.9), (0.6, 1.8, 0.4), (0, 0.9, 0))  # the player's jointed figure, feet at its origin


def player(position, rotation=0, city=False, animator=None, children=()):
    """The player character (tag Player): a capsule standing on its feet that the movement controller walks
    by the move axes, and its trigger object (tag Target); in the city also its walking and swimming
    animations, footsteps and the spot to its right that called vehicles come to. `animator` replaces the
    city's walking animator; `children` are added below the player."""
    if city:
        animator = {"class": "Animator", "controller": "walking"}
        children = [{"id": "callSpot", "name": "CallSpot", "position": list(CALL_SPOT)}] + list(children)
    sound = [{"class": "AudioSource", "clip": "footsteps", "loop": True}] if city else []
    return {"id": "player", "name": "Player", "tag": "Player", "position": v(position), "rotation": [0, rotation, 0],
            "components": [PLAYER_BODY, {"class": "Rigidbody"},
                           {"class": "CapsuleCollider", "radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]}]
            + ([animator] if animator else []) + sound + [{"class": "CharacterMovement"}, {"class": "CharacterInput"}],
            # kept clear of the floor, which it would otherwise push the body off
            "children": [{"id": "target", "name": "Target", "tag": "Target", "components": [
                box((0.7, 1.8, 0.7), trigger=False, center=(0, 1, 0)), {"class": "Point", "text": "pointText"}]}]
            + list(children)}


# The on-foot camera of the scenes the player walks around in: the mouse (or a drag on a touch screen) turns
# it round the player, the wheel brings it nearer or farther, and it keeps out of walls, floors and furniture.
ON_FOOT_VIEW = {"distance": 6, "height": 2.5, "look": True, "zoom_speed": 10, "min_distance": 2.5, "max_distance": 12,
                "line_of_sight_mask": [0, WALLS]}


# Near enough that the cameras' keep-out sphere (0.3) holds the whole near plane.
NEAR_CLIP = 0.15


def camera(extra=None):
    """The main camera, behind and above a player standing at the origin on the ground, looking down at it."""
    return {"id": "camera", "name": "Main Camera", "tag": "MainCamera", "position": [0, GROUND + 4, -7], "rotation": [20, 0, 0],
            "components": [{"class": "Camera", "near_clip": NEAR_CLIP, "far_clip": 1000},
                           {"class": "CamFar", "ram1": 300, "ram2": 500, "ram3": 800, "ram4": 1200}] + (extra or [])}


def orbit_camera():
    """The main camera as the orbit camera behind the player, kept in front of walls, and the control
    settings it reads."""
    orbit = {"class": "PlayerCamera1", "target": "player", "cameraDistance": 5, "targetOffset": [0, 1.6, 0],
             "lineOfSightMask": [0, WALLS]}
    return [camera([orbit]), {"name": "Controls", "components": [{"class": "GameControlManager"}]}]


VIDEO_PAY = 10000  # what Save pays for a reward video watched to its end


CHECKPOINT_COUNTER = place((0, 1), (0, 1), (202, -42), (386, -6))  # beside the three counters, left of the clock
CHECKPOINT_COUNT = place((0, 1), (0, 1), (290, -42), (336, -6))  # the count, just before the "/ 3" of its panel
FLASH = place((0, 1), (0, 1), (202, -90), (386, -46))  # under the counter it adds to, clear of the arrow
CHECKPOINTS = 3  # on every mission's route


def counter_text(oid):
    """A counter's number beside its icon; Save writes it."""
    return {"class": "Text", "id": oid, "font_size": 22, "alignment": "middle_left"}


def laid_out(o, layout_id, pivot=None):
    """`o` with an id on its RectLayout, for a component that moves or scales it (about `pivot`)."""
    o["components"][0]["id"] = layout_id
    if pivot:
        o["components"][0]["pivot"] = list(pivot)
    return o


def earned_popup(kind, icon_name, colour, height):
    """What EarnedPopups shows of a rise ("+500"): left of the player in the middle of the screen, at `height`
    (a share of it), below the notices and clear of the minimap; then into its counter."""
    oid = kind.lower() + "Popup"
    at = place((0.3, height), (0.3, height), (-100, -28), (100, 28))
    return laid_out(ui(f"{kind}Popup", active=False, at=at, comps=[
        {"class": "Image", "sprite": "round", "color": [0.05, 0.08, 0.12, 0.85], "raycast_target": False}], children=[
            icon(icon_name, colour, at=place((0, 0.5), (0, 0.5), (12, -18), (48, 18))),
            ui("Amount", at=place((0, 0), (1, 1), (52, 0), (-10, 0)), comps=[
                {"class": "Text", "id": f"{oid}Text", "font_size": 38, "alignment": "middle_center",
                 "color": list(colour) + [1], "raycast_target": False}])]), oid)


def progress_hud():
    """Save with its counters, the progress marker and the checkpoint counter."""
    return [
        {"name": "Screenshots", "components": [{"class": "TakeScreenshot"}]},
        {"name": "Progress", "components": [
            {"class": "Save", "money_text": "moneyText", "gem_text": "gemText", "mission_text": "missionText",
             "mission_image": "marker", "no_reward_panel": "noReward", "skipped_panel": "skippedNotice",
             "reset_all": False},
            {"class": "AudioSource", "clip": "reward", "play_on_wake": False}]},
        hud_canvas("Hud", [
            ui("CounterPanel", at=place((0, 1), (0, 1), (6, -104), (196, -6)),
               comps=[{"class": "Image", "color": [0, 0, 0, 0.35], "raycast_target": False}]),
            icon("money", (0.45, 0.85, 0.4), at=place((0, 1), (0, 1), (12, -38), (40, -10))),
            icon("gems", (0.45, 0.85, 1), at=place((0, 1), (0, 1), (12, -68), (40, -40))),
            icon("flag", (1, 0.8, 0.3), at=place((0, 1), (0, 1), (12, -98), (40, -70))),
            laid_out(ui("Money", at=place((0, 1), (0, 1), (48, -40), (190, -10)), comps=[counter_text("moneyText"),
                        {"class": "Animator", "controller": "counter_highlight"}]), "moneyCounter", (0, 0.5)),
            laid_out(ui("Gems", at=place((0, 1), (0, 1), (48, -70), (190, -40)), comps=[counter_text("gemText"),
                        {"class": "Animator", "controller": "counter_highlight"}]), "gemCounter", (0, 0.5)),
            ui("Missions", at=place((0, 1), (0, 1), (48, -100), (190, -70)), comps=[counter_text("missionText")]),
            {"id": "marker", "name": "Marker", "position": [-198, 40, 0]},
            notice("NoReward", "noReward", "No video right now: nothing paid", active=False, brief=True),
            notice("Skipped", "skippedNotice", f"Video skipped: nothing paid\nWatch one to its end for +{VIDEO_PAY:,}",
                   active=False),
            # "Checkpoints 2 / 3": the panel holds the label and the route's length, the counter writes the count
            ui("CheckpointPanel", "checkpointPanel", active=False, at=CHECKPOINT_COUNTER,
               comps=[{"class": "Image", "color": [0, 0, 0, 0.55], "raycast_target": False}], children=[
                   ui("Label", at=place((0, 0), (0, 1), (8, 0), (130, 0)),
                      comps=[{"class": "Text", "text": "Checkpoints", "font_size": 20, "alignment": "middle_left"}]),
                   ui("OutOf", at=place((1, 0), (1, 1), (-46, 0), (-4, 0)),
                      comps=[{"class": "Text", "text": f"/ {CHECKPOINTS}", "font_size": 24, "alignment": "middle_left"}])]),
            ui("CheckpointText", "checkpointText", active=False, at=CHECKPOINT_COUNT,
               comps=[{"class": "Text", "id": "pointText", "font_size": 24, "alignment": "middle_right"}]),
            # shown afresh at every checkpoint reached: a bright notice and a chime for a moment
            ui("CheckpointFlash", "checkpointFlash", active=False, at=FLASH,
               comps=[{"class": "Animator", "controller": "flash"},
                      {"class": "AudioSource", "clip": "checkpoint", "play_on_wake": True}], children=[
                   ui("Notice", active=False, at=FILL, comps=[{"class": "Image", "color": [1, 0.85, 0.1, 0.92],
                                                               "raycast_target": False}], children=[
                       ui("Text", at=FILL, comps=[dict(centred("Checkpoint!", 26), color=[0.1, 0.08, 0, 1])])])]),
            earned_popup("Money", "money", (0.45, 0.95, 0.4), 0.56),
            earned_popup("Gem", "gems", (0.45, 0.9, 1), 0.43),
        ]),
        {"name": "Popups", "components": [
            {"class": "EarnedPopups", "money_popup": "moneyPopup", "money_words": "moneyPopupText",
             "money_counter": "moneyCounter", "gem_popup": "gemPopup", "gem_words": "gemPopupText",
             "gem_counter": "gemCounter"}]},
    ]


def services():
    return {"name": "Services", "components": [
        {"class": "PlayService", "achievement_1": "ach_missions_1", "achievement_2": "ach_missions_3",
         "achievement_3": "ach_missions_6", "achievement_4": "ach_missions_10", "achievement_5": "ach_missions_15",
         "leaderboard_top_players": "board_gems"},
        {"class": "GameServicesSettings", "sign_in_succeeds": True}]}
