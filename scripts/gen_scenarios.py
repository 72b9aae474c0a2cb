#!/usr/bin/env python3
"""Writes the mission scenarios under app/tests/scenarios from the city's mission table.

The scripts are committed; run this after changing the mission table of
scripts/content/missions.py: python3 scripts/gen_scenarios.py
"""
import pathlib
import sys
import types

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from content import city, gym, horse, landmarks, missions, square, street, vehicles, world  # noqa: E402

# The tables of the content modules, under one name.
content = types.SimpleNamespace(**{name: value for module in (city, gym, horse, landmarks, missions, square, street,
                                                               vehicles, world)
                                   for name, value in vars(module).items() if not name.startswith("_")})
OUT = HERE.parent / "app" / "tests" / "scenarios"

TO_CITY = """# from the menu through the home to the city
press Canvas/Main/PlayPage/Play
frames 3
expect log "scene loaded: ToHome"
move Player 0 20 12
seconds 4
expect log "scene loaded: City"
frames 5
"""


# The loading screen on the way to the city shows a secondary-network video;
# watched to its end it pays the reward video's amount.
LOADING_VIDEO_PAY = 10000
CASH = 1000  # a money pickup


def zone(n):
    return content.MISSION_PLACES[n]["start"]


def xyz(p):
    return " ".join(f"{c:g}" for c in p)


def run_route(n, count=content.CHECKPOINTS, first=1):
    out = []
    for p in content.MISSION_PLACES[n]["checkpoints"][first - 1:first - 1 + count]:
        out += [f"move Player {xyz(p)}", "frames 3"]
    return out


def start(n):
    return [f"move Player {xyz(zone(n))}", "frames 3", f"expect active CityHud/InfoPanel{n}",
            f"press CityHud/InfoPanel{n}/Start", "frames 2", "expect active Arrow"]


def claim(n):
    return [f"move Player {xyz(content.MISSION_PLACES[n]['reward'])}", "frames 3",
            f"expect active CityHud/RewardPanel{n}", f"press CityHud/RewardPanel{n}/Claim", "frames 2",
            f"expect Progress Save mis{n} 1", f"expect inactive CityHud/RewardPanel{n}", "expect inactive Arrow"]


def all_missions():
    lines = ["# Every mission of the city, one after the other, each to its reward.", TO_CITY,
             "expect Progress Save mission_int 0"]
    money, gem = None, None
    for n, (kind, m, g, _) in content.MISSIONS.items():
        lines.append(f"# mission {n} ({kind}): {m} money, {g} gems")
        lines += start(n) + run_route(n)
        lines += claim(n)
        lines.append(f"expect Progress Save mission_int {n}")
        lines.append(f"expect Player/Target Point point 0")
    total_m = sum(m for _, m, _, _ in content.MISSIONS.values())
    total_g = sum(g for _, _, g, _ in content.MISSIONS.values())
    lines += ["print Progress Save money", f"expect log \"services: achievement 'ach_missions_15'\"",
              f"expect Progress Save gem {total_g}",
              "# the finished missions hide their start objects and signs",
              "expect inactive Mission1/Mission1", "expect inactive Mission15/Sign15"]
    (OUT / "missions_all.script").write_text("\n".join(lines) + "\n")
    return total_m


def countdown():
    n = 12
    limit = content.MISSIONS[n][3]["i"]
    lines = [f"# Mission {n} runs against a {limit} s clock: first it times out, then it is won.", TO_CITY]
    lines += start(n) + run_route(n, 1)
    lines += [f"expect Player/Target Point point 1", f"seconds {limit}", "expect active CityHud/TimeOut",
              "expect Progress Save ind_panel false", "expect Player/Target Point point 0", "expect inactive Arrow",
              "seconds 2.1", "expect inactive CityHud/TimeOut"]
    lines += ["# leave the zone and come back to be offered the mission again",
              f"move Player {xyz(content.MISSION_PLACES[n]['away'])}", "frames 3"]
    lines += start(n) + run_route(n) + claim(n) + ["expect inactive CityHud/TimeOut"]
    (OUT / "mission_countdown_timeout.script").write_text("\n".join(lines) + "\n")


