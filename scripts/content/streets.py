"""The street grid: where the streets run, the blocks between them, and routes along them.

Streets run along x (at the z of a line of Z_STREETS) and along z (at the x of a line of X_STREETS),
each with two lanes a way and a sidewalk on both sides. A district joins grid cells into one larger
block: the street pieces inside it are left out. Junctions are where streets meet.
"""

import heapq

X_STREETS = [100, 180, 260, 358, 450, 540, 626, 770, 900]
Z_STREETS = [100, 160, 240, 320, 400, 484, 560, 640, 720, 800, 900]

LANE_WIDTH = 3.5
LANES = 2  # a way
ROAD_HALF = LANE_WIDTH * LANES  # from the centre line to the kerb
SIDEWALK_WIDTH = 4
CORRIDOR_HALF = ROAD_HALF + SIDEWALK_WIDTH  # from the centre line to the building line
SIDEWALK_MIDDLE = ROAD_HALF + SIDEWALK_WIDTH / 2
DRIVE_OFFSET = LANE_WIDTH * 1.5  # the outer lane's middle, where a route drives
CROSSING_WIDTH = 3  # the zebra just outside a junction, from the kerb line of the crossing street

# Districts: cells (column range, row range, both inclusive) that make one block.
DISTRICTS = {
    "square": ((3, 3), (0, 1)),
    "lake_park": ((6, 6), (0, 1)),
    "harbour": ((2, 2), (2, 3)),
    "gym": ((3, 3), (2, 3)),
    "park": ((4, 5), (4, 4)),
}


def _inside_district(i_range, j_range):
    """Whether a street piece spanning these cells lies inside a district."""
    for (i0, i1), (j0, j1) in DISTRICTS.values():
        if i0 <= i_range[0] and i_range[1] <= i1 and j0 <= j_range[0] and j_range[1] <= j1:
            return True
    return False


def _segments():
    """Street pieces between neighbouring junctions, as ((x, z), (x, z)), west to east or south to north."""
    out = []
    for b, z in enumerate(Z_STREETS):
        for a in range(len(X_STREETS) - 1):
            # a piece along x on line b lies between cell rows b - 1 and b
            if 0 < b < len(Z_STREETS) - 1 and _inside_district((a, a), (b - 1, b)):
                continue
            out.append(((X_STREETS[a], z), (X_STREETS[a + 1], z)))
    for a, x in enumerate(X_STREETS):
        for b in range(len(Z_STREETS) - 1):
            if 0 < a < len(X_STREETS) - 1 and _inside_district((a - 1, a), (b, b)):
                continue
            out.append(((x, Z_STREETS[b]), (x, Z_STREETS[b + 1])))
    return out


SEGMENTS = _segments()


def _junctions():
    found = set()
    for a, b in SEGMENTS:
        found.add(a)
        found.add(b)
    return sorted(found, key=lambda p: (p[1], p[0]))


JUNCTIONS = _junctions()


def arms(junction):
    """The directions (dx, dz) in which streets leave a junction."""
    out = []
    for a, b in SEGMENTS:
        if a == junction:
            out.append(_direction(a, b))
        elif b == junction:
            out.append(_direction(b, a))
    return out


def _direction(a, b):
    dx, dz = b[0] - a[0], b[1] - a[1]
    length = (dx * dx + dz * dz) ** 0.5
    return (round(dx / length), round(dz / length))


def right_of(d):
    """The right-hand side of a direction on the ground (x to the east, z to the north)."""
    return (d[1], -d[0])


def cell_rect(i, j):
    """The block between streets: (x0, z0, x1, z1) inside the building lines."""
    return (X_STREETS[i] + CORRIDOR_HALF, Z_STREETS[j] + CORRIDOR_HALF,
            X_STREETS[i + 1] - CORRIDOR_HALF, Z_STREETS[j + 1] - CORRIDOR_HALF)


def district_rect(name):
    (i0, i1), (j0, j1) = DISTRICTS[name]
    return (X_STREETS[i0] + CORRIDOR_HALF, Z_STREETS[j0] + CORRIDOR_HALF,
            X_STREETS[i1 + 1] - CORRIDOR_HALF, Z_STREETS[j1 + 1] - CORRIDOR_HALF)


def cell_name(i, j):
    return f"cell_{i}_{j}"


