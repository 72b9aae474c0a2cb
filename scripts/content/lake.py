"""The lake: water that turns a walker into a swimmer, and the low camera over it."""

from content.kit import box
from content.world import LAKE, SWIM_HEIGHT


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
