"""Traffic and people on the streets: cars and pedestrians in recycling slots, the bus stop by the square
with its waiting crowd, and the lamp posts a car knocks over."""

import random

from content import streets
from content.kit import box, model, painted, v
from content.prefabs import instance
from content.roads import lamp_posts
from content.vehicles import GROUND_VEHICLES, body_box, driving
from content.world import GROUND

# Traffic cars drive all over the city, removed only once the player is farther than the city is wide;
# walkers keep to the streets around the player.
TRAFFIC_CLEAR_DISTANCE = 1300
WALKER_CLEAR_DISTANCE = 700
TRAFFIC_AROUND, TRAFFIC_APPEARS = 180, 60  # traffic is kept within the first of the player, appearing beyond the second


def lane_point(street_x, z, lane=1, northbound=True):
    """A point in a lane of a street along z: lane 0 the inner one, 1 the outer."""
    offset = streets.LANE_WIDTH * (lane + 0.5)
    return (street_x + offset if northbound else street_x - offset, GROUND, z)


def _spread(count, seed, spot, near=None, share=0.0, apart=12):
    """`count` places from spot(rng) -> (x, y, z, yaw), at least `apart` from each other; `share` of them
    within 250 of `near`."""
    rng = random.Random(seed)
    out = []
    while len(out) < count:
        x, y, z, yaw = spot(rng)
        if near and len(out) < share * count and ((x - near[0]) ** 2 + (z - near[2]) ** 2) ** 0.5 > 250:
            continue
        if all((x - p[0]) ** 2 + (z - p[2]) ** 2 >= apart ** 2 for p, _ in out):
            out.append(((round(x, 2), y, round(z, 2)), yaw))
    return out


def _lane_spot(rng):
    """Somewhere along a lane of a street piece, facing the way it drives."""
    a, b = streets.SEGMENTS[int(rng.random() * len(streets.SEGMENTS))]
    if rng.random() < 0.5:
        a, b = b, a
    d = streets._direction(a, b)
    r = streets.right_of(d)
    offset = streets.LANE_WIDTH * (int(rng.random() * streets.LANES) + 0.5)
    length = abs(b[0] - a[0]) + abs(b[1] - a[1])
    t = streets.ROAD_HALF + streets.CROSSING_WIDTH + 3 + rng.random() * (length - 2 * (streets.ROAD_HALF + streets.CROSSING_WIDTH + 3))
    yaw = {(0, 1): 0, (1, 0): 90, (0, -1): 180, (-1, 0): 270}[d]
    return (a[0] + d[0] * t + r[0] * offset, GROUND, a[1] + d[1] * t + r[1] * offset, yaw)


def _sidewalk_spot(rng):
    a, b = streets.SEGMENTS[int(rng.random() * len(streets.SEGMENTS))]
    side = 1 if rng.random() < 0.5 else -1
    t = 12 + rng.random() * (abs(b[0] - a[0]) + abs(b[1] - a[1]) - 24)
    along_x = a[1] == b[1]
    x, z = (a[0] + t, a[1] + side * streets.SIDEWALK_MIDDLE) if along_x else (a[0] + side * streets.SIDEWALK_MIDDLE, a[1] + t)
    yaw = (90 if along_x else 0) + (180 if rng.random() < 0.5 else 0)
    return (x, GROUND, z, yaw)


# Two cars parked in the parking lot, one behind the other, facing north (the player may take one); one
# in the northbound lane of the street west of the home, then more all over the city. People on that
# street's sidewalk, then more, most of them near the home and the square.
PARKED = [(240, GROUND, 178), (240, GROUND, 190)]
TRAFFIC_SLOTS = [(p, 0) for p in PARKED] + [(lane_point(260, 200), 0)]
TRAFFIC_SLOTS += [p for p in _spread(63, 3, _lane_spot) if all(
    (p[0][0] - q[0][0]) ** 2 + (p[0][2] - q[0][2]) ** 2 > 144 for q in TRAFFIC_SLOTS)]


PEDESTRIAN_SLOTS = [((260 + streets.SIDEWALK_MIDDLE, GROUND, z), 0) for z in (190, 215)]
PEDESTRIAN_SLOTS += _spread(72, 5, _sidewalk_spot, near=(336.33, GROUND, 172.17), share=0.8, apart=6)


# the traffic package's live counts at the start: every slot's instance, the player's vehicles' too
TRAFFIC_VEHICLES, TRAFFIC_PEDESTRIANS = len(TRAFFIC_SLOTS) + len(GROUND_VEHICLES), len(PEDESTRIAN_SLOTS)


def traffic():
    return {"name": "Traffic", "components": [
        {"class": "TrafficManager", "player": "player", "vehicle_count": TRAFFIC_VEHICLES,
         "pedestrian_count": TRAFFIC_PEDESTRIANS, "lane_width": streets.LANE_WIDTH, "lanes": streets.LANES,
         "sidewalk_width": streets.SIDEWALK_WIDTH, "crossing_width": streets.CROSSING_WIDTH},
        # the city is some 800 units across: the cars far off are brought, out of sight, to the streets
        # round the player, so that a main road always has traffic on it
        {"class": "TrafficAroundPlayer", "radius": TRAFFIC_AROUND, "nearest": TRAFFIC_APPEARS, "every": 1.5}]}


BUS_STOP = (358 + streets.SIDEWALK_MIDDLE + 1, GROUND, 195)  # on the square's side of the street west of it


LAMP_POSTS = [(o["name"], tuple(o["position"])) for o in lamp_posts()]