def blocks():
    """Every block: (name, rect), a district by its name, any other cell by cell_name()."""
    out = [(name, district_rect(name)) for name in DISTRICTS]
    for i in range(len(X_STREETS) - 1):
        for j in range(len(Z_STREETS) - 1):
            if not any(i0 <= i <= i1 and j0 <= j <= j1 for (i0, i1), (j0, j1) in DISTRICTS.values()):
                out.append((cell_name(i, j), cell_rect(i, j)))
    return out


EDGE_DEPTH = 36  # the row of buildings outside the outer streets that closes the city


def edge_strips():
    """The rows of buildings outside the outer streets, (x0, z0, x1, z1), corners in the south and north rows."""
    x0, x1 = X_STREETS[0] - CORRIDOR_HALF, X_STREETS[-1] + CORRIDOR_HALF
    z0, z1 = Z_STREETS[0] - CORRIDOR_HALF, Z_STREETS[-1] + CORRIDOR_HALF
    d = EDGE_DEPTH
    return [(x0 - d, z0 - d, x1 + d, z0), (x0 - d, z1, x1 + d, z1 + d), (x0 - d, z0, x0, z1), (x1, z0, x1 + d, z1)]


def corridor_rects():
    """The ground that streets take, road and sidewalks, as rects: each piece and each junction."""
    c = CORRIDOR_HALF
    out = []
    for (ax, az), (bx, bz) in SEGMENTS:
        out.append((min(ax, bx) - c, min(az, bz) - c, max(ax, bx) + c, max(az, bz) + c))
    return out


