"""The city's maps: a small one in a corner of the HUD that follows the player, with the mission start
zones, the running mission's way to its reward zone and the next checkpoint, and the helicopter's map of
the whole city with its landing stations."""

from content import streets
from content.kit import button, call, place, ui
from content.missions import MISSIONS
from content.vehicles import HELI_STATIONS, shop_point_ids

MINIMAP_RADIUS = 90  # world units from the player to the map's nearer edge
CITY_AREA = tuple(streets.edge_strips()[0][k] for k in (0, 1)), tuple(streets.edge_strips()[1][k] for k in (2, 3))


def minimap():
    return ui("MiniMap", "miniMap", at=place((0, 1), (0, 1), (10, -280), (180, -110)), comps=[
        {"class": "MapView", "player": "player", "follow": True, "radius": MINIMAP_RADIUS,
         "places": [f"start{n}" for n in MISSIONS], "shops": shop_point_ids(), "target_tag": "checkpoint",
         "routes": [f"mapRoute{n}" for n in MISSIONS]}])


def heli_map():
    """Shown while the helicopter's map is open, with the button that closes it and gives the flight controls
    back."""
    (x0, z0), (x1, z1) = CITY_AREA
    return ui("HeliMap", "heliMap", active=False, at=place((0.5, 0.5), (0.5, 0.5), (-260, -230), (260, 250)), comps=[
        {"class": "MapView", "player": "player", "follow": False, "area_min": [x0, z0], "area_max": [x1, z1],
         "places": [f"heliStation{k + 1}" for k in range(len(HELI_STATIONS))], "shops": shop_point_ids(), "target_tag": "",
         "place_color": [0.3, 0.75, 1, 1]}], children=[
            ui("Title", text="The city", at=place((0, 1), (1, 1), (8, -28), (-8, -4))),
            button("CloseMap", [call("cabin", "Heli", "MapClose"), call("heliMap", "MapView", "hide")], "Close the map",
                   at=place((0.5, 0), (0.5, 0), (-90, 10), (90, 46)))])
