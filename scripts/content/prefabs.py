"""Templates the city places many times: a building, a lamp post, a tree, a bench. A scene names
one with instance(), which gives the placement and the fields that differ."""

from content.kit import box, model, painted, solid_box, v


BUILDING = "City/Building"
LAMP_POST = "City/LampPost"
TREE = "City/Tree"
BENCH = "City/Bench"
JUNCTION = "City/Junction"

# The facades of the city's buildings, a template each: a unit box scaled by the instance, its facade,
# a roof a little over its top, and a collider.
FACADES = {"Sand": (0.78, 0.72, 0.62), "Brick": (0.69, 0.52, 0.42), "Chalk": (0.82, 0.8, 0.74),
           "Slate": (0.55, 0.58, 0.62), "Ochre": (0.72, 0.64, 0.5), "Rust": (0.6, 0.45, 0.4),
           "Cream": (0.85, 0.76, 0.6), "Moss": (0.5, 0.55, 0.5), "Lilac": (0.74, 0.66, 0.7), "Steel": (0.64, 0.68, 0.72)}


def building_template(colour):
    return {"name": "Building", "components": [
        solid_box((1, 1, 1)),
        painted(colour, (1, 1, 1), "box", (0, 0.5, 0), material="facade"),
        painted((0.3, 0.3, 0.32), (1.01, 0.01, 1.01), "box", (0, 1.005, 0), material="roof")]}


def building(facade):
    return f"City/Buildings/{facade}"


TEMPLATES = {
    BUILDING: building_template(FACADES["Sand"]),  # the landmarks' buildings, their colours their own
    **{building(name): building_template(colour) for name, colour in FACADES.items()},
    # a car running into it knocks it over (its trigger); put back once nobody sees it
    LAMP_POST: {"name": "LampPost", "components": [
        box((0.6, 4, 0.6), center=(0, 2, 0)), model("lamp_post", (0.25, 0.25, 0.28), (0.4, 6, 0.4), (0, 3, 0)), {"class": "AddRig"}]},
    TREE: {"name": "Tree", "components": [
        solid_box((0.8, 4, 0.8)),
        model("tree", (0.25, 0.55, 0.25), (4, 8, 4), (0, 4, 0))]},
    BENCH: {"name": "Bench", "components": [
        solid_box((2, 1, 0.8)),
        dict(model("bench", (0.55, 0.4, 0.25), (2, 1, 0.8), (0, 0.5, 0)), material="wood")]},
}


def instance(path, name, position, rotation=None, scale=None, components=None, oid=None):
    """One placed copy of a template: its own name and place, and the component fields that differ
    (each override names a class of the template; a class the template lacks is added)."""
    o = {"template": path, "name": name}
    if oid:
        o["id"] = oid
    o["position"] = v(position)
    if rotation:
        o["rotation"] = [0, rotation, 0] if isinstance(rotation, (int, float)) else list(rotation)
    if scale:
        o["scale"] = v(scale)
    if components:
        o["components"] = components
    return o