def segment():
    n = 3
    lines = [f"# Mission {n} times each segment: it times out once, then the marker keeps it in time.", TO_CITY]
    lines += start(n) + run_route(n, 1) + ["expect active CityHud/TimeBar3", "seconds 12.1",
                                            "expect active CityHud/TimeOut", "expect inactive CityHud/TimeBar3",
                                            "expect Progress Save ind_panel false", "seconds 2.1"]
    lines += [f"move Player {xyz(content.MISSION_PLACES[n]['away'])}", "frames 3"]
    lines += start(n) + run_route(n, 1) + ["seconds 8", "# the segment marker restarts the segment clock",
                                            f"move Player {xyz(content.MISSION_PLACES[n]['marker'])}", "frames 3",
                                            f"expect Mission3 Mission03 i 0.06"]
    lines += run_route(n, 2, first=2) + claim(n)
    (OUT / "mission_segment_timeout.script").write_text("\n".join(lines) + "\n")


def restart():
    n = 1
    _, money, gem, _ = content.MISSIONS[n]
    x, y, z = content.SPAWN["ToHome"]
    _, vehicle, price, (bx, by, bz) = content.PURCHASE_POINTS[0]
    before = LOADING_VIDEO_PAY + CASH + money - price
    lines = ["# Progress made in one run is there after the program is started again on the same data folder.",
             TO_CITY, f"expect Progress Save money {LOADING_VIDEO_PAY}", "# a bundle of cash, then mission 1",
             f"move Player {xyz(content.CASH_PICKUPS[0])}", "frames 10",
             f"expect Progress Save money {LOADING_VIDEO_PAY + CASH}"]
    lines += start(n) + run_route(n) + claim(n)
    lines += [f"# the {vehicle.lower()}", f"move Player {bx} {by} {bz}", "frames 3", f"press CityHud/Buy{vehicle}",
              "frames 2", "expect Progress Save ind1 1"]
    lines += [f"expect Progress Save money {before}", f"expect Progress Save gem {gem}",
              "expect Progress Save mission_int 1",
              "restart ToMenu", "expect log \"scene loaded: ToMenu\"", "expect no-log \"scene loaded: City\"",
              "# the home holds the counters too: nothing was lost on the way down",
              "press Canvas/Main/PlayPage/Play", "frames 3", "expect log \"scene loaded: ToHome\"",
              f"expect Progress Save money {before}", f"expect Progress Save gem {gem}",
              f"expect Progress Save mis{n} 1", "expect Progress Save mission_int 1", "expect Progress Save ind1 1",
              "move Player 0 20 12", "seconds 4", "expect log \"scene loaded: City\"", "frames 5",
              "# the loading screen's video paid once more on the way",
              f"expect Progress Save money {before + LOADING_VIDEO_PAY}", f"expect Progress Save gem {gem}",
              f"expect Progress Save mis{n} 1", "expect Progress Save mis2 0", "expect Progress Save mission_int 1",
              "expect Progress Save ind1 1", "expect Progress Save ind2 0",
              f"# an owned vehicle's purchase point is gone", f"move Player {bx} {by} {bz}", "frames 3",
              f"expect inactive CityHud/Buy{vehicle}",
              f"# a finished mission hides its start object and sign", f"expect inactive Mission{n}/{content.start_name(n)}",
              f"expect inactive Mission{n}/Sign{n}", "expect active Mission2/Mission2"]
    (OUT / "restart_keeps_progress.script").write_text("\n".join(lines) + "\n")


def gym_and_back():
    gx, gy, gz = content.SPAWN["ToGym"]
    hx, hy, hz = content.MISSION_PLACES[10]["start"]
    lines = ["# Through the gym door and back: the city puts the player at the gym's spawn point.", TO_CITY,
             "# somewhere far from the gym", f"move Player {hx} {hy} {hz}", "frames 2",
             "press CityHud/GymDoor", "frames 2", "expect Keep SaveSystem level \"ToGym\"",
             "expect Keep SaveSystem saved true", f"expect Keep SaveSystem pos [{gx}, {gy}, {gz}]",
             "seconds 3", "expect log \"scene loaded: ToGym\"", "expect active Exit",
             "move Player {} {} {}".format(*content.GYM_EXIT), "seconds 5", "expect active Mission10",
             f"expect position Player {gx} {gy} {gz}", "expect Keep SaveSystem level \"ToGym\""]
    # the other two side areas bring the player back at their own points
    for level, door in (("ToHorse", "HorseDoor"), ("ToGarden", "GardenDoor")):
        x, y, z = content.SPAWN[level]
        lines += [f"# {level}", f"move Player {hx} {hy} {hz}", "frames 2", f"press CityHud/{door}", "seconds 3",
                  f"expect log \"scene loaded: {level}\"", "expect active Exit", "move Player 0 20 -12", "seconds 5",
                  "expect active Mission10", f"expect position Player {x} {y} {z}",
                  f"expect Keep SaveSystem level \"{level}\""]
    (OUT / "gym_and_back.script").write_text("\n".join(lines) + "\n")


