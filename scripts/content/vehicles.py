"""The player's vehicles: purchase points, the call panel with its slots, the helicopter and its stations."""

from content.kit import (BUTTON_COLOUR, FILL, HUD_CANVAS, hud_canvas, GET_IN_OUT_KEYS, OFFER_BUTTON, box, button, call, hud_slot, icon, model,
                         notice, place, solid_box, stick, ui, v)
from content.world import GROUND


# Purchase points: class, the vehicle's name, the name a player reads, its icon, price (for the signs and
# the button), where it stands: the ground vehicles' in the parking lot west of the home, each on the street
# side of the vehicle on show in its bay, the helicopter's at the heliport. The prices are the game's; the
# signs only repeat them.
PURCHASE_POINTS = [
    ("buyMoto", "Motorbike", "Motorbike", "motorbike", 5000, (226, GROUND, 183)),
    ("buyVehicle1", "Car1", "Red car", "car", 80000, (226, GROUND, 200)),
    ("buyVehicle2", "Car2", "Blue car", "car", 65000, (226, GROUND, 217)),
    ("buyHeli", "Helicopter", "Helicopter", "helicopter", 120000, (565, GROUND, 262)),
]
SHOP_NAMES = {"Motorbike": "the vehicle shop", "Car1": "the vehicle shop", "Car2": "the vehicle shop",
              "Helicopter": "the heliport"}
SHOP_COLOUR = (0.2, 0.75, 0.35)


def shop_point_ids():
    return [f"buy{vehicle}Point" for _, vehicle, *_ in PURCHASE_POINTS]


def money_text(amount):
    return f"{amount:,}"


# The player's ground vehicles: the call operation, the slot's name, the template, where the slot stands
# (its bay in the parking lot, behind its purchase point, facing the gate to the east), at the height of a vehicle's origin over its
# wheels on the ground.
CALLED_RIDE_HEIGHT = 1  # a called vehicle is brought one unit above the call spot, its origin that high over its wheels
GROUND_VEHICLES = [
    ("CallMoto", "MotoSlot", "City/Motorbike", (218, GROUND + CALLED_RIDE_HEIGHT, 183)),
    ("CallCar1", "Car1Slot", "City/Car1", (218, GROUND + CALLED_RIDE_HEIGHT, 200)),
    ("CallCar2", "Car2Slot", "City/Car2", (218, GROUND + CALLED_RIDE_HEIGHT, 217)),
]
BAY_HEADING = 90


VEHICLE_CLEAR_DISTANCE = 200  # a recycling slot removes its vehicle beyond this distance from the player


HELIPAD = (583, GROUND, 280)  # in the middle of the heliport


# The look of each ground vehicle, by its template's name: the model and its body's colour.
VEHICLE_LOOKS = {"Motorbike": ("motorbike", (0.95, 0.45, 0.1)), "Car1": ("car", (0.85, 0.12, 0.12)),
                 "Car2": ("car", (0.15, 0.4, 0.85))}


# How each drives (DrivableVehicle's fields): the bike quick and nimble, the first car fast, the second
# heavier in its turns.
VEHICLE_HANDLING = {
    "Motorbike": {"max_speed": 26, "reverse_speed": 5, "acceleration": 12, "brake": 30, "steer_speed": 120, "grip": 8},
    "Car1": {"max_speed": 32, "reverse_speed": 8, "acceleration": 11, "brake": 26, "steer_speed": 85, "grip": 6},
    "Car2": {"max_speed": 28, "reverse_speed": 8, "acceleration": 9, "brake": 24, "steer_speed": 75, "grip": 5},
    "Traffic": {"max_speed": 24, "reverse_speed": 7, "acceleration": 8, "brake": 24, "steer_speed": 75, "grip": 6},
}


BODY_CLEARANCE = 0.2  # between the road and a vehicle's body box: the wheels carry it over seams and kerbs



ENTRY_REACH = 2  # how near the player stands to a vehicle's body to be offered it


