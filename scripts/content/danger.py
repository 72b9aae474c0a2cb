"""The danger zone in the building site's pit: the zone itself, the hazard stripes round it and a sign, and
the warning a player inside it sees and hears: a countdown to the wasted screen over an alarm."""

from content.kit import FILL, NOTICE, box, centred, model, painted, place, ui, v
from content.landmarks import DANGER
from content.world import GROUND

ZONE = 10  # across the square zone, as its pit
STRIPE = 1  # width of the striped border round it, and length of each stripe
HAZARD_YELLOW = (0.98, 0.78, 0.05)
HAZARD_BLACK = (0.08, 0.08, 0.08)
SIGN = (2.4, 3.6, 0.25)
SIGN_AT = (0, 0, -(ZONE / 2 + STRIPE + 1.5))  # south of the pit, from its middle, facing the way in


def stripes():
    """Yellow and black stripes round the pit, in a border one stripe wide, black first at each corner."""
    dx, _, dz = DANGER
    edge = ZONE / 2 + STRIPE / 2
    count = int((ZONE + 2 * STRIPE) / STRIPE)
    out = []
    for side, (ax, az, along_x) in enumerate(((0, -edge, True), (0, edge, True), (-edge, 0, False), (edge, 0, False))):
        for k in range(count):
            offset = -ZONE / 2 - STRIPE / 2 + k * STRIPE
            x, z = (dx + offset, dz + az) if along_x else (dx + ax, dz + offset)
            colour = HAZARD_BLACK if k % 2 == 0 else HAZARD_YELLOW
            out.append({"name": f"Hazard{side + 1}_{k + 1}", "position": v((x, GROUND + 0.03, z)),
                        "components": [painted(colour, (STRIPE, 0, STRIPE), "plane")]})
    return out


def danger_zone():
    """The zone's objects, the sign's words (for under the HUD's buttons) and the warning shown while the player
    is inside."""
    dx, _, dz = DANGER
    zone = {"id": "danger", "name": "Danger", "position": v(DANGER), "components": [
        box((ZONE, 4, ZONE)),
        {"class": "Wasted", "losspanel": "lossPanel", "slider": "lossBar", "Audio": "lossSound", "Panels": "playPanels"}]}
    sign = {"id": "dangerSign", "name": "DangerSign", "position": v((dx + SIGN_AT[0], GROUND, dz + SIGN_AT[2])),
            "rotation": [0, 180, 0], "components": [model("sign", HAZARD_YELLOW, SIGN, (0, SIGN[1] / 2, 0))]}
    warning = ui("LossBar", "lossBar", active=False, at=NOTICE, comps=[
        {"class": "Image", "color": [0.7, 0.04, 0.04, 0.94], "raycast_target": False},
        {"class": "AudioSource", "clip": "alarm", "loop": True, "play_on_wake": True},
        {"class": "DangerCountdown", "zone": "danger", "text": "dangerCount", "words": "Leave now! Wasted in"}], children=[
        ui("Title", at=place((0, 0.5), (1, 1), (8, 0), (-8, -4)),
           comps=[dict(centred("DANGER: the pit of the building site", 26), raycast_target=False)]),
        ui("Count", at=place((0, 0), (1, 0.5), (8, 4), (-8, 0)),
           comps=[dict(centred("", 30), id="dangerCount", color=[1, 0.9, 0.2, 1], raycast_target=False)])])
    words = ui("DangerWords", at=place((0, 0), (0, 0), (-90, -30), (90, 30)), comps=[
        {"class": "WorldPin", "target": "dangerSign", "lift": [0, SIGN[1] * 0.6, 0], "max_distance": 110,
         "near_distance": 10, "far_scale": 0.5}], children=[
        ui("Panel", at=FILL, comps=[{"class": "Image", "color": list(HAZARD_BLACK) + [0.92], "raycast_target": False}],
           children=[ui("Words", at=FILL, comps=[dict(centred("DANGER\nKeep out", 22), color=list(HAZARD_YELLOW) + [1],
                                                          raycast_target=False)])])])
    return [zone, sign] + stripes(), words, warning
