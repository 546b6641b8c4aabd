"""Solution paths: for every level, the way the autopilot drives it to a win (and what each level's
time limit is reckoned from). Points are (x, z) on the ground; a path keeps to the right-hand lane
(4 m right of a road's centre line) and rounds its corners on arcs.
"""
import heapq
import math

from city_layout import GRID

LANE = 4.0
RIGHT_TURN_RADIUS = 6.0
LEFT_TURN_RADIUS = 10.0
TURN_COST = 30.0  # metres a turn is worth when choosing a route: fewer turns read better
RUN_OUT = 15.0  # metres driven past a finish line


def right_of(d):
    return (d[1], -d[0])


def arc(center, radius, a0, a1, count):
    """Points on a circle from angle a0 to a1 (radians, measured from +x toward +z), ends included."""
    return [(center[0] + radius * math.cos(a0 + (a1 - a0) * k / count),
             center[1] + radius * math.sin(a0 + (a1 - a0) * k / count)) for k in range(count + 1)]


def fillet(corner, d_in, d_out, radius, count=6):
    """The arc that rounds a right-angle corner from direction d_in to d_out."""
    t1 = (corner[0] - d_in[0] * radius, corner[1] - d_in[1] * radius)
    side = d_out  # the centre lies toward the way out, seen from the first tangent point
    center = (t1[0] + side[0] * radius, t1[1] + side[1] * radius)
    a0 = math.atan2(t1[1] - center[1], t1[0] - center[0])
    t2 = (corner[0] + d_out[0] * radius, corner[1] + d_out[1] * radius)
    a1 = math.atan2(t2[1] - center[1], t2[0] - center[0])
    while a1 - a0 > math.pi:
        a1 -= 2 * math.pi
    while a0 - a1 > math.pi:
        a1 += 2 * math.pi
    return arc(center, radius, a0, a1, count)


def lane_path(centre):
    """The right-hand lane along a centre-line polyline of right angles and straights."""
    dirs = []
    for a, b in zip(centre, centre[1:]):
        length = math.hypot(b[0] - a[0], b[1] - a[1])
        dirs.append(((b[0] - a[0]) / length, (b[1] - a[1]) / length))
    r0 = right_of(dirs[0])
    points = [(centre[0][0] + LANE * r0[0], centre[0][1] + LANE * r0[1])]
    for k in range(1, len(centre) - 1):
        d_in, d_out = dirs[k - 1], dirs[k]
        if abs(d_in[0] - d_out[0]) < 1e-9 and abs(d_in[1] - d_out[1]) < 1e-9:
            continue
        ri, ro = right_of(d_in), right_of(d_out)
        corner = (centre[k][0] + LANE * (ri[0] + ro[0]), centre[k][1] + LANE * (ri[1] + ro[1]))
        turning_right = abs(ri[0] - d_out[0]) < 1e-9 and abs(ri[1] - d_out[1]) < 1e-9
        points += fillet(corner, d_in, d_out, RIGHT_TURN_RADIUS if turning_right else LEFT_TURN_RADIUS)
    rl = right_of(dirs[-1])
    points.append((centre[-1][0] + LANE * rl[0], centre[-1][1] + LANE * rl[1]))
    return points


def sign(v):
    return (v > 0) - (v < 0)


def road_route(start, heading, finish):
    """The centre line of the shortest sensible way over the grid's roads from the mid-block point
    `start`, leaving along `heading` (degrees), to the mid-block point `finish` and a little past it.
    Both points are (x, z, axis) as city_missions.road_points gives them."""
    sx, sz, _ = start
    fx, fz, faxis = finish
    d0 = (round(math.sin(math.radians(heading))), round(math.cos(math.radians(heading))))
    # The finish's segment ends, each with the direction that crosses the finish from there.
    if faxis == "x":
        ends = {(fx - 50, fz): (1, 0), (fx + 50, fz): (-1, 0)}
    else:
        ends = {(fx, fz - 50): (0, 1), (fx, fz + 50): (0, -1)}
    # The same segment, straight ahead.
    if sign(fx - sx) == d0[0] and sign(fz - sz) == d0[1] and (sx == fx or sz == fz):
        return [(sx, sz), (fx, fz), (fx + RUN_OUT * d0[0], fz + RUN_OUT * d0[1])]
    first = (sx + 50 * d0[0], sz + 50 * d0[1])
    lo, hi = GRID[0], GRID[-1]
    queue = [(50.0, first, d0, [(sx, sz), first])]
    seen = set()
    while queue:
        cost, node, d, trail = heapq.heappop(queue)
        if (node, d) in seen:
            continue
        seen.add((node, d))
        if node in ends and ends[node] != (-d[0], -d[1]):
            out = ends[node]
            return trail + [(fx, fz), (fx + RUN_OUT * out[0], fz + RUN_OUT * out[1])]
        for nd in (d, (d[1], -d[0]), (-d[1], d[0])):  # straight on, right, left; never back
            nxt = (node[0] + 100 * nd[0], node[1] + 100 * nd[1])
            if not (lo <= nxt[0] <= hi and lo <= nxt[1] <= hi):
                continue
            step = 100.0 + (0 if nd == d else TURN_COST)
            heapq.heappush(queue, (cost + step, nxt, nd, trail + [nxt]))
    raise ValueError(f"no road from {start} to {finish}")


def length(points):
    return sum(math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(points, points[1:]))


def smooth(points, spacing=3.0):
    """Points every `spacing` metres along a Catmull-Rom curve through `points`."""
    out = []
    ext = [points[0]] + list(points) + [points[-1]]
    for k in range(1, len(ext) - 2):
        p0, p1, p2, p3 = ext[k - 1], ext[k], ext[k + 1], ext[k + 2]
        steps = max(1, int(math.hypot(p2[0] - p1[0], p2[1] - p1[1]) / spacing))
        for s in range(steps):
            t = s / steps
            out.append(tuple(0.5 * ((2 * p1[i]) + (-p0[i] + p2[i]) * t + (2 * p0[i] - 5 * p1[i] + 4 * p2[i] - p3[i]) * t * t
                                    + (-p0[i] + 3 * p1[i] - 3 * p2[i] + p3[i]) * t * t * t) for i in range(2)))
    out.append(points[-1])
    return out