def _length(a, b):
    return ((a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2) ** 0.5


def _project(p, a, b):
    """The point of the centre line a-b nearest p, and how far p lies from it."""
    dx, dz = b[0] - a[0], b[1] - a[1]
    t = ((p[0] - a[0]) * dx + (p[1] - a[1]) * dz) / (dx * dx + dz * dz)
    t = min(1.0, max(0.0, t))
    q = (a[0] + t * dx, a[1] + t * dz)
    return q, _length(p, q)


def _nearest_segment(p):
    return min(SEGMENTS, key=lambda s: _project(p, *s)[1])


def _graph():
    g = {j: [] for j in JUNCTIONS}
    for a, b in SEGMENTS:
        g[a].append(b)
        g[b].append(a)
    return g


def _shortest(graph, start, goals):
    """Dijkstra from start to the nearest of goals (a dict node -> extra cost); the node path."""
    best = {start: 0.0}
    came = {}
    queue = [(0.0, start)]
    done = None
    while queue:
        cost, node = heapq.heappop(queue)
        if cost > best.get(node, float("inf")):
            continue
        if node in goals and (done is None or cost + goals[node] < done[0]):
            done = (cost + goals[node], node)
        for nxt in graph[node]:
            c = cost + _length(node, nxt)
            if c < best.get(nxt, float("inf")):
                best[nxt] = c
                came[nxt] = node
                heapq.heappush(queue, (c, nxt))
    path = [done[1]]
    while path[-1] != start:
        path.append(came[path[-1]])
    return path[::-1]


def _offset(point, d, side):
    r = right_of(d)
    return (point[0] + side * r[0], point[1] + side * r[1])


def sidewalk_graph():
    """The walkers' graph: a node at each corner of each junction, (x, z), in the middle of the
    sidewalk; links along the block faces and, across each street arm, over its crossing."""
    g = {}

    def link(a, b):
        g.setdefault(a, []).append(b)
        g.setdefault(b, []).append(a)

    m = SIDEWALK_MIDDLE
    corner = lambda j, qx, qz: (j[0] + qx * m, j[1] + qz * m)
    for a, b in SEGMENTS:
        along_x = a[1] == b[1]
        for q in (-1, 1):
            if along_x:
                link(corner(a, 1, q), corner(b, -1, q))
            else:
                link(corner(a, q, 1), corner(b, q, -1))
    for j in JUNCTIONS:
        for q in (-1, 1):
            link(corner(j, q, 1), corner(j, q, -1))
            link(corner(j, 1, q), corner(j, -1, q))
    return g


def _drive_points(start, end):
    """Lane waypoints: the centre lines' path through the junctions, moved to the right-hand lane."""
    sa, sb = _nearest_segment(start), _nearest_segment(end)
    a_on, _ = _project(start, *sa)
    b_on, _ = _project(end, *sb)
    if sa == sb:
        nodes = [a_on, b_on]
    else:
        graph = _graph()
        _join(graph, a_on, sa)
        nodes = _shortest(graph, a_on, {j: _length(j, b_on) for j in sb}) + [b_on]
    points = []
    for k, here in enumerate(nodes):
        d_in = _direction(nodes[k - 1], here) if k > 0 and nodes[k - 1] != here else None
        d_out = _direction(here, nodes[k + 1]) if k + 1 < len(nodes) and nodes[k + 1] != here else None
        if d_in and d_out and d_in != d_out and d_in != (-d_out[0], -d_out[1]):
            r_in, r_out = right_of(d_in), right_of(d_out)
            points.append((here[0] + DRIVE_OFFSET * (r_in[0] + r_out[0]), here[1] + DRIVE_OFFSET * (r_in[1] + r_out[1])))
        elif d_in or d_out:
            points.append(_offset(here, d_in or d_out, DRIVE_OFFSET))
    return points


def _walk_points(start, end):
    graph = sidewalk_graph()
    pieces = [(a, b) for a in graph for b in graph[a] if a < b]
    sa = min(pieces, key=lambda s: _project(start, *s)[1])
    sb = min(pieces, key=lambda s: _project(end, *s)[1])
    a_on, _ = _project(start, *sa)
    b_on, _ = _project(end, *sb)
    if sa == sb:
        return [a_on, b_on]
    _join(graph, a_on, sa)
    return _shortest(graph, a_on, {j: _length(j, b_on) for j in sb}) + [b_on]


def _join(graph, point, piece):
    """Puts a point on a piece of the graph into the graph, linked to the piece's ends."""
    if point not in graph:
        graph[point] = list(piece)
        for j in piece:
            graph[j].append(point)


def route(start, end, mode="walk"):
    """Waypoints (x, z) from start to end along the streets: on the sidewalks for "walk", crossing
    the streets at their crossings; in the right-hand outer lane for "drive". start and end are (x, z),
    or (x, y, z) points whose y is dropped; each lies on a street or beside one, and the route leaves
    and reaches it in a straight line."""
    start, end = _flat(start), _flat(end)
    points = _walk_points(start, end) if mode == "walk" else _drive_points(start, end)
    return [(round(x, 3), round(z, 3)) for x, z in _dedupe([start] + points + [end])]


def _flat(p):
    return (p[0], p[2]) if len(p) == 3 else (p[0], p[1])


def _dedupe(points):
    out = []
    for p in points:
        if not out or _length(out[-1], p) > 1e-6:
            out.append(p)
    return out


def length(points):
    """The length of a polyline of (x, z) points."""
    return sum(_length(points[k], points[k + 1]) for k in range(len(points) - 1))


def along(points, fraction):
    """The point at this fraction of the length of a polyline of (x, z) points."""
    lengths = [_length(points[k], points[k + 1]) for k in range(len(points) - 1)]
    goal = sum(lengths) * fraction
    for k, piece in enumerate(lengths):
        if goal <= piece or k == len(lengths) - 1:
            t = goal / piece if piece else 0
            a, b = points[k], points[k + 1]
            return (round(a[0] + t * (b[0] - a[0]), 3), round(a[1] + t * (b[1] - a[1]), 3))
        goal -= piece
    return points[-1]


def heading_along(points, fraction):
    """The yaw in degrees of the polyline's piece at this fraction of its length."""
    lengths = [_length(points[k], points[k + 1]) for k in range(len(points) - 1)]
    goal = sum(lengths) * fraction
    for k, piece in enumerate(lengths):
        if goal <= piece or k == len(lengths) - 1:
            return _yaw(points[k], points[k + 1])
        goal -= piece
    return 0


def _yaw(a, b):
    d = _direction(a, b) if _length(a, b) > 0 else (0, 1)
    return {(0, 1): 0, (1, 0): 90, (0, -1): 180, (-1, 0): 270}.get(d, 0)


def sidewalk(x_or_z_line, at, side, axis):
    """A point in the middle of a sidewalk: on the street along `axis` ("x" or "z") at that line's
    coordinate, `at` along it, on the side +1 (north or east) or -1 (south or west)."""
    if axis == "x":
        return (at, x_or_z_line + side * SIDEWALK_MIDDLE)
    return (x_or_z_line + side * SIDEWALK_MIDDLE, at)