def body_box(size, wheels):
    """A vehicle's body: its box from the clearance over the wheels (at height `wheels` below the origin)
    up to its full height."""
    height = size[1] - BODY_CLEARANCE
    return box((size[0], height, size[2]), trigger=False, center=(0, BODY_CLEARANCE + height / 2 - wheels, 0))


def driving(handling, size, wheels):
    """What a vehicle needs to be driven: the controller with its handling, and the driver's seat (a child),
    where a bike's rider sits up astride it and a car's driver low on the left, inside the body."""
    bike = size[0] < 1
    place = [0, 0.1 - wheels, 0] if bike else [-size[0] / 4, -0.4 - wheels, 0]
    return ({"class": "DrivableVehicle", "seat": "seat", "ride_height": wheels, **VEHICLE_HANDLING[handling]},
            {"id": "seat", "name": "Seat", "position": v(place)})


OWNERSHIP = {"Motorbike": 1, "Car1": 2, "Car2": 3}  # Save's flag ind1..ind3 that unlocks each for driving


BIKE_LEAN = 35  # degrees, the most the motorbike leans into a turn


def vehicle_template(name, size):
    center = (0, size[1] / 2 - CALLED_RIDE_HEIGHT, 0)
    look, colour = VEHICLE_LOOKS[name]
    controller, seat = driving(name, size, CALLED_RIDE_HEIGHT)
    looks, children = [model(look, colour, size, center)], [seat]
    if look == "motorbike":
        # the bike and its rider lean together, about where its wheels meet the road
        controller.update({"lean_object": "leaning", "max_lean": BIKE_LEAN})
        seat["position"] = [seat["position"][0], seat["position"][1] + CALLED_RIDE_HEIGHT, seat["position"][2]]
        children = [{"id": "leaning", "name": "Body", "position": [0, -CALLED_RIDE_HEIGHT, 0],
                     "components": [model(look, colour, size, (0, size[1] / 2, 0))], "children": [seat]}]
        looks = []
    return {"name": name, "tag": "Vehicle", "components": [
        {"class": "Rigidbody", "is_kinematic": True, "use_gravity": False},
        body_box(size, CALLED_RIDE_HEIGHT), *looks, controller,
        {"class": "OwnedVehicle", "ind": OWNERSHIP[name]},
        {"class": "AiVehicle", "status": "empty_off"}, {"class": "ColCalculate", "spark": "template:City/Sparks"}],
        "children": children}


# The chase camera while driving (the game camera's second follow camera): farther and higher than on
# foot, swinging back behind the vehicle a moment after the player last turned it.
DRIVING_VIEW = {"target_offset": [0, 1, 0], "distance": 8, "height": 2, "smooth_time": 0.2, "look": True,
                "recentre_after": 1.5, "zoom_speed": 10, "min_distance": 4, "max_distance": 18,
                "line_of_sight_mask": [0]}


def speedometer():
    """The speed while driving, big on a backed panel at the bottom middle, clear of the stick and the buttons."""
    return ui("Speedometer", at=place((0.5, 0), (0.5, 0), (-85, 14), (85, 66)),
              comps=[{"class": "Image", "color": [0.05, 0.07, 0.1, 0.7], "raycast_target": False},
                     {"class": "Speedometer", "text": "speedText"}],
              children=[ui("Reading", at=FILL, comps=[{"class": "Text", "id": "speedText", "text": "0 km/h",
                                                       "font_size": 30, "alignment": "middle_center"}])])


