"""The garden and the harbour."""

from content.actors import orbit_camera, player, progress_hud, services
from content.kit import ambience, box, hud_canvas, painted, solid_box, thumb_controls
from content.pause import area_pause
from content.prefabs import BENCH, TREE, instance
from content.rooms import WALLS, enclosure, exit_door
from content.world import GROUND, HARBOUR

SIDE_AREA = (-25, -12, 25, 28)  # x0, z0, x1, z1: the hedge round a side area, the exit in its south side


def side_area(level):
    """A side area: the player, progress counters and the way back to the city."""
    return progress_hud() + [
        services(), player((0, GROUND, 0)), *orbit_camera(),
        {"id": "effect", "name": "Fade", "active": False},
        {"name": "Floor", "position": [0, GROUND - 0.5, 0], "components": [
            box((60, 1, 60), trigger=False), painted((0.4, 0.62, 0.3), (60, 1, 60), material="grass")]},
        exit_door("Exit", (0, GROUND, SIDE_AREA[1])),
        hud_canvas("TouchHud", thumb_controls(), "touchHud"), ambience("garden"),
    ] + area_pause("touchHud") + enclosure("Hedge", SIDE_AREA, GROUND, 2.5, (SIDE_AREA[1], 0, 3), (0.2, 0.42, 0.2), "grass") + (
        garden_view() + garden_plants() if level == "ToGarden" else [])


def garden_plants():
    """Trees along the hedges, flower beds and benches round a paved middle, the way from the exit to it
    kept clear."""
    x0, z0, x1, z1 = SIDE_AREA
    trees = [instance(TREE, f"Tree{k + 1}", (x, GROUND, z))
             for k, (x, z) in enumerate([(x0 + 3, z) for z in (0, 9, 18)] + [(x1 - 3, z) for z in (0, 9, 18)]
                                        + [(x, z1 - 3) for x in (-14, 14)])]
    beds = [{"name": f"FlowerBed{k + 1}", "position": [x, GROUND + 0.1, 14], "components": [
        painted(colour, (5, 0.2, 3))]} for k, (x, colour) in enumerate([(-9, (0.85, 0.3, 0.45)), (9, (0.95, 0.8, 0.25))])]
    benches = [instance(BENCH, f"Bench{k + 1}", (x, GROUND, 20), rotation=(0, 180, 0)) for k, x in enumerate((-5, 5))]
    paving = {"name": "Paving", "position": [0, GROUND + 0.02, 14], "components": [
        painted((0.8, 0.78, 0.72), (8, 0.04, 10), material="sidewalk")]}
    return trees + beds + benches + [paving]


def garden_view():
    """The garden's look-around camera: the second orbit camera, off until the player picks it."""
    return [{"name": "GardenView", "position": [0, GROUND + 3, -4], "components": [
        {"class": "Camera", "enabled": False}, {"class": "PlayerCamera2", "target": "player", "lineOfSightMask": [0, WALLS],
                                                "enabled": False}]}]


def harbour():
    """The pier out over the harbour's water, railed along its sides and its end."""
    rail = lambda name, x, z, w, d: {"name": name, "position": [x, 0, z], "components": [
        solid_box((w, 1.1, d)),
        painted((0.35, 0.36, 0.4), (w, 1.1, d), "box", (0, 0.55, 0), material="metal")]}
    return [{"name": "Harbour", "position": list(HARBOUR), "children": [
        {"name": "Pier", "position": [0, -0.5, 0], "components": [
            box((20, 1, 40), trigger=False), painted((0.55, 0.42, 0.3), (20, 1.06, 40), "box", material="wood")]},
        rail("RailWest", -9.9, 0, 0.2, 40), rail("RailEast", 9.9, 0, 0.2, 40), rail("RailEnd", 0, 19.9, 20, 0.2)]}]
