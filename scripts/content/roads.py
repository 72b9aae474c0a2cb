"""The streets' surfaces: each piece of street a road between two sidewalks, each junction its square of
road with a crossing over every street that leaves it, and lamp posts along the kerbs."""

from content import streets
from content.kit import painted, v
from content.prefabs import LAMP_POST, instance
from content.world import GROUND

ROAD = (0.22, 0.22, 0.24)
SIDEWALK = (0.62, 0.6, 0.57)
CROSSING = (0.9, 0.9, 0.86)


def junction_id(j):
    return f"junction{j[0]}_{j[1]}"


def _piece(a, b):
    (ax, az), (bx, bz) = a, b
    along_x = az == bz
    length = abs(bx - ax) + abs(bz - az)
    road, walk = length - 2 * streets.ROAD_HALF, length + 2 * streets.CORRIDOR_HALF
    width = 2 * streets.CORRIDOR_HALF
    sizes = ((road, 2 * streets.ROAD_HALF), (walk, width)) if along_x else ((2 * streets.ROAD_HALF, road), (width, walk))
    return {"name": f"Street {ax},{az} - {bx},{bz}", "position": v(((ax + bx) / 2, GROUND + 0.01, (az + bz) / 2)),
            "components": [painted(SIDEWALK, (sizes[1][0], 0, sizes[1][1]), "plane", material="sidewalk")],
            "children": [{"name": "Road", "position": [0, 0.01, 0], "components": [
                painted(ROAD, (sizes[0][0], 0, sizes[0][1]), "plane", material="road")]}]}


def _junction(j):
    """A junction: the traffic's node, linked to the junctions east and north of it; its road and crossings."""
    half, cw = streets.ROAD_HALF, streets.CROSSING_WIDTH
    crossings = []
    for dx, dz in streets.arms(j):
        at = half + cw / 2
        size = (cw, 0, 2 * half) if dx else (2 * half, 0, cw)
        crossings.append({"name": "Crossing", "position": v((dx * at, 0.03, dz * at)), "components": [
            painted(CROSSING, size, "plane")]})
    onward = [junction_id(b) for a, b in streets.SEGMENTS if a == j]
    node = {"class": "TrafficJunction", "id": junction_id(j)}
    if onward:
        node["streets"] = onward
    return {"name": f"Junction {j[0]},{j[1]}", "position": v((j[0], GROUND, j[1])), "components": [node],
            "children": [{"name": "Road", "position": [0, 0.02, 0], "components": [
                painted(ROAD, (2 * half, 0, 2 * half), "plane", material="road")]}] + crossings}


LAMP_KERB = streets.ROAD_HALF + 0.8  # lamp posts stand this far from the centre line, on the sidewalk


def lamp_posts():
    """One lamp post a piece of street, halfway along, on sides that alternate."""
    out = []
    for k, (a, b) in enumerate(streets.SEGMENTS):
        side = 1 if k % 2 else -1
        mx, mz = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        p = (mx, mz + side * LAMP_KERB) if a[1] == b[1] else (mx + side * LAMP_KERB, mz)
        out.append(instance(LAMP_POST, f"LampPost{k + 1}", (p[0], GROUND, p[1])))
    return out


def roads():
    return ([_piece(a, b) for a, b in streets.SEGMENTS] + [_junction(j) for j in streets.JUNCTIONS])