def city_square():
    d = content.SPAWNER_DISTANCE
    mx, my, mz = content.GOAL_MOUTH
    sx, sy, sz = content.CASH_SPAWN
    ball_y = content.BALL[1]
    lines = ["# The square: the clock runs, a ball scored in the goal shows a prize, cash turns up near the spawner.",
             TO_CITY,
             "# the clock was set to 9:30 when the city started and runs a minute per second",
             "expect ClockTower/Digital/Hours ClockDigitGroup value 9", "expect ClockTower/Analog AnalogClockDisplay speed 60",
             "expect ClockTower/Digital DigitalClockDisplay speed 60",
             "call ClockTower/Digital/Hours ClockDigitGroup set_to_value 9",
             "call ClockTower/Digital/Minutes ClockDigitGroup set_to_value 59",
             "call ClockTower/Digital/Seconds ClockDigitGroup set_to_value 0",
             "seconds 1.05", "expect ClockTower/Digital/Hours ClockDigitGroup value 10",
             "expect ClockTower/Digital/Minutes ClockDigitGroup value 0",
             "expect ClockTower/Digital/Hours ClockDigitGroup digits \"10\"",
             "# held still, the face keeps its time; the timer keeps the face at its own speed",
             "set ClockTower ClockTimer clockSpeed 0", "frames 1",
             "expect ClockTower/Digital DigitalClockDisplay speed 0", "seconds 2",
             "expect ClockTower/Digital/Minutes ClockDigitGroup value 0",
             "# the player in the goal is no goal; the ball is",
             "expect inactive CityHud/GoalPanel", f"move Player {mx} {my} {mz}", "frames 3",
             "expect inactive GoalPrize", "expect inactive CityHud/GoalPanel",
             f"move Player {mx - 20} {my} {mz}", f"move Ball {mx} {ball_y} {mz}", "frames 3",
             "expect active CityHud/GoalPanel", "expect active GoalPrize",
             "expect GoalArrow LookAtTargetController Target \"GoalPrize\"",
             "seconds 1.1", "expect inactive CityHud/GoalPanel", "expect active GoalPrize",
             "# the prize is a gem", "expect Progress Save gem 0", f"move Player {mx + 8} {my} {mz}", "frames 5",
             "expect Progress Save gem 1",
             f"# the spawner: nothing at {d} units from its point, cash once a hair nearer",
             f"expect Progress Save money {LOADING_VIDEO_PAY}",
             f"move Player {sx} {sy} {sz + d}", "frames 3", "expect no-log aaaaaaaaaaa", "expect Spawner inter bb true",
             f"move Player {sx} {sy} {round(sz + d - 0.01, 2)}", "frames 2", "expect log aaaaaaaaaaa",
             "expect Spawner inter bb false", "expect active CashBundle", f"expect position CashBundle {sx} {sy} {sz}",
             f"move Player {sx} {sy} {sz}", "frames 5", f"expect Progress Save money {LOADING_VIDEO_PAY + CASH}",
             "# spent: going away and coming back brings no more",
             f"move Player {content.CLOCK_TOWER[0]} {sy} {content.CLOCK_TOWER[2] - 10}", "frames 3",
             f"move Player {sx} {sy} {sz + 5}", "frames 3",
             f"expect Progress Save money {LOADING_VIDEO_PAY + CASH}", "expect Spawner inter bb false"]
    (OUT / "city_square.script").write_text("\n".join(lines) + "\n")


