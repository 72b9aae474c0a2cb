"""The loading screens: "ToCity" and the loading bars."""

from content.actors import progress_hud
from content.kit import ui


def loading(name, next_scene):
    return progress_hud() + [{"name": "Loading", "components": [{"class": "Canvas"}, {"class": "scene2", "levelName": next_scene},
                                               {"class": "LoadingAD"}],
             "children": [ui("Label", text="Loading...")]},
            {"name": "Main Camera", "tag": "MainCamera", "components": [{"class": "Camera"}]}]


def bars():
    skin = {"class": "GuiSkin", "id": "skin"}
    return {
        "LoadingBars/scene1": [{"name": "Bar", "components": [skin, {"class": "scene1", "skin": "skin"}]}],
        "LoadingBars/scene2": [{"name": "Bar", "components": [{"class": "scene2", "levelName": "ToMenu"}]}],
        "LoadingBars/scene3": [{"name": "Bar", "components": [skin, {"class": "scene3", "skin": "skin"}]}],
    }
