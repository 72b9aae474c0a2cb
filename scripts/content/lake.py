"""The lake: water that turns a walker into a swimmer, the slipway out of it, and the low camera over it."""

import math

from content.kit import bed, box, painted, v
from content.world import GROUND, LAKE, LAKE_SIZE, SWIM_HEIGHT, WATER_CAMERA_HEIGHT, WATER_SURFACE


CATCH_INSET = 0.8  # a walker's width (its capsule's diameter)


RAMP_LENGTH, RAMP_WIDTH = 10, 6  # the slipway, cut into the bank on the lake's near (-z) side


def lake_holes():
    """Where the ground is open, as (x0, x1, z0, z1): the water, and the slipway's cut in front of it."""
    x, _, z = LAKE
    half = LAKE_SIZE / 2
    return [(x - half, x + half, z - half, z + half),
            (x - RAMP_WIDTH / 2, x + RAMP_WIDTH / 2, z - half - RAMP_LENGTH, z - half)]


def lake():
    """The lake: a hole in the ground whose bed holds a swimmer at the surface, a slipway out onto the bank,
    and a low camera that follows the player over it."""
    x, _, z = LAKE
    return [
        # from below the swimmer's body up over the bank, so that a player walking in is caught, and a
        # walker's width inside the bank, so that one caught is already clear of it when it is put down at the
        # surface (else it would be put inside the ground's edge and pushed out below)
        {"id": "lake", "name": "Lake", "position": [x, SWIM_HEIGHT - 0.2, z], "components": [
            box((LAKE_SIZE - 2 * CATCH_INSET, 7, LAKE_SIZE - 2 * CATCH_INSET)), {"class": "SwimmingAnimator", "General": "walking", "Swimming": "swimming",
                                             "Player": "player", "Jump_button": "jumpButton", "Main_camera": "cityFollow"},
            {"class": "AudioSource", "clip": "splash", "play_on_wake": False}, {"class": "AudioON"}]},
        # what a swimmer rests on: the surface, as far as the movement controller can tell
        {"name": "Water", "position": [x, SWIM_HEIGHT - 0.5, z], "components": [
            box((LAKE_SIZE, 1, LAKE_SIZE), trigger=False), bed("water", "ambience"),
            dict(painted((0.2, 0.45, 0.7), (LAKE_SIZE, 0, LAKE_SIZE), "plane", (0, 0.5 + WATER_SURFACE - SWIM_HEIGHT, 0)), material="water")]},
        slipway(x, z - LAKE_SIZE / 2),
        {"name": "WaterCamera", "position": [x, WATER_CAMERA_HEIGHT, z], "rotation": [70, 0, 0], "components": [
            {"class": "Camera", "enabled": False}, {"class": "watercam", "trans": "player"}]},
    ]


def slipway(x, water_z):
    """A slope from the bank down to the surface at `water_z`, gentle enough to walk up and down."""
    rise = GROUND - SWIM_HEIGHT
    pitch = math.atan2(rise, RAMP_LENGTH)  # a positive pitch tilts the +z end down
    thickness = 0.5
    top = (x, (GROUND + SWIM_HEIGHT) / 2, water_z - RAMP_LENGTH / 2)
    up = (0, math.cos(pitch), math.sin(pitch))
    centre = [top[k] - up[k] * thickness / 2 for k in range(3)]
    size = (RAMP_WIDTH, thickness, math.hypot(rise, RAMP_LENGTH))
    return {"name": "Slipway", "position": v(centre), "rotation": [round(math.degrees(pitch), 4), 0, 0], "components": [
        box(v(size), trigger=False), painted((0.55, 0.5, 0.45), v(size))]}
