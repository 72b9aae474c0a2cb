"""The places a player steers by, each in its block: the home, the gym, the stables and the garden at
their doors, the square, the park, the lake's park, the harbour, the heliport, the parking lot and the
building site."""

from content import streets
from content.kit import model, painted, solid_box, v
from content.prefabs import BENCH, BUILDING, TREE, instance
from content.rooms import WALLS
from content.world import DOORS, GROUND, HARBOUR

# Blocks a landmark takes: the rect it keeps (the rest is built up), or None for the whole block.
HOME_LOT = (326.33, 171, 347, 197)
GYM_LOT = (369, 296, 424, 360)
STABLES_LOT = (271, 495, 321, 527)
GARDEN_LOT = (637, 411, 700, 473)
LANDMARK_BLOCKS = {
    "cell_2_1": HOME_LOT, "gym": GYM_LOT, "cell_2_5": STABLES_LOT, "cell_6_4": GARDEN_LOT,
    "square": None, "park": None, "lake_park": None, "harbour": None,
    "cell_1_1": None,  # the parking lot
    "cell_0_2": None,  # the building site
    "cell_5_2": None,  # the heliport
}

SQUARE = streets.district_rect("square")
PARK = streets.district_rect("park")
HARBOUR_BLOCK = streets.district_rect("harbour")
PARKING = streets.cell_rect(1, 1)
BUILDING_SITE = streets.cell_rect(0, 2)
HELIPORT = streets.cell_rect(5, 2)

QUAY = 310  # the harbour's edge: its plaza south of it, the water north
PIER = (HARBOUR[0] - 10, QUAY, HARBOUR[0] + 10, HARBOUR[2] + 20)  # the pier the harbour scene brings


def centre(rect):
    return ((rect[0] + rect[2]) / 2, (rect[1] + rect[3]) / 2)


def surface(name, rect, material, colour, lift=0.01):
    """Flat ground of a material over a rect, drawn just above the grass."""
    cx, cz = centre(rect)
    return {"name": name, "position": v((cx, GROUND + lift, cz)), "components": [
        painted(colour, (rect[2] - rect[0], 0, rect[3] - rect[1]), "plane", material=material)]}


def wall(name, rect, height, material, colour):
    """A solid straight piece (fence, hedge, railing) over a rect on the ground."""
    cx, cz = centre(rect)
    size = (rect[2] - rect[0], height, rect[3] - rect[1])
    return {"name": name, "position": v((cx, GROUND, cz)), "components": [
        solid_box(size),
        painted(colour, size, "box", (0, height / 2, 0), material=material)]}


def barrier(name, rect, height=2):
    """Invisible: keeps walkers and drivers off water."""
    cx, cz = centre(rect)
    return {"name": name, "position": v((cx, GROUND, cz)), "components": [
        solid_box((rect[2] - rect[0], height, rect[3] - rect[1]))]}


def special_building(name, rect, height, facade, roof, material="facade"):
    cx, cz = centre(rect)
    return instance(BUILDING, name, (cx, GROUND, cz), scale=(rect[2] - rect[0], height, rect[3] - rect[1]),
                    components=[{"class": "Renderer", "color": list(facade) + [1], "material": material},
                                {"class": "Renderer", "color": list(roof) + [1]}])


def sign(name, position, heading, colour):
    """A sign over a door, solid on the walls' layer so that a camera keeps out of it."""
    return {"name": name, "layer": WALLS, "position": v(position), "rotation": [0, heading, 0], "components": [
        solid_box((4, 1.2, 0.3)), model("sign", colour, (4, 1.2, 0.3), (0, 0.6, 0))]}


def home():
    (x, y, z), heading = DOORS["ToHome"]
    return [special_building("Home", (HOME_LOT[0], z, HOME_LOT[2], HOME_LOT[3]), 9, (0.95, 0.86, 0.62), (0.62, 0.2, 0.15)),
            sign("HomeSign", (x, y + 3.6, z - 0.2), heading, (0.9, 0.3, 0.2)),
            surface("HomePath", (x - 1.5, HOME_LOT[1], x + 1.5, z), "sidewalk", (0.7, 0.62, 0.5), 0.02)]


def gym():
    (x, y, z), heading = DOORS["ToGym"]
    hall = (x, GYM_LOT[1], GYM_LOT[2], GYM_LOT[3])
    return [special_building("Gym", hall, 14, (0.3, 0.42, 0.62), (0.5, 0.52, 0.55)),
            {"name": "GymWindows", "position": v((x - 0.1, y, z)), "components": [
                painted((0.55, 0.75, 0.9), (0.2, 8, 44), "box", (0, 5, 0), material="glass")]},
            sign("GymSign", (x - 0.3, y + 4.2, z), heading, (0.2, 0.6, 0.9))]


def stables():
    (x, y, z), heading = DOORS["ToHorse"]
    barn = (STABLES_LOT[0], z, STABLES_LOT[0] + 26, STABLES_LOT[3])
    paddock = (barn[2], z, STABLES_LOT[2], STABLES_LOT[3])
    px, pz = centre(paddock)
    return [special_building("Stables", barn, 8, (0.62, 0.22, 0.16), (0.35, 0.25, 0.18), material="wood"),
            sign("StablesSign", (x, y + 4, z - 0.2), heading, (0.85, 0.7, 0.3)),
            surface("Paddock", paddock, "grass", (0.55, 0.6, 0.3), 0.02),
            wall("PaddockFence", (paddock[0], z, paddock[2], z + 0.3), 1.4, "wood", (0.55, 0.4, 0.25)),
            {"name": "PaddockHorse", "position": v((px, GROUND, pz)), "rotation": [0, 60, 0], "components": [
                model("horse", (0.45, 0.3, 0.2), (1, 2, 2.6), (0, 1, 0))]}]