def vehicle_entry():
    """The way into the ground vehicles by the player, its own and the traffic's: the entry offers the nearest
    one, its Drive button (or E or F) seats the player, switching the sound bed to driving, ending a swim and
    widening the player's trigger box so that checkpoints and zones are met from the road; Get out reverses it."""
    obj = {"id": "vehicleEntry", "name": "VehicleEntry", "components": [
        {"class": "VehicleEntry", "player": "player", "reach": ENTRY_REACH, "get_in_button": "carGetIn",
         "on_foot_panel": "footPanel", "driving_panel": "drivingPanel", "on_foot_camera": "cityFollow",
         "vehicle_camera": "driveCamera"}]}
    get_in = [call("vehicleEntry", "VehicleEntry", "get_in"), call("soundObj", "AudioControl", "Start_vehicle"),
              call("lake", "SwimmingAnimator", "GetCar"), call("target", "Point", "Trig")]
    get_out = [call("vehicleEntry", "VehicleEntry", "get_out"), call("soundObj", "AudioControl", "End_vehicle"),
               call("target", "Point", "TrigOff")]
    hud = [button("GetInCar", get_in, "Drive", "carGetIn", at=hud_slot(0, 0), keys=GET_IN_OUT_KEYS),
           ui("DrivingPanel", "drivingPanel", at=FILL, children=[
               button("GetOut", get_out, "Get out", at=hud_slot(0, 0), keys=GET_IN_OUT_KEYS), speedometer()])]
    return obj, hud


HELI_STATIONS = [(292, GROUND, 272), (735, GROUND, 200)]  # the harbour's plaza, the lake's park