def buy(vehicle, cls, price, pos, balance):
    """Into a purchase point with too little money, then with exactly the price."""
    x, y, z = pos
    n = {"buyMoto": 1, "buyVehicle1": 2, "buyVehicle2": 3, "buyHeli": 4}[cls]
    return [f"# the {vehicle.lower()} costs {price}", f"move Player {x} {y} {z}", "frames 3",
            f"expect active CityHud/Buy{vehicle}", f"set Progress Save money {price - 1}",
            f"press CityHud/Buy{vehicle}", "frames 1", "expect active CityHud/LowBalance",
            f"expect Progress Save money {price - 1}", f"expect Progress Save ind{n} 0", "seconds 1.05",
            "expect inactive CityHud/LowBalance", f"expect active CityHud/Buy{vehicle}",
            "# the player's savings, just enough", f"set Progress Save money {price}", f"press CityHud/Buy{vehicle}",
            "frames 2", "expect Progress Save money 0", f"expect Progress Save ind{n} 1", "expect inactive CityHud/LowBalance",
            f"expect inactive CityHud/Buy{vehicle}",
            f"move Player {x} {y} {z - 20}", "frames 2"]


CALL_SPOT = content.CALL_SPOT  # from the player, who faces +z as the caller does


def ground_place(px, py, pz):
    """Where a called ground vehicle stands: one up, one along the caller's forward, three along the spot's front right."""
    d = 3 / 2 ** 0.5
    return round(px + CALL_SPOT[0] + d, 4), py + 1, round(pz + 1 + d, 4)


def heli_place(px, py, pz):
    """Where the called helicopter lands: three to the caller's left, two up, five ahead of the spot."""
    return px + CALL_SPOT[0] - 3, py + 2, pz + 5


def at(path, p):
    return f"expect position {path} {p[0]} {p[1]} {p[2]}"


def vehicles():
    # open ground in the park, the player facing north: room ahead and to the right
    px, py, pz = content.PARK[0] + 19, content.GROUND, content.PARK[1] + 9
    dx, _, dz = content.DANGER
    lines = ["# Buying each vehicle and calling it: unowned, with no room beside the player, and free.", TO_CITY,
             "# nothing is owned yet: a call only says so",
             "press CityHud/PlayPanels/FootPanel/CallButton", "frames 1", "expect Caller mask ind true",
             *[l for b in ("Moto", "Car1", "Car2", "Air") for l in (
                 f"press CityHud/CallPanel/{b}", "frames 1", "expect active CityHud/MustBuy",
                 "expect inactive CityHud/NoRoom", "seconds 1.05", "expect inactive CityHud/MustBuy")],
             "expect position Helicopter "
             + " ".join(str(c) for c in content.HELIPAD),
             "# the panel closes by itself", "seconds 5", "expect Caller mask ind false", "expect inactive CityHud/MustBuy"]
    for cls, vehicle, price, pos in content.PURCHASE_POINTS:
        lines += buy(vehicle, cls, price, pos, None)
    lines += ["# the bought helicopter's point is gone, the others with it",
              "expect log \"ads: interstitial\"",
              "# far from the parking lot: each car is brought as a fresh one beside the player",
              f"move Player {px} {py} {pz}", "frames 2",
              "press CityHud/CallPanel/Moto", "frames 2", "expect inactive CityHud/NoRoom",
              at("MotoSlot/Marker", ground_place(px, py, pz)), "expect MotoSlot DestroyObject ind 0",
              "# again on the same spot: the bike itself is in the way", "press CityHud/CallPanel/Moto", "frames 1",
              "expect active CityHud/NoRoom", "seconds 1.05", "expect inactive CityHud/NoRoom",
              "# a few steps on, the bike is near: it is moved, not cloned",
              f"move Player {px} {py} {pz + 20}", "frames 2", "press CityHud/CallPanel/Moto", "frames 2",
              at("MotoSlot/Marker", ground_place(px, py, pz + 20)),
              "press CityHud/CallPanel/Car1", "frames 1", "expect active CityHud/NoRoom", "seconds 1.05",
              f"move Player {px + 20} {py} {pz + 20}", "frames 2", "press CityHud/CallPanel/Car1", "frames 2",
              at("Car1Slot/Marker", ground_place(px + 20, py, pz + 20)),
              "# the second car: no room beside the first, then a spot further on",
              f"move Player {px + 20} {py} {pz + 20}", "frames 2", "press CityHud/CallPanel/Car2", "frames 1",
              "expect active CityHud/NoRoom", "seconds 1.05",
              f"move Player {px + 40} {py} {pz + 20}", "frames 2", "press CityHud/CallPanel/Car2", "frames 2",
              at("Car2Slot/Marker", ground_place(px + 40, py, pz + 20)),
              "# the helicopter comes down behind and to the left of the player",
              "press CityHud/CallPanel/Air", "frames 2", "expect inactive CityHud/NoRoom",
              at("Helicopter", heli_place(px + 40, py, pz + 20)),
              "# with the danger zone ahead there is no room for it",
              f"move Player {dx - 1.5} {py} {dz - 12}", "frames 2", "press CityHud/CallPanel/Air", "frames 1",
              "expect active CityHud/NoRoom", at("Helicopter", heli_place(px + 40, py, pz + 20))]
    (OUT / "vehicles_buy_and_call.script").write_text("\n".join(lines) + "\n")