# colour and speed of each kind of car and walker
CAR_KINDS = {"Red": ((0.75, 0.15, 0.15), 10), "Blue": ((0.2, 0.35, 0.75), 9), "White": ((0.85, 0.8, 0.75), 11)}
WALKER_KINDS = {"Orange": ((0.8, 0.45, 0.2), 1.4), "Teal": ((0.25, 0.55, 0.5), 1.6), "Violet": ((0.55, 0.3, 0.6), 1.5)}


def car_template(k):
    """The first slots' cars have templates of their own, so that each has a name of its own; the rest share."""
    return f"City/Traffic/Car{k + 1}" if k < 3 else f"City/Traffic/{list(CAR_KINDS)[k % 3]}Car"


def walker_template(k):
    return f"City/Traffic/Pedestrian{k + 1}" if k < 2 else f"City/Traffic/{list(WALKER_KINDS)[k % 3]}Walker"


def _walker(name, colour, speed=None, pos=None):
    o = {"name": name, "components": [model("pedestrian", colour, (0.8, 1.8, 0.8), (0, 0.9, 0))]}
    if speed:
        o["components"].append({"class": "Pedestrian", "speed": speed})
    if pos:
        o["position"] = v(pos)
    return o


# A crash: bright sparks flying high enough to be seen over the car from the chase camera, dark bits of
# the car thrown lower and further, and the bang.
SPARKS = {"count": 40, "speed": 11, "up_bias": 0.6, "size": 0.26, "color": [1, 0.72, 0.12, 1], "lifetime": 1}
DEBRIS = {"count": 12, "speed": 6, "up_bias": 0.45, "size": 0.45, "color": [0.15, 0.15, 0.17, 1], "lifetime": 1.5}


def crash_effect():
    burst = lambda look: [{"class": "ParticleSystem", "duration": 0.5, "play_on_wake": False, **look},
                          {"class": "Particle_play"}]
    return {"name": "Sparks", "components": burst(SPARKS) + [{"class": "AudioSource", "clip": "crash"}],
            "children": [{"name": "Debris", "components": burst(DEBRIS)}]}


def traffic_templates():
    """The kinds of traffic car and walker, a template each, and the slots that recycle them. The player
    may take any of the cars."""
    size = (2, 1.5, 4.4)
    controller, seat = driving("Traffic", size, 0)
    car = lambda name, colour, cruise: {"name": name, "tag": "Vehicle", "components": [
        {"class": "Rigidbody", "is_kinematic": True, "use_gravity": False}, body_box(size, 0),
        model("car", colour, size, (0, size[1] / 2, 0)),
        {"class": "AiVehicle", "status": "traffic", "speed": cruise, "horn": "horn"},
        {"class": "ColCalculate", "spark": "template:City/Sparks"}, controller],
        "children": [seat, {"id": "horn", "name": "Horn", "components": [
            {"class": "AudioSource", "clip": "horn", "play_on_wake": False}]}]}
    cars, walkers = list(CAR_KINDS.values()), list(WALKER_KINDS.values())
    out = {f"City/Traffic/Car{k + 1}": car(f"TrafficCar{k + 1}", *cars[k]) for k in range(3)}
    for k in range(len(PARKED)):  # parked: empty, its engine on, for the player to take
        out[f"City/Traffic/Car{k + 1}"]["components"][3]["status"] = "empty_on"
    out.update({f"City/Traffic/{kind}Car": car(f"{kind}Car", *look_) for kind, look_ in CAR_KINDS.items()})
    out.update({f"City/Traffic/Pedestrian{k + 1}": _walker(f"Pedestrian{k + 1}", *walkers[k]) for k in range(2)})
    out.update({f"City/Traffic/{kind}Walker": _walker(f"{kind}Walker", *look_) for kind, look_ in WALKER_KINDS.items()})
    # the bus stop's crowd stands where its template does, and is removed and brought back there
    crowd = [_walker(f"Waiting{k + 1}", walkers[k][0], pos=(0.8 * (k - 1), 0, 0.6 * (k % 2))) for k in range(3)]
    out["City/Traffic/Waiting"] = {"name": "Waiting", "position": v(BUS_STOP), "children": crowd}
    out["City/Sparks"] = crash_effect()
    slot = lambda name, kind, distance: {"name": name, "components": [
        {"class": "DestroyObject", "clearDistance": distance, "pos": "marker", kind: True}],
        "children": [{"id": "marker", "name": "Marker"}]}
    out["City/Traffic/CarSlot"] = slot("TrafficSlot", "vehicle", TRAFFIC_CLEAR_DISTANCE)
    out["City/Traffic/PedestrianSlot"] = slot("PedestrianSlot", "human", WALKER_CLEAR_DISTANCE)
    return out


def street():
    slot = lambda kind, name, pos, yaw, tpl: instance(f"City/Traffic/{kind}", name, pos, rotation=yaw or None,
                                                      components=[{"class": "DestroyObject", "myRoot": f"template:{tpl}"}])
    objs = [slot("CarSlot", f"TrafficSlot{k + 1}", p, yaw, car_template(k)) for k, (p, yaw) in enumerate(TRAFFIC_SLOTS)]
    objs += [slot("PedestrianSlot", f"PedestrianSlot{k + 1}", p, yaw, walker_template(k))
             for k, (p, yaw) in enumerate(PEDESTRIAN_SLOTS)]
    objs.append({"name": "BusStop", "position": v(BUS_STOP), "rotation": [0, 270, 0], "components": [
        dict(model("bus_stop", (0.3, 0.5, 0.45), (3, 2.5, 1), (0, 1.25, 0)), id="busStopLook"),
        {"class": "Destry2", "myRoot": "template:City/Traffic/Waiting", "myBody": "busStopLook"}]})
    return objs + lamp_posts()
