"""The lake: a basin of water below the banks that turns a walker into a swimmer, and the camera over it."""

from content.kit import box, painted
from content.world import GROUND, LAKE, LAKE_SIZE, SWIM_HEIGHT, WATER_CAMERA_HEIGHT, WATER_SURFACE


def lake():
    """The lake: its water holds a swimmer at the surface; a camera over the water follows the player."""
    x, y, z = LAKE
    bank = GROUND - WATER_SURFACE + 0.5  # the stone edge, from under the water up to the ground
    edges = [((0, 0, LAKE_SIZE / 2), (LAKE_SIZE, bank, 0.4)), ((0, 0, -LAKE_SIZE / 2), (LAKE_SIZE, bank, 0.4)),
             ((LAKE_SIZE / 2, 0, 0), (0.4, bank, LAKE_SIZE)), ((-LAKE_SIZE / 2, 0, 0), (0.4, bank, LAKE_SIZE))]
    return [
        # from below the swimmer's body up over the bank, so that a player walking in is caught
        {"name": "Lake", "position": [x, SWIM_HEIGHT - 0.2, z], "components": [
            box((LAKE_SIZE, 7, LAKE_SIZE)), {"class": "SwimmingAnimator", "General": "walking", "Swimming": "swimming",
                                             "Player": "player", "Jump_button": "jumpButton", "Main_camera": "cityFollow"}],
         "children": [{"name": "Water", "position": [0, WATER_SURFACE - SWIM_HEIGHT + 0.2, 0], "components": [
             painted((0.18, 0.42, 0.62), (LAKE_SIZE, 0, LAKE_SIZE), "plane", material="water")]}]
            + [{"name": f"Bank{k + 1}", "position": [dx, GROUND - SWIM_HEIGHT + 0.2 - bank / 2, dz], "components": [
                painted((0.7, 0.68, 0.62), size, material="sidewalk")]} for k, ((dx, _, dz), size) in enumerate(edges)]},
        {"name": "WaterCamera", "position": [x, WATER_CAMERA_HEIGHT, z], "rotation": [70, 0, 0], "components": [
            {"class": "Camera", "enabled": False}, {"class": "watercam", "trans": "player"}]},
    ]


def ground_around_lake(center, size, height, colour):
    """The ground's grass as four planes around the lake's square, open where the water lies below
    (local to a ground object at `center`, its top at `height` above it)."""
    cx, _, cz = center
    lx, _, lz = LAKE
    low_x, high_x, low_z, high_z = cx - size / 2, cx + size / 2, cz - size / 2, cz + size / 2
    hole = (lx - LAKE_SIZE / 2, lx + LAKE_SIZE / 2, lz - LAKE_SIZE / 2, lz + LAKE_SIZE / 2)
    pieces = [(low_x, high_x, low_z, hole[2]), (low_x, high_x, hole[3], high_z),
              (low_x, hole[0], hole[2], hole[3]), (hole[1], high_x, hole[2], hole[3])]
    return [{"name": f"Grass{k + 1}", "position": [(x0 + x1) / 2 - cx, height, (z0 + z1) / 2 - cz], "components": [
        painted(colour, (x1 - x0, 0, z1 - z0), "plane", material="grass")]} for k, (x0, x1, z0, z1) in enumerate(pieces)]
