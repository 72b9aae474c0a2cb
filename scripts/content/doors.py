"""The doors between the city and the home and side areas: walking into one records where the player
comes back out, then takes it through."""

from content.kit import call, v
from content.rooms import WALLS, doorway


def store_place(level, spawn, heading):
    """The position store's operations that bring the player back at `spawn` facing `heading` (degrees
    of yaw) after `level`; the city turns a stored heading round when it restores it."""
    return [call(None, "SaveSystem", "setLevel", level), call(None, "SaveSystem", "setPos", v(spawn)),
            call(None, "SaveSystem", "setRot", (heading + 180) % 360), call(None, "SaveSystem", "setSaved", True),
            call(None, "SaveSystem", "Save")]


def walk_in(obj, load, level, spawn, heading):
    """Makes `obj` a door the player walks into (its local +z towards the player): its trigger records the
    way back, `load` (a LoadScene or LoadCity component) takes the player through. On the walls' layer, so
    the camera stays in front of it."""
    return dict(obj, layer=WALLS, components=doorway() + [
        {"class": "TriggerBindings", "tag": "Target", "on_enter": store_place(level, spawn, heading)}, load]
        + obj.get("components", []))
