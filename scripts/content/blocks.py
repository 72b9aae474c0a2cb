"""The city's buildings: every block that is not a landmark filled edge to edge with buildings of
varied footprints and heights, so that the streets are the way through."""

import random

from content import streets
from content.prefabs import FACADES, building as facade_template, instance
from content.world import GROUND


DOWNTOWN = (480, 420)  # the tallest buildings stand near here
LOT_SIDE = (14, 40)  # lots are split until no side is longer than the second figure


def split(rect, rng, longest=LOT_SIDE[1]):
    """Cuts a rect at random across its longer side until every piece fits `longest`."""
    x0, z0, x1, z1 = rect
    w, d = x1 - x0, z1 - z0
    if w <= longest and d <= longest:
        return [rect]
    t = 0.35 + 0.3 * rng.random()
    if w >= d:
        cut = round(x0 + w * t, 2)
        return split((x0, z0, cut, z1), rng, longest) + split((cut, z0, x1, z1), rng, longest)
    cut = round(z0 + d * t, 2)
    return split((x0, z0, x1, cut), rng, longest) + split((x0, cut, x1, z1), rng, longest)


def around(block, reserved):
    """The parts of a block left around a reserved rect: the full-depth strips to its west and east,
    then the pieces south and north of it."""
    x0, z0, x1, z1 = block
    rx0, rz0, rx1, rz1 = reserved
    parts = [(x0, z0, rx0, z1), (rx1, z0, x1, z1), (rx0, z0, rx1, rz0), (rx0, rz1, rx1, z1)]
    return [p for p in parts if p[2] - p[0] > 0.01 and p[3] - p[1] > 0.01]


def height(cx, cz, rng):
    near = max(0.0, 1 - ((cx - DOWNTOWN[0]) ** 2 + (cz - DOWNTOWN[1]) ** 2) ** 0.5 / 420)
    return round(7 + 8 * rng.random() + 45 * near * near * rng.random(), 1)


def building(name, lot, block, rng):
    """A building on a lot, set back a little from the streets its block faces, never from its
    neighbours, so that no gap opens between two of them."""
    x0, z0, x1, z1 = lot
    setback = round(1.5 * rng.random(), 2)
    if x0 == block[0]:
        x0 += setback
    if x1 == block[2]:
        x1 -= setback
    if z0 == block[1]:
        z0 += setback
    if z1 == block[3]:
        z1 -= setback
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    h = height(cx, cz, rng)
    facade = list(FACADES)[int(rng.random() * len(FACADES))]
    return instance(facade_template(facade), name, (cx, GROUND, cz), scale=(x1 - x0, h, z1 - z0))


def fill(name, block, rng, reserved=None, longest=LOT_SIDE[1]):
    """A block's buildings, children of one object named after the block."""
    parts = around(block, reserved) if reserved else [block]
    lots = [lot for part in parts for lot in split(part, rng, longest)]
    return {"name": name, "children": [building(f"Building{k + 1}", lot, block, rng) for k, lot in enumerate(lots)]}


def buildings(landmarks):
    """Every block's buildings. `landmarks` maps a block's name to the rect a landmark keeps in it,
    or to None when the landmark takes the whole block."""
    rng = random.Random(19)
    out = []
    for name, rect in streets.blocks():
        if name in landmarks and landmarks[name] is None:
            continue
        out.append(fill(f"Block {name}", rect, rng, landmarks.get(name)))
    for k, strip in enumerate(streets.edge_strips()):
        out.append(fill(f"Edge {k + 1}", strip, rng, longest=60))
    return out
