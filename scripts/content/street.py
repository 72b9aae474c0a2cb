"""Traffic and people on the streets: cars and pedestrians in recycling slots, the bus stop by the square
with its waiting crowd, and the lamp posts a car knocks over."""

from content import streets
from content.kit import box, look, v
from content.roads import lamp_posts
from content.vehicles import VEHICLE_CLEAR_DISTANCE
from content.world import GROUND


TRAFFIC_VEHICLES, TRAFFIC_PEDESTRIANS = 12, 20  # the traffic package's live counts at the start


def traffic():
    return {"name": "Traffic", "components": [
        {"class": "TrafficManager", "player": "player", "vehicle_count": TRAFFIC_VEHICLES,
         "pedestrian_count": TRAFFIC_PEDESTRIANS}]}


def lane_point(street_x, z, lane=1, northbound=True):
    """A point in a lane of a street along z: lane 0 the inner one, 1 the outer."""
    offset = streets.LANE_WIDTH * (lane + 0.5)
    return (street_x + offset if northbound else street_x - offset, GROUND, z)


# Cars waiting in the northbound lane of the street west of the home, people on its sidewalk.
TRAFFIC_SLOTS = [lane_point(260, z) for z in (180, 200, 220)]


PEDESTRIAN_SLOTS = [(260 + streets.SIDEWALK_MIDDLE, GROUND, z) for z in (190, 215)]


BUS_STOP = (358 + streets.SIDEWALK_MIDDLE + 1, GROUND, 195)  # on the square's side of the street west of it


LAMP_POSTS = [(o["name"], tuple(o["position"])) for o in lamp_posts()]


def traffic_templates():
    """One template each kind of car and walker; the slots share them."""
    car = lambda name, colour: {"name": name, "tag": "Vehicle", "components": [
        {"class": "Rigidbody", "is_kinematic": True, "use_gravity": False}, box((2, 1.5, 4.4), trigger=False, center=(0, 0.75, 0)),
        look(model="car", colour=colour, size=(2, 1.5, 4.4), center=(0, 0.75, 0)),
        {"class": "AiVehicle", "status": "traffic", "speed": 0}, {"class": "ColCalculate", "spark": "template:City/Sparks"}]}
    walker = lambda name, colour, pos=None: dict({"name": name, "components": [
        {"class": "CapsuleCollider", "center": [0, 1, 0]},
        look(model="pedestrian", colour=colour, size=(0.8, 1.8, 0.8), center=(0, 0.9, 0))]},
        **({"position": v(pos)} if pos else {}))
    colours = [(0.75, 0.15, 0.15), (0.2, 0.35, 0.75), (0.85, 0.8, 0.75)]
    out = {f"City/Traffic/Car{k + 1}": car(f"TrafficCar{k + 1}", colours[k % 3]) for k in range(len(TRAFFIC_SLOTS))}
    out.update({f"City/Traffic/Pedestrian{k + 1}": walker(f"Pedestrian{k + 1}", colours[(k + 1) % 3])
                for k in range(len(PEDESTRIAN_SLOTS))})
    # the bus stop's crowd is removed and brought back where its template stands
    out["City/Traffic/Waiting"] = walker("Waiting", (0.55, 0.5, 0.3), BUS_STOP)
    out["City/Sparks"] = {"name": "Sparks", "components": [
        {"class": "ParticleSystem", "duration": 0.5, "play_on_wake": False}, {"class": "Particle_play"}]}
    return out


def street():
    slot = lambda name, pos, tpl, kind: {"name": name, "position": v(pos), "components": [
        {"class": "DestroyObject", "clearDistance": VEHICLE_CLEAR_DISTANCE, "myRoot": f"template:{tpl}",
         "pos": f"{name}Marker", kind: True}], "children": [{"id": f"{name}Marker", "name": "Marker"}]}
    objs = [slot(f"TrafficSlot{k + 1}", p, f"City/Traffic/Car{k + 1}", "vehicle") for k, p in enumerate(TRAFFIC_SLOTS)]
    objs += [slot(f"PedestrianSlot{k + 1}", p, f"City/Traffic/Pedestrian{k + 1}", "human")
             for k, p in enumerate(PEDESTRIAN_SLOTS)]
    objs.append({"name": "BusStop", "position": v(BUS_STOP), "rotation": [0, 270, 0], "components": [
        look(model="bus_stop", colour=(0.3, 0.5, 0.45), size=(3, 2.5, 1), center=(0, 1.25, 0)),
        {"class": "Destry2", "myRoot": "template:City/Traffic/Waiting", "myBody": "busStopLook"}]})
    objs[-1]["components"][0]["id"] = "busStopLook"
    return objs + lamp_posts()