def garden():
    (x, y, z), heading = DOORS["ToGarden"]
    x0, z0, x1, z1 = GARDEN_LOT
    hedge = lambda name, rect: wall(name, rect, 2.5, "grass", (0.18, 0.4, 0.2))
    inside = (x + 1, z0 + 1, x1, z1 - 1)
    trees = [instance(TREE, f"GardenTree{k + 1}", (x + 1 + dx, GROUND, z0 + 1 + dz),
                      components=[{"class": f"rRotate_V{k % 3 + 1}_Trees"}])
             for k, (dx, dz) in enumerate([(12, 10), (40, 14), (25, 30), (50, 45), (10, 50)])]
    return [hedge("GardenHedgeWest", (x, z0, x + 1, z1)), hedge("GardenHedgeSouth", (x + 1, z0, x1, z0 + 1)),
            hedge("GardenHedgeNorth", (x + 1, z1 - 1, x1, z1)),
            surface("GardenLawn", inside, "grass", (0.35, 0.65, 0.3), 0.02),
            sign("GardenSign", (x - 0.3, y + 3.2, z + 3), heading, (0.4, 0.8, 0.4))] + trees


def square_ground():
    """The paved square; its clock, goal, benches and trees are the square module's."""
    return [surface("SquarePaving", SQUARE, "sidewalk", (0.78, 0.74, 0.66))]


PARK_TREES = [(470, 420), (490, 462), (512, 418), (560, 465), (585, 420), (606, 462), (470, 462), (606, 420),
              (520, 462), (575, 440)]
FOUNTAIN = (538, GROUND, 442)


def park():
    cx, cz = centre(PARK)
    benches = [instance(BENCH, f"ParkBench{k + 1}", (FOUNTAIN[0] + dx, GROUND, FOUNTAIN[2] + dz), rotation=r)
               for k, (dx, dz, r) in enumerate([(0, 8, 180), (0, -8, 0), (10, 0, 270), (-10, 0, 90)])]
    return [surface("ParkLawn", PARK, "grass", (0.32, 0.62, 0.3)),
            surface("ParkPathEastWest", (PARK[0], cz - 2, PARK[2], cz + 2), "sidewalk", (0.75, 0.68, 0.55), 0.02),
            surface("ParkPathNorthSouth", (cx - 2, PARK[1], cx + 2, PARK[3]), "sidewalk", (0.75, 0.68, 0.55), 0.02)] + benches


LAKE_TREES = [(650, 120), (655, 200), (670, 218), (745, 125), (750, 175), (690, 120), (725, 215), (660, 160)]


def lake_park():
    """Trees round the lake; its water and banks are the lake's own, the grass the ground's."""
    return [instance(TREE, f"LakeTree{k + 1}", (tx, GROUND, tz), components=[{"class": f"rRotate_V{k % 3 + 1}_Trees"}])
            for k, (tx, tz) in enumerate(LAKE_TREES)]


def harbour():
    """The harbour's plaza and water: barriers keep walkers off the water but leave the pier's way open."""
    x0, z0, x1, z1 = HARBOUR_BLOCK
    p0, _, p1, p_end = PIER
    railing = lambda name, rect: wall(name, rect, 1.1, "metal", (0.35, 0.36, 0.4))
    return [surface("HarbourPlaza", (x0, z0, x1, QUAY), "wood", (0.6, 0.5, 0.38)),
            surface("HarbourWater", (x0, QUAY, x1, z1), "water", (0.16, 0.38, 0.6)),
            barrier("WaterWest", (x0, QUAY, p0, z1)), barrier("WaterEast", (p1, QUAY, x1, z1)),
            barrier("WaterBeyondPier", (p0, p_end, p1, z1)),
            railing("QuayRailingWest", (x0, QUAY - 0.2, p0, QUAY)), railing("QuayRailingEast", (p1, QUAY - 0.2, x1, QUAY)),
            wall("Container1", (310, 256, 322, 260.5), 2.6, "metal", (0.75, 0.3, 0.2)),
            wall("Container2", (310, 261, 322, 265.5), 2.6, "metal", (0.2, 0.45, 0.7))]


PARKING_GATE = (PARKING[2], GROUND, 200)


def parking_lot():
    """Open to the sidewalks round it; the gate stands at its way onto the street to the east."""
    # lifted clear of the grass: 0.01 over it, the browser's coarser depth buffer let the grass show through
    return [surface("ParkingLot", PARKING, "road", (0.3, 0.3, 0.32), lift=0.05)]


DANGER = (140, GROUND, 280)  # the pit of the building site: walking in is fatal


def building_site():
    dx, _, dz = DANGER
    return [surface("SiteGround", BUILDING_SITE, "plain", (0.55, 0.45, 0.33)),
            surface("SitePit", (dx - 5, dz - 5, dx + 5, dz + 5), "plain", (0.2, 0.16, 0.12), 0.02)]


def heliport_ground(pad):
    return [surface("Heliport", HELIPORT, "sidewalk", (0.6, 0.6, 0.6)),
            surface("Helipad", (pad[0] - 7, pad[2] - 7, pad[0] + 7, pad[2] + 7), "metal", (0.85, 0.7, 0.2), 0.02)]


def landmarks(helipad):
    return (home() + gym() + stables() + garden() + square_ground() + park() + lake_park() + harbour()
            + parking_lot() + building_site() + heliport_ground(helipad))