def helicopter():
    """The helicopter: its root flies (flight controller, rotor, body); the cabin notices the player
    and the landing stations."""
    return {"id": "helicopter", "name": "Helicopter", "tag": "Heli", "position": v(HELIPAD), "components": [
        # it settles on the ground where it is left or called to; the flight controller holds it up in the air
        {"class": "Rigidbody", "use_gravity": True}, solid_box((4, 3, 8)),
        model("helicopter", (0.95, 0.75, 0.15), (4, 3, 8), (0, 1.5, 0)),
        {"class": "HelicopterController", "touch_control": True, "enabled": False}, {"class": "LandingGear"},
        {"class": "RotorSpinner", "rotor": "rotor", "speed": 900, "axis": [0, 1, 0], "enabled": False}],
        "children": [
            {"id": "rotor", "name": "Rotor", "position": [0, 3.2, 0], "components": [model("rotor", (1, 1, 1), (10, 0.3, 10))]},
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
    """Fly (or E or F) by the helicopter; in flight Get out, the map, and a stick for the lift and the turn on the
    right of the screen (the move stick on the left flies forward and turns); Land here at a station."""
    h = lambda op: [call("cabin", "Heli", op)]
    return [button("GetInHeli", h("In"), "Fly", "heliGetIn", at=hud_slot(0, 1), keys=GET_IN_OUT_KEYS),
            ui("HeliControls", "heliControls", at=FILL, children=[
                button("GetOut", h("Out"), "Get out", at=hud_slot(0, 0), keys=GET_IN_OUT_KEYS),
                ui("HeliPanel", "heliPanel", at=FILL, children=[
                    button("Map", h("MapOpen") + [call("heliMap", "MapView", "show")], "Map", at=hud_slot(1, 0)),
                    stick("LiftStick", "Horizontal", "Lift", (0.6, 0), (1, 0.6))]),
                # shown at a station, and with the rest of the flight controls only in flight
                dict(button("StationGetOut", h("Out"), "Land here", "stationGetOut", at=hud_slot(0, 1),
                            keys=GET_IN_OUT_KEYS), active=False)])]


# The sign of each purchase point, beside its pad on the north, facing the street (east), so that its words
# float beside the vehicle behind the pad, not over it; and the pad a buyer stands on.
SIGN_OFFSET = (0, 0, 5)
SIGN_SIZE = (3, 4.5, 0.3)
SIGN_BOARD_HEIGHT = 3.4  # the middle of the sign's board, where its words are kept
PRICE_TAG = place((0, 0), (0, 0), (-100, -34), (100, 34))


def price_tag(vehicle, label, icon_name, price):
    """The sign's words, kept over it on the screen: the vehicle's icon and name and its price."""
    return ui(f"{vehicle}PriceTag", at=PRICE_TAG, comps=[
        {"class": "WorldPin", "target": f"buy{vehicle}Sign", "lift": [0, SIGN_BOARD_HEIGHT, 0], "max_distance": 130,
         "near_distance": 10, "far_scale": 0.45}],
        children=[ui("Panel", at=FILL, comps=[{"class": "Image", "color": [0.06, 0.3, 0.14, 0.92], "raycast_target": False}],
                     children=[icon(icon_name, at=place((0, 0.5), (0, 0.5), (6, -24), (54, 24))),
                               ui("Name", at=place((0, 0.5), (1, 1), (60, 0), (-6, -2)), comps=[
                                   {"class": "Text", "text": label, "font_size": 22, "alignment": "middle_left",
                                    "raycast_target": False}]),
                               icon("money", (0.45, 0.85, 0.4), at=place((0, 0), (0, 0.5), (60, 4), (84, -2))),
                               ui("Price", at=place((0, 0), (1, 0.5), (90, 2), (-6, 0)), comps=[
                                   {"class": "Text", "text": money_text(price), "font_size": 22,
                                    "alignment": "middle_left", "color": [1, 0.85, 0.3, 1], "raycast_target": False}])])])


def purchase_points():
    """The points, each with its sign and pad; the HUD's buy buttons and notice, and the signs' words, on a
    canvas of their own under the rest of the HUD."""
    objs, hud, tags = [], [], []
    for cls, vehicle, label, icon_name, price, pos in PURCHASE_POINTS:
        bid = f"{cls}Button"
        # the sign and the pad go with the point when the vehicle is bought
        sign = {"id": f"buy{vehicle}Sign", "name": "Sign", "position": v(SIGN_OFFSET), "rotation": [0, 90, 0],
                "components": [model("sign", SHOP_COLOUR, SIGN_SIZE, (0, SIGN_SIZE[1] / 2, 0))]}
        pad = {"name": "Pad", "components": [model("pad", SHOP_COLOUR, (3, 0.1, 3))]}
        objs.append({"id": f"buy{vehicle}Point", "name": f"Buy{vehicle}Point", "position": v(pos), "components": [
            box((3, 3, 3)), {"class": cls, "BuyButton": bid, "panel": "lowBalance", "Audio": f"{cls}Sound"}],
            "children": [sign, pad]})
        # Apart from its point, which a purchase removes in the frame the sound starts.
        objs.append({"id": f"{cls}Sound", "name": f"Buy{vehicle}Sound", "position": v(pos), "components": [
            {"class": "AudioSource", "clip": "purchase", "play_on_wake": False}]})
        hud.append(button(f"Buy{vehicle}", [call(f"buy{vehicle}Point", cls, "Buy")],
                          f"Buy the {label.lower()} for {money_text(price)}", bid, at=OFFER_BUTTON))
        tags.append(price_tag(vehicle, label, icon_name, price))
    hud.append(notice("LowBalance", "lowBalance", "Not enough money yet", brief=True))
    objs.append(dict(hud_canvas("ShopSigns", tags), components=[dict(HUD_CANVAS, sort_order=-1)]))
    return objs, hud


def call_panel_animation():
    """The call panel opens and closes on its triggers; its buttons show while it is open."""
    return {"parameters": [{"name": "open", "type": "trigger"}, {"name": "close", "type": "trigger"}], "start": "Closed",
            "states": [{"name": "Closed", "tag": "Closed", "length": 1, "loop": True},
                       {"name": "Open", "tag": "Open", "length": 1, "loop": True, "behaviours": ["ChildrenShownInState"]}],
            "transitions": [{"from": "Closed", "to": "Open", "conditions": [{"parameter": "open"}]},
                            {"from": "Open", "to": "Closed", "conditions": [{"parameter": "close"}]}]}


CALLS = ("CallMoto", "CallCar1", "CallCar2", "CallAir")  # in the order of PURCHASE_POINTS


def vehicle_button(k, op):
    """A vehicle's button on the call panel: its icon and name, and whether it is owned or what it costs
    (VehiclePanelStatus writes that, and shows the lock of one not owned). A press says where to buy a
    vehicle not owned, then calls it."""
    _, vehicle, label, icon_name, _, _ = PURCHASE_POINTS[k]
    bindings = [call("caller", "ShopDirections", "Direct", k + 1), call("caller", "mask", op)]
    # a column at the right above the get-in buttons, the motorbike on top: clear of the buttons at the top
    # right, the offer of the moment at the bottom and the notices high in the middle
    y = 110 + 42 * (len(CALLS) - 1 - k)
    at = place((1, 0), (1, 0), (-270, y), (-10, y + 36))
    text = lambda words, size, align, oid=None: dict({"class": "Text", "text": words, "font_size": size, "alignment": align,
                                                    "raycast_target": False}, **({"id": oid} if oid else {}))
    return dict(ui(op[4:], at=at, comps=[{"class": "Image", "color": BUTTON_COLOUR}, {"class": "Button", "on_click": bindings}],
                   children=[icon(icon_name, at=place((0, 0), (0, 1), (6, 4), (40, -4))),
                             ui("Label", at=place((0, 0), (1, 1), (46, 0), (-100, 0)), comps=[text(label, 20, "middle_left")]),
                             ui("Status", at=place((1, 0), (1, 1), (-96, 0), (-8, 0)),
                                comps=[text("", 20, "middle_right", f"status{vehicle}")]),
                             dict(icon("lock", (1, 0.85, 0.3), at=place((1, 0.5), (1, 0.5), (-118, -10), (-98, 10))),
                                  id=f"lock{vehicle}")]), active=False)


def vehicle_calls():
    objs = [{"id": slot, "name": slot, "position": v(pos), "rotation": [0, BAY_HEADING, 0], "components": [
        {"class": "DestroyObject", "clearDistance": VEHICLE_CLEAR_DISTANCE, "myRoot": f"template:{tpl}",
         "pos": f"{slot}Marker", "vehicle": True}], "children": [{"id": f"{slot}Marker", "name": "Marker"}]}
        for _, slot, tpl, pos in GROUND_VEHICLES]
    objs += [{"id": f"heliStation{k + 1}", "name": f"HeliStation{k + 1}", "tag": "Heli_station", "position": v(pos), "components": [
        box((12, 6, 12)), model("pad", (0.2, 0.45, 0.8), (10, 0.1, 10), (0, 0.05, 0))]}
             for k, pos in enumerate(HELI_STATIONS)]
    directions = [f"Buy the {label.lower()} at {SHOP_NAMES[vehicle]}\nFollow the arrow"
                  for _, vehicle, label, *_ in PURCHASE_POINTS]
    vehicles = [vehicle for _, vehicle, *_ in PURCHASE_POINTS]
    objs.append({"id": "caller", "name": "Caller", "components": [
        {"class": "mask", "moto": "MotoSlot", "car1": "Car1Slot", "car2": "Car2Slot", "Air": "helicopter",
         "obj": "callSpot", "buy": "mustBuy", "panel": "noRoom", "call_panel": "callPanelAnim"},
        {"class": "CallCarPanel"},
        {"class": "ShopDirections", "notice": "mustBuyText", "directions": directions, "shops": shop_point_ids(),
         "arrow": "arrow", "arrow_turn": "arrowTurn", "player": "player"},
        {"class": "VehiclePanelStatus", "status": [f"status{x}" for x in vehicles], "locks": [f"lock{x}" for x in vehicles]}]})
    c = lambda op: [call("caller", "mask", op)]
    # shown while the panel's animator has it open
    hud = [ui("CallPanel", at=FILL, comps=[{"class": "Animator", "id": "callPanelAnim", "controller": "call_panel"}],
              children=[vehicle_button(k, op) for k, op in enumerate(CALLS)]),
           notice("MustBuy", "mustBuy", "Buy this vehicle first", active=False, brief=True, text_id="mustBuyText"),
           notice("NoRoom", "noRoom", "No room for it here", brief=True)]
    return objs, hud, button("CallButton", c("OpenClosePanel"), "Vehicles")
