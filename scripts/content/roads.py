"""The streets' surfaces: each straight run of street a road between two sidewalks, each junction a
crossing over every street that leaves it, and lamp posts along the kerbs."""

from content import streets
from content.kit import painted, v
from content.prefabs import JUNCTION, LAMP_POST, instance
from content.world import GROUND

ROAD = (0.22, 0.22, 0.24)
SIDEWALK = (0.62, 0.6, 0.57)
CROSSING = (0.9, 0.9, 0.86)


def junction_id(j):
    return f"junction{j[0]}_{j[1]}"


def runs():
    """The streets as straight runs, each from junction to junction along one line without a gap:
    (start, end) with start west or south of end."""
    along_x = lambda s: s[0][1] == s[1][1]
    line_order = lambda s: (0, s[0][1], s[0][0]) if along_x(s) else (1, s[0][0], s[0][1])
    out = []
    for a, b in sorted(streets.SEGMENTS, key=line_order):
        if out and out[-1][1] == a and along_x(out[-1]) == along_x((a, b)):
            out[-1] = (out[-1][0], b)
        else:
            out.append((a, b))
    return out


def _run(a, b):
    """A run's sidewalks (the whole width, under) and road (between the kerbs, over); the sidewalks'
    corners and the roads' crossing squares lie where runs meet."""
    (ax, az), (bx, bz) = a, b
    along_x = az == bz
    length = abs(bx - ax) + abs(bz - az)
    road, walk = length + 2 * streets.ROAD_HALF, length + 2 * streets.CORRIDOR_HALF
    shape = lambda long, wide: (long, 0, wide) if along_x else (wide, 0, long)
    return {"name": f"Street {ax},{az} - {bx},{bz}", "position": v(((ax + bx) / 2, GROUND + 0.01, (az + bz) / 2)),
            "components": [painted(SIDEWALK, shape(walk, 2 * streets.CORRIDOR_HALF), "plane", material="sidewalk")],
            "children": [{"name": "Road", "position": [0, 0.01 if along_x else 0.015, 0], "components": [
                painted(ROAD, shape(road, 2 * streets.ROAD_HALF), "plane", material="road")]}]}


ARMS = {"North": (0, 1), "East": (1, 0), "South": (0, -1), "West": (-1, 0)}


def junction_template():
    """A junction: the traffic's node, and a crossing over each street that leaves it (an instance
    switches off those with no street)."""
    half, cw = streets.ROAD_HALF, streets.CROSSING_WIDTH
    at = half + cw / 2
    crossing = lambda name, dx, dz: {"name": f"Crossing{name}", "position": v((dx * at, 0.03, dz * at)), "components": [
        painted(CROSSING, (cw, 0, 2 * half) if dx else (2 * half, 0, cw), "plane", material="crossing")]}
    return {"name": "Junction", "components": [{"class": "TrafficJunction"}],
            "children": [crossing(name, dx, dz) for name, (dx, dz) in ARMS.items()]}


def _junction(j):
    """A junction linked to those east and north of it."""
    arms = streets.arms(j)
    o = instance(JUNCTION, f"Junction {j[0]},{j[1]}", (j[0], GROUND, j[1]), oid=junction_id(j))
    onward = [junction_id(b) for a, b in streets.SEGMENTS if a == j]
    if onward:
        o["components"] = [{"class": "TrafficJunction", "streets": onward}]
    missing = [{"name": f"Crossing{name}", "active": False} for name, d in ARMS.items() if d not in arms]
    if missing:
        o["children"] = missing
    return o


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
    return [_run(a, b) for a, b in runs()] + [_junction(j) for j in streets.JUNCTIONS]
