"""Walls round the home and the side areas, open for the doorway the player leaves by."""

from content.kit import box, painted, solid_box, v

# The layer of walls and buildings: the orbit camera keeps in front of what is on it.
WALLS = 8

WALL_THICKNESS = 0.4


def wall(name, x0, x1, z0, z1, floor, height, colour, material):
    size = (x1 - x0, height, z1 - z0)
    centre = ((x0 + x1) / 2, floor, (z0 + z1) / 2)
    return {"name": name, "layer": WALLS, "position": v(centre), "components": [
        solid_box(v(size)), painted(colour, v(size), center=(0, height / 2, 0),
                                                                         material=material)]}


def enclosure(name, area, floor, height, doorway, colour, material="plain"):
    """Four walls round `area` = (x0, z0, x1, z1) standing on `floor`, the one at z = doorway[0] open
    for a doorway `doorway[2]` wide around x = doorway[1]."""
    x0, z0, x1, z1 = area
    door_z, door_x, door_width = doorway
    t = WALL_THICKNESS / 2
    walls = [wall(f"{name}West", x0 - t, x0 + t, z0, z1, floor, height, colour, material),
             wall(f"{name}East", x1 - t, x1 + t, z0, z1, floor, height, colour, material)]
    for side, z in (("South", z0), ("North", z1)):
        if z != door_z:
            walls.append(wall(f"{name}{side}", x0, x1, z - t, z + t, floor, height, colour, material))
            continue
        walls += [wall(f"{name}{side}Left", x0, door_x - door_width / 2, z - t, z + t, floor, height, colour, material),
                  wall(f"{name}{side}Right", door_x + door_width / 2, x1, z - t, z + t, floor, height, colour, material)]
    return walls


def doorway():
    """What a door the player walks into is made of (its local +z towards the player): the trigger it walks
    into, and a solid face just in front of the door's panel, which stops the player a step in and keeps
    the camera on the player's side of the panel."""
    return [box((3, 3, 1), center=(0, 1.5, 0)), box((3, 3, 0.2), trigger=False, center=(0, 1.5, 0.2))]


DOOR_PANEL = (3, 3, 0.3)  # the door's look, behind the solid face


def exit_door(name, position):
    """The way out to the city in a south wall: a door that the player walks into, on the walls' layer."""
    return {"name": name, "layer": WALLS, "position": v(position), "components": doorway() + [
        painted((0.5, 0.3, 0.15), DOOR_PANEL, center=(0, 1.5, 0), material="wood"),
        {"class": "LoadCity", "player": "target", "effect": "effect"}]}
