"""The street by the square: traffic and pedestrians in recycling slots, the bus stop, lamp posts."""

from content.kit import box, model, v
from content.vehicles import VEHICLE_CLEAR_DISTANCE, body_box, driving
from content.world import GROUND


TRAFFIC_VEHICLES, TRAFFIC_PEDESTRIANS = 12, 20  # the traffic package's live counts at the start


def traffic():
    return {"name": "Traffic", "components": [
        {"class": "TrafficManager", "player": "player", "vehicle_count": TRAFFIC_VEHICLES,
         "pedestrian_count": TRAFFIC_PEDESTRIANS}]}


# The street by the square: traffic cars and pedestrians in recycling slots, a crowd at the bus stop that
# comes and goes out of sight, lamp posts that a car knocks over.
TRAFFIC_SLOTS = [(280, GROUND, 180), (280, GROUND, 220), (280, GROUND, 260)]


PEDESTRIAN_SLOTS = [(290, GROUND, 190), (290, GROUND, 240)]


BUS_STOP = (300, GROUND, 200)


LAMP_POSTS = [(284, GROUND, 200), (284, GROUND, 240)]


def traffic_templates():
    """One template a slot: a slot records in its template where its instance was removed."""
    size = (2, 1.5, 4.4)
    controller, seat = driving("Traffic", size, 0)  # the player may take any of them
    colours = [(0.9, 0.9, 0.85), (0.2, 0.25, 0.3), (0.75, 0.6, 0.2)]
    car = lambda name, k: {"name": name, "tag": "Vehicle", "components": [
        {"class": "Rigidbody", "is_kinematic": True, "use_gravity": False}, body_box(size, 0),
        model("car", colours[k % len(colours)], size, (0, size[1] / 2, 0)),
        {"class": "AiVehicle", "status": "traffic", "speed": 0}, {"class": "ColCalculate", "spark": "template:City/Sparks"},
        controller], "children": [seat]}
    walker = lambda name, pos=None: dict({"name": name, "components": [{"class": "CapsuleCollider", "center": [0, 1, 0]}]},
                                         **({"position": v(pos)} if pos else {}))
    out = {f"City/Traffic/Car{k + 1}": car(f"TrafficCar{k + 1}", k) for k in range(len(TRAFFIC_SLOTS))}
    out.update({f"City/Traffic/Pedestrian{k + 1}": walker(f"Pedestrian{k + 1}") for k in range(len(PEDESTRIAN_SLOTS))})
    # the bus stop's crowd is removed and brought back where its template stands
    out["City/Traffic/Waiting"] = walker("Waiting", BUS_STOP)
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
    objs.append({"name": "BusStop", "position": v(BUS_STOP), "components": [
        {"class": "Renderer", "id": "busStopLook", "size": [3, 2.5, 1], "center": [0, 1.25, 0]},
        {"class": "Destry2", "myRoot": "template:City/Traffic/Waiting", "myBody": "busStopLook"}]})
    objs += [{"name": f"LampPost{k + 1}", "position": v(p), "components": [
        box((0.6, 4, 0.6), center=(0, 2, 0)), {"class": "Renderer", "size": [0.3, 4, 0.3], "center": [0, 2, 0]},
        {"class": "AddRig"}]} for k, p in enumerate(LAMP_POSTS)]
    return objs
