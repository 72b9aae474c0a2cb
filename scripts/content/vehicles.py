"""The player's vehicles: purchase points, the call panel with its slots, the helicopter and its stations."""

from content.kit import box, button, call, look, ui, v
from content.world import GROUND


# Purchase points: class, the vehicle's name, price (for the button text), where it stands: the ground
# vehicles' in the parking lot west of the home, each beside its bay, the helicopter's at the heliport.
PURCHASE_POINTS = [
    ("buyMoto", "Motorbike", 5000, (226, GROUND, 183)),
    ("buyVehicle1", "Car1", 80000, (226, GROUND, 200)),
    ("buyVehicle2", "Car2", 65000, (226, GROUND, 217)),
    ("buyHeli", "Helicopter", 120000, (565, GROUND, 262)),
]


# The player's ground vehicles: the call operation, the slot's name, the template, where the slot stands
# (its bay in the parking lot, facing the gate to the east).
GROUND_VEHICLES = [
    ("CallMoto", "MotoSlot", "City/Motorbike", (207, GROUND, 183)),
    ("CallCar1", "Car1Slot", "City/Car1", (207, GROUND, 200)),
    ("CallCar2", "Car2Slot", "City/Car2", (207, GROUND, 217)),
]
BAY_HEADING = 90


VEHICLE_CLEAR_DISTANCE = 200  # a recycling slot removes its vehicle beyond this distance from the player


HELIPAD = (583, GROUND, 280)  # in the middle of the heliport


def vehicle_template(name, size, model, colour):
    return {"name": name, "tag": "Vehicle", "components": [
        {"class": "Rigidbody", "is_kinematic": True, "use_gravity": False},
        box(size, trigger=False, center=(0, size[1] / 2 - 1, 0)),
        look(model=model, colour=colour, size=size, center=(0, size[1] / 2 - 1, 0))]}


HELI_STATIONS = [(292, GROUND, 272), (735, GROUND, 200)]  # the harbour's plaza, the lake's park


def helicopter():
    """The helicopter: its root flies (flight controller, rotor, body); the cabin notices the player
    and the landing stations."""
    return {"id": "helicopter", "name": "Helicopter", "tag": "Heli", "position": v(HELIPAD), "components": [
        {"class": "Rigidbody", "use_gravity": False}, box((4, 3, 8), trigger=False, center=(0, 1.5, 0)),
        look(model="helicopter", colour=(0.85, 0.2, 0.15), size=(4, 3, 8), center=(0, 1.5, 0)),
        {"class": "HelicopterController", "touch_control": True, "enabled": False},
        {"class": "RotorSpinner", "rotor": "rotor", "speed": 900, "axis": [0, 1, 0], "enabled": False}],
        "children": [
            {"id": "rotor", "name": "Rotor", "position": [0, 3.2, 0]},
            {"id": "heliBody", "name": "Body", "components": [{"class": "Animator", "controller": "heli_body"}]},
            {"id": "heliSound", "name": "Sound", "components": [{"class": "AudioSource", "clip": "rotor", "loop": True}]},
            {"id": "seat", "name": "Seat", "position": [0, 1, 1]},
            {"id": "heliExit", "name": "ExitPoint", "position": [-4, 0, 0]},
            {"id": "aboard", "name": "AboardMarker", "position": [0, 6, 0]},
            {"id": "cabin", "name": "Cabin", "components": [
                box((7, 4, 11), center=(0, 1.5, 0)),
                {"class": "Heli", "GetIn": "heliGetIn", "GetOut": "heliControls", "Player": "player",
                 "PlayerCamera": "camera", "MainPanel": "footPanel", "Anim": "heliBody", "HeliSound": "heliSound",
                 "Trig": "seat", "OutPos": "heliExit", "Target": "aboard", "HeliPanel": "heliPanel"},
                {"class": "HeliStation", "GetOutButton": "stationGetOut"}]}]}


def helicopter_hud():
    h = lambda op: [call("cabin", "Heli", op)]
    return [button("GetInHeli", h("In"), "Fly", "heliGetIn"),
            ui("HeliControls", "heliControls", children=[
                button("GetOut", h("Out"), "Get out"),
                ui("HeliPanel", "heliPanel", children=[button("Map", h("MapOpen"), "Map")]),
                button("CloseMap", h("MapClose"), "Close the map")]),
            dict(button("StationGetOut", h("Out"), "Land here", "stationGetOut"), active=False)]  # shown at a station


def purchase_points():
    objs, hud = [], []
    for cls, vehicle, price, pos in PURCHASE_POINTS:
        bid = f"{cls}Button"
        objs.append({"id": f"buy{vehicle}Point", "name": f"Buy{vehicle}Point", "position": v(pos), "components": [
            box((3, 3, 3)), {"class": cls, "BuyButton": bid, "panel": "lowBalance", "Audio": f"{cls}Sound"}],
            "children": [{"id": f"{cls}Sound", "name": "Sound", "components": [
                {"class": "AudioSource", "clip": "purchase", "play_on_wake": False}]}]})
        hud.append(button(f"Buy{vehicle}", [call(f"buy{vehicle}Point", cls, "Buy")], f"Buy the {vehicle.lower()} for {price}", bid))
    hud.append(ui("LowBalance", "lowBalance", text="Not enough money"))
    return objs, hud


def vehicle_calls():
    objs = [{"id": slot, "name": slot, "position": v(pos), "rotation": [0, BAY_HEADING, 0], "components": [
        {"class": "DestroyObject", "clearDistance": VEHICLE_CLEAR_DISTANCE, "myRoot": f"template:{tpl}",
         "pos": f"{slot}Marker", "vehicle": True}], "children": [{"id": f"{slot}Marker", "name": "Marker"}]}
        for _, slot, tpl, pos in GROUND_VEHICLES]
    objs += [{"name": f"HeliStation{k + 1}", "tag": "Heli_station", "position": v(pos), "components": [
        box((12, 6, 12)), look(material="metal", colour=(0.85, 0.7, 0.2), size=(10, 0, 10), center=(0, 0.03, 0), shape="plane")]}
             for k, pos in enumerate(HELI_STATIONS)]
    objs.append({"id": "caller", "name": "Caller", "components": [
        {"class": "mask", "moto": "MotoSlot", "car1": "Car1Slot", "car2": "Car2Slot", "Air": "helicopter",
         "obj": "callSpot", "buy": "mustBuy", "panel": "noRoom", "call_panel": "callPanelAnim"},
        {"class": "CallCarPanel"}]})
    c = lambda op: [call("caller", "mask", op)]
    hud = [ui("CallPanel", comps=[{"class": "Animator", "id": "callPanelAnim", "controller": "call_panel"}],
              children=[button(op[4:], c(op), f"Call the {op[4:].lower()}") for op in
                        ("CallMoto", "CallCar1", "CallCar2", "CallAir")]),
           ui("MustBuy", "mustBuy", text="Buy this vehicle first", active=False),
           ui("NoRoom", "noRoom", text="No room for it here")]
    return objs, hud, button("CallButton", c("OpenClosePanel"), "Vehicles")