TO_GYM = TO_CITY + """press CityHud/GymDoor
seconds 3
expect log "scene loaded: ToGym"
"""
# The gem payer's repetition: one gem a second after it starts, then one every second and a half.
FIRST_GEM, REPETITION = 1.0, 1.5


def gems_after(seconds):
    return 0 if seconds < FIRST_GEM else int((seconds - FIRST_GEM) // REPETITION) + 1


def workout(start, stop, payer, fit, gems, extra_on=(), extra_off=()):
    """One exercise: started, paying for a while, stopped and paying no more."""
    t = 3.2
    out = [f"press {start}", "frames 1", f"expect Player Animator get_int(\"fit\") {fit}", f"expect active {stop}",
           f"expect active {payer}", *extra_on, f"seconds {t}", f"expect Progress Save gem {gems + gems_after(t)}",
           f"press {stop}", "frames 1", "expect Player Animator get_int(\"fit\") 0", f"expect inactive {stop}",
           f"expect inactive {payer}", *extra_off, "seconds 2", f"expect Progress Save gem {gems + gems_after(t)}"]
    return out, gems + gems_after(t)


def gym_stations():
    lines = ["# The gym's three stations: each exercise pays a gem a repetition until it is stopped.", TO_GYM,
             "expect active GymHud/JumpButton", "expect inactive GymHud/BarbellStart", "expect Progress Save gem 0"]
    gems = 0
    st = {cls: pos for cls, _, pos in content.GYM_STATIONS}
    x, y, z = st["fit1"]
    lines += ["# the barbell", f"move Player {x} {y} {z}", "frames 3", "expect active GymHud/BarbellStart",
              "expect inactive GymHud/JumpButton"]
    w, gems = workout("GymHud/BarbellStart", "GymHud/BarbellStop", "Barbell/GemPayer", 1, gems,
                      ["expect inactive GymHud/BarbellStart", "expect active Player/BarbellInHands",
                       "expect inactive Barbell/BarbellRack"],
                      ["expect active GymHud/BarbellStart", "expect inactive Player/BarbellInHands",
                       "expect active Barbell/BarbellRack"])
    lines += w + ["# walking off shows the jump button again", f"move Player {x} {y} {z - 6}", "frames 3",
                  "expect inactive GymHud/BarbellStart", "expect active GymHud/JumpButton"]
    x, y, z = st["fit2"]
    lines += ["# the dumbbells", f"move Player {x} {y} {z}", "frames 3", "expect active GymHud/DumbbellsStart"]
    w, gems = workout("GymHud/DumbbellsStart", "GymHud/DumbbellsStop", "Dumbbells/GemPayer", 2, gems,
                      ["expect active Player/DumbbellLeft", "expect active Player/DumbbellRight",
                       "expect inactive Dumbbells/DumbbellRack"],
                      ["expect inactive Player/DumbbellLeft", "expect inactive Player/DumbbellRight",
                       "expect active Dumbbells/DumbbellRack"])
    lines += w
    x, y, z = st["fit3"]
    lines += ["# the mat: three exercises, the camera lower for each", f"move Player {x} {y} {z}", "frames 3",
              "expect active GymHud/MatStart"]
    for fit, (name, height) in enumerate((("Squats", 1.0), ("PushUps", 1.0), ("SitUps", 1.4)), start=3):
        w, gems = workout(f"GymHud/MatStart/{name}", "GymHud/MatStop", "Mat/GemPayer", fit, gems,
                          ["expect inactive GymHud/MatStart", f"expect \"Main Camera\" FollowCamera target_offset [0, {height}, 0]"],
                          ["expect active GymHud/MatStart", "expect \"Main Camera\" FollowCamera target_offset [0, 1.7, 0]"])
        lines += w
    (OUT / "gym_stations.script").write_text("\n".join(lines) + "\n")


def fitness_moves():
    lines = ["# The fitness moves: three put the player at their spot until stopped, the somersault ends by itself.",
             TO_GYM]
    for cls, op, spot, (x, y, z) in content.FITNESS_MOVES:
        name = cls[7:]
        lines += [f"# {name.lower()}", f"expect inactive GymHud/{name}Start", f"move Player {x} {y} {z}", "frames 3",
                  f"expect active GymHud/{name}Start", f"press GymHud/{name}Start", "frames 1",
                  f"expect Player Animator get_bool(\"{name}\") true"]
        if spot:
            lines += [f"expect position Player {spot[0]} {spot[1]} {spot[2]}", "# facing the mirror, or along the treadmill",
                      "expect rotation Player 0 180 0", f"expect active GymHud/{name}Stop",
                      f"expect inactive GymHud/{name}Start", f"expect Player Animator state() \"{name}\"",
                      "seconds 1", f"expect Player Animator get_bool(\"{name}\") true",
                      f"press GymHud/{name}Stop", "frames 1", f"expect Player Animator get_bool(\"{name}\") false",
                      f"expect inactive GymHud/{name}Stop", "frames 1", "expect Player Animator state() \"Idle\""]
        else:
            lines += ["expect position Player {} {} {}".format(x, y, z), "seconds 2.9",
                      f"expect Player Animator get_bool(\"{name}\") true", "seconds 0.2",
                      f"expect Player Animator get_bool(\"{name}\") false", f"expect active GymHud/{name}Start"]
        lines += [f"move Player {x} {y} {z - 5}", "frames 2"]
    (OUT / "fitness_moves.script").write_text("\n".join(lines) + "\n")


def city_ambient():
    x, y, z = content.PARKING_GATE
    lines = ["# The square's fountain plays from the start; the parking gate lifts once someone comes near it.",
             TO_CITY, "expect Fountain ParticleSystem is_playing() true",
             "expect ParkingGate Animator state() \"Down\"", "seconds 2",
             "expect ParkingGate Animator state() \"Down\"", "expect ParkingGate Animator normalized_time() 0",
             f"move Player {x} {y} {z}", "seconds 1.1", "expect ParkingGate Animator state() \"Up\"",
             "# it stays up when the player has gone", f"move Player {x} {y} {z + 30}", "seconds 1",
             "expect ParkingGate Animator state() \"Up\"",
             "# the motion blur switch in the pause screen",
             "press CityHud/PlayPanels/PauseButton", "frames 1", "press CityHud/PauseCanvas/BlurOn",
             "press CityHud/PauseCanvas/BlurOff", "press CityHud/PauseCanvas/Continue", "frames 1",
             "expect no-log MissingReference", "expect active CityHud/PlayPanels"]
    (OUT / "city_ambient.script").write_text("\n".join(lines) + "\n")


def swimming():
    x, y, z = content.LAKE
    h = content.SWIM_HEIGHT
    lines = ["# Into the lake: the player swims at the surface, faster, the camera higher; out again, walking.", TO_CITY,
             "expect Player Animator state() \"Walk\"", "expect active CityHud/PlayPanels/FootPanel/JumpButton",
             f"move Player {x} {y} {z}", "frames 3", f"expect position Player {x} {h} {z}",
             "expect Player Animator state() \"Swim\"", "expect Player CharacterMovement move_speed_multiplier 2.5",
             "expect \"Main Camera\" FollowCamera target_offset [0, 2.2, 0]",
             "expect inactive CityHud/PlayPanels/FootPanel/JumpButton",
             "# the water camera keeps to the surface under the player",
             f"expect position WaterCamera {x} {h + 0.3} {z}",
             "# swimming across: the height is left to the player now", f"move Player {x + 10} {h} {z + 5}", "frames 2",
             f"expect position WaterCamera {x + 10} {h + 0.3} {z + 5}",
             "expect Player Animator state() \"Swim\"",
             f"# onto the bank", f"move Player {x} {y} {z + 30}", "frames 3", "expect Player Animator state() \"Walk\"",
             "expect Player CharacterMovement move_speed_multiplier 1.3",
             "expect \"Main Camera\" FollowCamera target_offset [0, 1.7, 0]",
             "expect active CityHud/PlayPanels/FootPanel/JumpButton", f"expect position Player {x} {y} {z + 30}"]
    (OUT / "swimming.script").write_text("\n".join(lines) + "\n")


def riding():
    hx, hy, hz = content.HORSE
    sx, sy, sz = content.SADDLE
    seat = (hx + sx, hy + sy, hz + sz)
    lx, ly, lz = content.RIDER_HANDS["LeftHand"]
    palm = content.PALM
    grip = (seat[0] + lx + palm[0] / 2, seat[1] + ly + palm[1] / 2, round(seat[2] + lz + palm[2] / 2, 4))
    lines = ["# The horse: the ride button by its side, the orbit camera and horse panel while riding, the handles in",
             "# the rider's hands while it shakes its head, a ride forward, getting off, and the horse asleep at last.",
             TO_CITY, "press CityHud/HorseDoor", "seconds 3", "expect log \"scene loaded: ToHorse\"",
             "expect inactive HorseHud/MountButton", "expect active HorseHud/JumpButton",
             f"move Player {hx} {hy} {hz - 1.5}", "frames 3", "expect active HorseHud/MountButton",
             "press HorseHud/MountButton", "frames 1", "expect Horse HorseController ridden() true",
             at("Horse/Saddle/Player", seat), "expect active HorseHud/HorsePanel", "expect inactive HorseHud/JumpButton",
             "expect Horse Animator state() \"Stand\"", "seconds 2.1", "expect Horse Animator state() \"Shake\"",
             "# between the rider's hand and its palm", at("Horse/StrideHandleL", grip),
             "# a second of riding at full speed", "axis Vertical 1", "seconds 1", "axis Vertical 0", "frames 1",
             f"expect position Horse {hx} {hy} {hz + content.HORSE_SPEED}",
             "press HorseHud/HorsePanel/Dismount", "frames 2", "expect Horse HorseController ridden() false",
             "expect inactive HorseHud/HorsePanel", "expect active HorseHud/JumpButton",
             f"expect position Player {hx - 2} {hy} {hz + content.HORSE_SPEED}",
             "# left alone, the horse stands and shakes its head until it falls asleep",
             "expect Horse HorseController sleeping false",
             f"seconds {(content.HORSE_SLEEP_LIMIT + 1) * (content.HORSE_IDLE + content.HORSE_SHAKE)}",
             "expect Horse HorseController sleeping true"]
    (OUT / "riding.script").write_text("\n".join(lines) + "\n")


def street_traffic():
    cars, walkers = len(content.TRAFFIC_SLOTS), len(content.PEDESTRIAN_SLOTS)
    own = len(content.GROUND_VEHICLES)
    c1, c2 = content.TRAFFIC_SLOTS[0], content.TRAFFIC_SLOTS[1]
    lamp, (lx, ly, lz) = min(content.LAMP_POSTS, key=lambda l: (l[1][0] - c1[0]) ** 2 + (l[1][2] - c1[2]) ** 2)
    home = content.SPAWN["ToHome"]
    far = (779, 20, 600)  # a sidewalk on the other side of the city
    bx, by, bz = content.BUS_STOP
    nv, np_ = content.TRAFFIC_VEHICLES, content.TRAFFIC_PEDESTRIANS
    lines = ["# The street: a car knocks a lamp post over, put back once nobody sees it; cars and pedestrians go",
             "# when the player is far and come back where they were; the bus stop's crowd comes back out of sight.",
             TO_CITY, f"expect Traffic TrafficManager vehicle_count {nv}", f"expect Traffic TrafficManager pedestrian_count {np_}",
             "expect TrafficSlot1 DestroyObject ind 0",
             "# the player looks at the lamp post as a car runs into it", f"move Player {lx} {ly} {lz - 8}", "frames 2",
             f"move TrafficCar1 {lx} {ly} {lz}", "frames 2", f"expect {lamp} Rigidbody mass 50",
             f"move TrafficCar1 {c1[0]} {c1[1]} {c1[2]}",
             "# far away: the street empties and the lamp post stands again",
             f"move Player {xyz(far)}", "seconds 1",
             "expect log aaaaaa", at(lamp, (lx, ly, lz)), f"expect rotation {lamp} 0 0 0",
             "expect TrafficSlot1 DestroyObject ind 1", "expect PedestrianSlot1 DestroyObject ind 1",
             f"expect Traffic TrafficManager vehicle_count {nv - cars - own}",
             f"expect Traffic TrafficManager pedestrian_count {np_ - walkers}",
             "# back: everything returns a unit above where it went", f"move Player {xyz(home)}", "seconds 1",
             f"expect Traffic TrafficManager vehicle_count {nv}", f"expect Traffic TrafficManager pedestrian_count {np_}",
             at("TrafficCar1", (c1[0], c1[1] + 1, c1[2])), at("TrafficCar2", (c2[0], c2[1] + 1, c2[2])),
             "# the bus stop: its crowd went while out of sight, and comes back when the player is near",
             "expect BusStop Destry2 ind 1", f"move Player {bx + 10} {by} {bz}", "frames 2",
             "expect BusStop Destry2 ind 0", at("Waiting", (bx, by, bz))]
    (OUT / "street_traffic.script").write_text("\n".join(lines) + "\n")


def helicopter():
    _, vehicle, price, (bx, by, bz) = content.PURCHASE_POINTS[3]
    hx, hy, hz = content.HELIPAD
    sx, sy, sz = content.HELI_STATIONS[0]
    lines = ["# The helicopter: not offered until bought; boarded, flown, landed at a station and left there.", TO_CITY,
             f"move Player {hx} {hy} {hz}", "frames 3", "expect inactive CityHud/GetInHeli",
             "expect Helicopter Rigidbody mass 20000", "expect Helicopter/Cabin Heli bul false",
             f"set Progress Save money {price}", f"move Player {bx} {by} {bz}", "frames 3", f"press CityHud/Buy{vehicle}",
             "frames 2", "expect Progress Save ind4 1",
             f"move Player {hx} {hy} {hz}", "frames 3", "expect active CityHud/GetInHeli",
             "press CityHud/GetInHeli", "frames 1", "expect inactive Helicopter/Seat/Player",
             "expect Helicopter/Seat/Player Rigidbody is_kinematic true", "expect Helicopter/Cabin Heli bul true",
             "expect active CityHud/HeliControls", "expect inactive CityHud/GetInHeli",
             "expect inactive CityHud/PlayPanels/FootPanel", "expect Helicopter Rigidbody mass 10",
             "expect active Helicopter/AboardMarker",
             "# the map takes the touch controls away while it is open",
             "press CityHud/HeliControls/HeliPanel/Map", "frames 1", "expect inactive CityHud/HeliControls/HeliPanel",
             "expect Helicopter HelicopterController touch_control false",
             "press CityHud/HeliControls/CloseMap", "frames 1", "expect active CityHud/HeliControls/HeliPanel",
             "expect Helicopter HelicopterController touch_control true",
             "# up and away", "axis Lift 1", "seconds 1", "axis Lift 0", "frames 1",
             "expect inactive CityHud/StationGetOut",
             f"# over the landing station", f"move Helicopter {sx} {sy} {sz}", "frames 3", "expect active CityHud/StationGetOut",
             "press CityHud/StationGetOut", "frames 2", "expect Helicopter/Cabin Heli bul false",
             "expect active Player", "expect active CityHud/PlayPanels/FootPanel", "expect inactive CityHud/HeliControls",
             "expect Helicopter Rigidbody mass 20000", "expect inactive Helicopter/AboardMarker",
             "expect Player Rigidbody is_kinematic false"]
    (OUT / "helicopter.script").write_text("\n".join(lines) + "\n")


def sparks():
    (x1, y1, z1), (x2, y2, z2) = content.TRAFFIC_SLOTS[0], content.TRAFFIC_SLOTS[1]
    drop = lambda car, x, y, z: [f"move {car} {x} {y + 0.5} {z}", f"set {car} Rigidbody is_kinematic false",
                                 f"set {car} Rigidbody velocity [0, -5, 0]", "frames 10"]
    lines = ["# A car that comes down hard on the road throws sparks, but only while the player drives it.", TO_CITY,
             f"move Player {x1} {y1} {z1 - 10}", "frames 2", "# in traffic: no sparks"]
    lines += drop("TrafficCar2", x2, y2, z2) + [at("TrafficCar2", (x2, y2, z2)), "expect no-log contact", "expect TrafficCar2 AiVehicle status 2",
                                               "# driven by the player", "set TrafficCar1 AiVehicle status \"player\""]
    lines += drop("TrafficCar1", x1, y1, z1) + ["expect log contact", "expect active Sparks",
                                               "expect Sparks ParticleSystem is_playing() true"]
    (OUT / "sparks.script").write_text("\n".join(lines) + "\n")


all_missions()
countdown()
segment()
restart()
gym_and_back()
city_square()
vehicles()
gym_stations()
fitness_moves()
city_ambient()
swimming()
riding()
street_traffic()
helicopter()
sparks()
