"""The first play's hints: how to move, look round and start a mission, each once, in the words of the
controls in the player's hands."""

from content.kit import FILL, centred, place, ui

HINT = place((0.5, 0), (0.5, 0), (-340, 192), (340, 236))  # low in the middle, over the offers and mission panels

WORDS = {
    "move_keys": "Walk with W A S D or the arrow keys",
    "move_touch": "Walk: put a thumb on the lower left and slide it",
    "look_keys": "Look round: drag with the right mouse button held",
    "look_touch": "Look round: drag a finger on the right of the screen",
    "mission_keys": "Follow the green arrow to a yellow pad, then click Start",
    "mission_touch": "Follow the green arrow to a yellow pad, then tap Start",
}


def hints():
    """The component (on an object of its own) and its panel, which goes with the play panels so that a pause
    hides it. Neither the panel nor its words take a finger from the move stick under them."""
    obj = {"name": "Hints", "components": [dict({"class": "FirstPlayHints", "player": "player", "view": "camera",
                                                 "panel": "hintPanel", "text": "hintText"}, **WORDS)]}
    panel = ui("Hint", "hintPanel", active=False, at=HINT, comps=[
        {"class": "Image", "color": [0.05, 0.08, 0.14, 0.85], "raycast_target": False}], children=[
        ui("Words", at=FILL, comps=[dict(centred("", 21), id="hintText", color=[1, 0.95, 0.7, 1], raycast_target=False)])])
    return obj, panel
