#!/usr/bin/env python3
"""Writes the scenarios under app/tests/scenarios from the tables of the content modules.

The player-level scenarios play by input alone (the input-only header): they walk with the move axes,
press buttons with the pointer or a finger and steer with walk-to, never moving, setting or calling
anything. The few unit-level ones check one component and say so in their first line.

The scripts are committed; run this after changing a table of scripts/content/:
    python3 scripts/gen_scenarios.py
"""
import math
import pathlib
import sys
import types

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from content import city, gym, home, horse, lake, menu, missions, rooms, side_areas, square, street, vehicles, world  # noqa: E402
from content.kit import JUMP_BUTTON, LOOK_PAD_AREA, MOVE_STICK_AREA  # noqa: E402

# The tables of the content modules, under one name.
content = types.SimpleNamespace(**{name: value for module in (city, gym, home, horse, lake, menu, missions, rooms, side_areas,
                                                               square, street, vehicles, world)
                                   for name, value in vars(module).items() if not name.startswith("_")})
OUT = HERE.parent / "app" / "tests" / "scenarios"

# The loading screen on the way to the city shows a secondary-network video; watched to its end it pays
# the reward video's amount, as does every reward video the player asks for.
VIDEO_PAY = 10000
CASH = 1000  # a money pickup
DOORSTEP = 3  # a walk from a door's spawn point first steps this far out, away from the door


def keep_clear():
    """What a walk goes round unless it is headed there, with how near it may pass: the doors, the money
    lying about (which would change what the player has), the danger zone."""
    return ([(door, 2.5) for door, _ in content.DOORS.values()] + [(cash, 2) for cash in content.CASH_PICKUPS]
            + [(content.DANGER, 9)])


def xz(p):
    return f"{p[0]:g} {p[2]:g}"


WALKING_SPEED = 4  # the movement controller's, in units a second


def walk_timeout(start, end):
    """Seconds a walk may take before it counts as stuck: half as long again as walking it straight."""
    return 10 + round(1.5 * math.dist((start[0], start[2]), (end[0], end[2])) / WALKING_SPEED) if start else 30


def route(start, end):
    """The waypoints of a walk across the city from `start` to `end`: off the doorstep of a door it starts
    at, round what it keeps clear of, else straight."""
    points = []
    for door, heading in content.DOORS.values():
        if start and math.dist((start[0], start[2]), (door[0], door[2])) < DOORSTEP + 1:
            h = math.radians(heading)
            start = (start[0] + DOORSTEP * math.sin(h), start[1], start[2] + DOORSTEP * math.cos(h))
            points.append(start)
    if start:
        for place, clearance in keep_clear():
            at_either_end = min(math.dist((p[0], p[2]), (place[0], place[2])) for p in (start, end)) <= clearance
            if passes_near(place, start, end, clearance) and not at_either_end:
                points.append(beside(place, start, end, 2 * clearance))
    for door, heading in content.DOORS.values():
        if math.dist(end, door) < 1:  # into a door from its front, where its spawn point is
            points.append(ahead(door, heading, DOORSTEP))
    return points + [end]


def ahead(p, heading, distance):
    h = math.radians(heading)
    return round(p[0] + distance * math.sin(h), 4), p[1], round(p[2] + distance * math.cos(h), 4)


def into(door, facing):
    """Where a walk into a door aims: just inside its solid face, so that the walk ends against it with the
    player's trigger object in the door's volume. `facing` is the way the door faces, towards the player."""
    return ahead(door, facing, 0.3)


def passes_near(place, a, b, clearance):
    ax, az, bx, bz, px, pz = a[0], a[2], b[0], b[2], place[0], place[2]
    length = math.dist((ax, az), (bx, bz))
    if length < 1e-6:
        return False
    t = max(0, min(1, ((px - ax) * (bx - ax) + (pz - az) * (bz - az)) / length ** 2))
    return math.dist((ax + t * (bx - ax), az + t * (bz - az)), (px, pz)) < clearance


def beside(place, a, b, distance):
    """A point `distance` to the side of `place`, off the line from `a` to `b`, on its left."""
    dx, dz = b[0] - a[0], b[2] - a[2]
    length = math.hypot(dx, dz)
    return place[0] - distance * dz / length, place[1], place[2] + distance * dx / length


class Trip:
    """A scenario as a player plays it: its lines, and where the player stands, so that a walk knows
    where it starts."""

    def __init__(self, title, input_only=True):
        self.lines = (["input-only"] if input_only else []) + [f"# {line}" for line in title.split("\n")]
        self.at = None

    def add(self, *lines):
        self.lines += lines
        return self

    def walk(self, to, frames=3):
        start = self.at
        for p in route(self.at, to):
            self.lines.append(f"walk-to {p[0]:g} {p[2]:g} {walk_timeout(start, p):g}")
            start = p
        self.lines.append(f"frames {frames}")
        self.at = to
        return self

    def press(self, path, frames=1):
        return self.add(f"press {path}", f"frames {frames}")

    def arrive(self, at):
        """The player stands at `at` in a new scene."""
        self.at = at
        return self

    def write(self, name):
        (OUT / name).write_text("\n".join(self.lines) + "\n")


# ---- the way into the city and through its doors ----

HOME_START = (0, content.GROUND, 0)


def to_home(trip):
    trip.add("# from the menu into the home").press("Canvas/Main/PlayPage/Play", 2)
    return trip.add('expect log "scene loaded: ToHome"').arrive(HOME_START)


def out_of_home(trip):
    trip.add("# out of the front door; the loading screen brings up the city").walk(into(content.FRONT_DOOR, 180), 1)
    return trip.add("seconds 4", 'expect log "scene loaded: City"', "frames 5").arrive(content.SPAWN["ToHome"])


def to_city(trip):
    return out_of_home(to_home(trip))


def through_door(trip, level, area_start):
    """From the city into a side area by its door, the position store set for the way back."""
    x, y, z = content.SPAWN[level]
    trip.add(f"# into {level} by its door").walk(into(*content.DOORS[level]), 1)
    trip.add(f'expect Keep SaveSystem level "{level}"', "expect Keep SaveSystem saved true",
             f"expect Keep SaveSystem pos [{x:g}, {y:g}, {z:g}]", "seconds 3", f'expect log "scene loaded: {level}"')
    return trip.arrive(area_start)


def back_to_city(trip, level, way_out):
    """Out of a side area by its way out, back in the city at the spawn point of its door, facing away."""
    x, y, z = content.SPAWN[level]
    trip.add("# back to the city").walk(way_out, 1).add("seconds 5", 'expect log "scene loaded: City"',
                                                        f"expect position Player {x:g} {y:g} {z:g}",
                                                        f"expect rotation Player 0 {content.DOORS[level][1]} 0")
    return trip.arrive(content.SPAWN[level])


GYM_START = (0, 0, 0)
SIDE_START = (0, content.GROUND, 0)
# the ways out of the side areas, in their south walls, walked into from the north
SIDE_EXIT = into((0, content.GROUND, content.SIDE_AREA[1]), 0)
STABLES_EXIT = into((0, content.GROUND, content.PADDOCK[1]), 0)
GYM_WAY_OUT = into(content.GYM_EXIT, 0)


def to_gym(trip):
    return through_door(to_city(trip), "ToGym", GYM_START)


# ---- missions ----

def start(trip, n):
    trip.walk(content.start_zone(n)).add(f"expect active CityHud/InfoPanel{n}")
    return trip.press(f"CityHud/InfoPanel{n}/Start").add("expect active Arrow")


def run_route(trip, n, count=content.CHECKPOINTS, first=1):
    for k in range(first, first + count):
        trip.walk(content.checkpoint(n, k))
    return trip


def claim(trip, n):
    trip.walk(content.reward_zone(n)).add(f"expect active CityHud/RewardPanel{n}")
    return trip.press(f"CityHud/RewardPanel{n}/Claim").add(
        f"expect Progress Save mis{n} 1", f"expect inactive CityHud/RewardPanel{n}", "expect inactive Arrow")


def all_missions():
    trip = to_city(Trip("Every mission of the city, one after the other, each to its reward."))
    trip.add("expect Progress Save mission_int 0", "# a reward zone is there only while its mission runs")
    trip.walk(content.reward_zone(1)).add("expect inactive CityHud/RewardPanel1")
    trip.walk(content.start_zone(1)).add("expect active CityHud/InfoPanel1")
    trip.walk(content.reward_zone(1)).add("expect inactive CityHud/RewardPanel1")
    for n, (kind, m, g, _) in content.MISSIONS.items():
        trip.add(f"# mission {n} ({kind}): {m} money, {g} gems")
        claim(run_route(start(trip, n), n), n)
        trip.add(f"expect Progress Save mission_int {n}", "expect Player/Target Point point 0")
    total_g = sum(g for _, _, g, _ in content.MISSIONS.values())
    trip.add("print Progress Save money", "expect log \"services: achievement 'ach_missions_15'\"",
             f"expect Progress Save gem {total_g}", "# the finished missions hide their start objects and signs",
             "expect inactive Mission1/Mission1", "expect inactive Mission15/Sign15")
    trip.write("missions_all.script")


SEGMENT = 12  # seconds a segment mission allows from one checkpoint to the next
SEGMENT_WALK = 20 / WALKING_SPEED  # seconds from one checkpoint to the next on foot


def away_from(n):
    x, y, z = content.start_zone(n)
    return x, y, z - 30


def countdown():
    n = 12
    limit = content.MISSIONS[n][3]["i"]
    trip = to_city(Trip(f"Mission {n} runs against a {limit} s clock: first it times out, then it is won."))
    # the clock has run since the start, the walk to the first checkpoint included
    run_route(start(trip, n), n, 1).add("expect Player/Target Point point 1", f"seconds {limit - SEGMENT_WALK + 1}",
                                        "expect active CityHud/TimeOut", "expect Progress Save ind_panel false",
                                        "expect Player/Target Point point 0", "expect inactive Arrow", "seconds 2.1",
                                        "expect inactive CityHud/TimeOut",
                                        "# leave the zone and come back to be offered the mission again")
    trip.walk(away_from(n))
    claim(run_route(start(trip, n), n), n).add("expect inactive CityHud/TimeOut")
    trip.write("mission_countdown_timeout.script")


def segment():
    n = 3
    bar = f"CityHud/TimeBar{n} Animator"
    trip = to_city(Trip(f"Mission {n} times each segment: it times out once, then the marker keeps it in time."))
    run_route(start(trip, n), n, 1).add(f"expect active CityHud/TimeBar{n}", f"seconds {SEGMENT - SEGMENT_WALK + 1}",
                                        "expect active CityHud/TimeOut", f"expect inactive CityHud/TimeBar{n}",
                                        "expect Progress Save ind_panel false", "seconds 2.1")
    trip.walk(away_from(n))
    start(trip, n).add("# a new start runs the time bar from its beginning", f"expect {bar} normalized_time() 0.0033")
    # a wait at the first checkpoint: without the marker between it and the next, the walk on would run out
    wait = SEGMENT - 2 * SEGMENT_WALK + 2
    run_route(trip, n, 1).add(f"seconds {wait:g}")
    run_route(trip, n, 1, first=2).add("expect Progress Save ind_panel true", f"expect active CityHud/TimeBar{n}",
                                       "# the marker restarted the segment clock and the time bar on the way")
    trip.add(f"expect {bar} normalized_time() 0.2233")
    claim(run_route(trip, n, 1, first=3), n)
    trip.write("mission_segment_timeout.script")


# ---- progress across a restart ----

def restart():
    n = 1
    _, money, gem, _ = content.MISSIONS[n]
    _, vehicle, price, point = content.PURCHASE_POINTS[0]
    before = VIDEO_PAY + CASH + money - price
    trip = to_city(Trip("Progress made in one run is there after the program is started again on the same data folder."))
    trip.add(f"expect Progress Save money {VIDEO_PAY}", "# a bundle of cash, then mission 1")
    trip.walk(content.CASH_PICKUPS[0], 10).add(f"expect Progress Save money {VIDEO_PAY + CASH}")
    claim(run_route(start(trip, n), n), n)
    trip.add(f"# the {vehicle.lower()}").walk(point).press(f"CityHud/Buy{vehicle}", 2).add(
        "expect Progress Save ind1 1", f"expect Progress Save money {before}", f"expect Progress Save gem {gem}",
        "expect Progress Save mission_int 1", "restart ToMenu", "expect log \"scene loaded: ToMenu\"",
        "expect no-log \"scene loaded: City\"")
    to_home(trip).add("# the home holds the counters too: nothing was lost on the way down",
                      f"expect Progress Save money {before}", f"expect Progress Save gem {gem}",
                      f"expect Progress Save mis{n} 1", "expect Progress Save mission_int 1", "expect Progress Save ind1 1")
    out_of_home(trip).add("# the loading screen's video paid once more on the way",
                      f"expect Progress Save money {before + VIDEO_PAY}", f"expect Progress Save gem {gem}",
                      f"expect Progress Save mis{n} 1", "expect Progress Save mis2 0", "expect Progress Save mission_int 1",
                      "expect Progress Save ind1 1", "expect Progress Save ind2 0", "# an owned vehicle's purchase point is gone")
    trip.walk(point).add(f"expect inactive CityHud/Buy{vehicle}", "# a finished mission hides its start object and sign",
                         f"expect inactive Mission{n}/{content.start_name(n)}", f"expect inactive Mission{n}/Sign{n}",
                         "expect active Mission2/Mission2")
    trip.write("restart_keeps_progress.script")


# ---- the doors ----

def doors_and_back():
    trip = to_city(Trip("Through each door of the city and back: the city puts the player at that door's spawn point."))
    for level, area_start, way_out in (("ToGym", GYM_START, GYM_WAY_OUT), ("ToHorse", SIDE_START, STABLES_EXIT),
                                       ("ToGarden", SIDE_START, SIDE_EXIT)):
        through_door(trip, level, area_start).add("expect active Exit")
        back_to_city(trip, level, way_out).add(f'expect Keep SaveSystem level "{level}"')
    trip.add("# and home again by its door").walk(into(*content.DOORS["ToHome"]), 1).add(
        "seconds 3", "expect log \"scene loaded: ToHome\"")
    trip.write("doors_and_back.script")


# ---- the gym ----

# The gem payer's repetition: one gem a second after it starts, then one every second and a half.
FIRST_GEM, REPETITION = 1.0, 1.5


def gems_after(seconds):
    return 0 if seconds < FIRST_GEM else int((seconds - FIRST_GEM) // REPETITION) + 1


def workout(trip, start_button, stop, payer, fit, gems, extra_on=(), extra_off=()):
    """One exercise: started, paying for a while, stopped and paying no more."""
    t = 3.2
    trip.press(start_button).add(f"expect Player Animator get_int(\"fit\") {fit}", f"expect active {stop}",
                                 f"expect active {payer}", *extra_on, f"seconds {t}",
                                 f"expect Progress Save gem {gems + gems_after(t)}")
    trip.press(stop).add("expect Player Animator get_int(\"fit\") 0", f"expect inactive {stop}",
                         f"expect inactive {payer}", *extra_off, "seconds 2",
                         f"expect Progress Save gem {gems + gems_after(t)}")
    return gems + gems_after(t)


def gym_stations():
    trip = to_gym(Trip("The gym's three stations: each exercise pays a gem a repetition until it is stopped."))
    trip.add("expect active GymHud/JumpButton", "expect inactive GymHud/BarbellStart", "expect Progress Save gem 0")
    st = {cls: pos for cls, _, pos in content.GYM_STATIONS}
    x, y, z = st["fit1"]
    trip.add("# the barbell").walk(st["fit1"]).add("expect active GymHud/BarbellStart", "expect inactive GymHud/JumpButton")
    gems = workout(trip, "GymHud/BarbellStart", "GymHud/BarbellStop", "Barbell/GemPayer", 1, 0,
                   ["expect inactive GymHud/BarbellStart", "expect active Player/BarbellInHands",
                    "expect inactive Barbell/BarbellRack"],
                   ["expect active GymHud/BarbellStart", "expect inactive Player/BarbellInHands",
                    "expect active Barbell/BarbellRack"])
    trip.add("# walking off shows the jump button again").walk((x, y, z - 6)).add(
        "expect inactive GymHud/BarbellStart", "expect active GymHud/JumpButton")
    trip.add("# the dumbbells").walk(st["fit2"]).add("expect active GymHud/DumbbellsStart")
    gems = workout(trip, "GymHud/DumbbellsStart", "GymHud/DumbbellsStop", "Dumbbells/GemPayer", 2, gems,
                   ["expect active Player/DumbbellLeft", "expect active Player/DumbbellRight",
                    "expect inactive Dumbbells/DumbbellRack"],
                   ["expect inactive Player/DumbbellLeft", "expect inactive Player/DumbbellRight",
                    "expect active Dumbbells/DumbbellRack"])
    trip.add("# the mat: three exercises, the camera lower for each").walk(st["fit3"]).add("expect active GymHud/MatStart")
    for fit, (name, height) in enumerate((("Squats", 1.0), ("PushUps", 1.0), ("SitUps", 1.4)), start=3):
        gems = workout(trip, f"GymHud/MatStart/{name}", "GymHud/MatStop", "Mat/GemPayer", fit, gems,
                       ["expect inactive GymHud/MatStart", f"expect \"Main Camera\" FollowCamera target_offset [0, {height}, 0]"],
                       ["expect active GymHud/MatStart", "expect \"Main Camera\" FollowCamera target_offset [0, 1.7, 0]"])
    trip.add("# and after the workout the player walks again").walk(GYM_START)
    trip.write("gym_stations.script")


def fitness_moves():
    trip = to_gym(Trip("The fitness moves: three put the player at their spot until stopped, the somersault ends by itself."))
    for cls, op, spot, offer in content.FITNESS_MOVES:
        name = cls[7:]
        trip.add(f"# {name.lower()}", f"expect inactive GymHud/{name}Start").walk(offer)
        trip.add(f"expect active GymHud/{name}Start").press(f"GymHud/{name}Start").add(
            f"expect Player Animator get_bool(\"{name}\") true")
        if spot:
            trip.add(f"expect position Player {spot[0]} {spot[1]} {spot[2]}", "# facing the mirror, or along the treadmill",
                     "expect rotation Player 0 180 0", f"expect active GymHud/{name}Stop",
                     f"expect inactive GymHud/{name}Start", f"expect Player Animator state() \"{name}\"", "seconds 1",
                     f"expect Player Animator get_bool(\"{name}\") true")
            trip.press(f"GymHud/{name}Stop").add(f"expect Player Animator get_bool(\"{name}\") false",
                                                 f"expect inactive GymHud/{name}Stop", "frames 1",
                                                 "expect Player Animator state() \"Idle\"")
            trip.arrive(spot)
        else:
            trip.add("seconds 2.9", f"expect Player Animator get_bool(\"{name}\") true", "seconds 0.2",
                     f"expect Player Animator get_bool(\"{name}\") false", f"expect active GymHud/{name}Start")
        trip.walk((offer[0], offer[1], offer[2] - 5))
    trip.write("fitness_moves.script")


# ---- the city's sights ----

def city_ambient():
    gate = content.PARKING_GATE
    trip = to_city(Trip("The square's fountain plays from the start; the parking gate lifts once someone comes near it."))
    trip.add("expect Fountain ParticleSystem is_playing() true", "expect ParkingGate Animator state() \"Down\"",
             "seconds 2", "expect ParkingGate Animator state() \"Down\"",
             "expect ParkingGate Animator normalized_time() 0")
    trip.walk(gate).add("seconds 1.1", "expect ParkingGate Animator state() \"Up\"", "# it stays up when the player has gone")
    trip.walk((gate[0], gate[1], gate[2] - 30)).add("seconds 1", "expect ParkingGate Animator state() \"Up\"",
                                                    "# the motion blur switch in the pause screen")
    trip.press("CityHud/PlayPanels/PauseButton").press("CityHud/PauseCanvas/BlurOn").press("CityHud/PauseCanvas/BlurOff")
    trip.press("CityHud/PauseCanvas/Continue").add("expect no-log MissingReference", "expect active CityHud/PlayPanels")
    trip.write("city_ambient.script")


def swimming():
    x, y, z = content.LAKE
    h = content.SWIM_HEIGHT
    top_of_slipway = (x, y, z - content.LAKE_SIZE / 2 - content.RAMP_LENGTH - 2)
    trip = to_city(Trip("Into the lake down its slipway: the player swims at the surface, faster, the camera higher;\n"
                        "out again up the slipway, walking."))
    trip.add("expect Player Animator state() \"Walk\"", "expect active CityHud/PlayPanels/FootPanel/JumpButton")
    trip.walk(top_of_slipway).walk((x, y, z)).add(
        "expect Player Animator state() \"Swim\"", "expect Player CharacterMovement move_speed_multiplier 2.5",
        "expect \"Main Camera\" FollowCamera target_offset [0, 2.2, 0]",
        "expect inactive CityHud/PlayPanels/FootPanel/JumpButton", "# swimming across, held at the surface")
    trip.walk((x + 10, h, z + 5)).add("expect Player Animator state() \"Swim\"", "expect Player CharacterMovement grounded() true")
    trip.add("# onto the bank").walk((x, y, z)).walk(top_of_slipway).add(
        "expect Player Animator state() \"Walk\"", "expect Player CharacterMovement move_speed_multiplier 1.3",
        "expect \"Main Camera\" FollowCamera target_offset [0, 1.7, 0]",
        "expect active CityHud/PlayPanels/FootPanel/JumpButton")
    trip.write("swimming.script")


def riding():
    hx, hy, hz = content.HORSE
    sx, sy, sz = content.SADDLE
    seat = (hx + sx, hy + sy, hz + sz)
    lx, ly, lz = content.RIDER_HANDS["LeftHand"]
    palm = content.PALM
    grip = (seat[0] + lx + palm[0] / 2, seat[1] + ly + palm[1] / 2, round(seat[2] + lz + palm[2] / 2, 4))
    trip = through_door(to_city(Trip(
        "The horse: the ride button by its side, the orbit camera and horse panel while riding, the handles in\n"
        "the rider's hands while it shakes its head, a ride forward, getting off, and the horse asleep at last.")),
        "ToHorse", SIDE_START)
    trip.add("expect inactive HorseHud/MountButton", "expect active HorseHud/JumpButton").walk((hx, hy, hz - 1.5))
    trip.add("expect active HorseHud/MountButton").press("HorseHud/MountButton").add(
        "expect Horse HorseController ridden() true", at("Horse/Saddle/Player", seat),
        "expect active HorseHud/HorsePanel", "expect inactive HorseHud/JumpButton",
        "# the mouse turns the riding view: it looked along +z as the ride began, 150 x 0.02 = 3 degrees a unit",
        "expect Controls GameControlManager control_mode 1", "axis \"Mouse X\" 5", "frames 1", "axis \"Mouse X\" 0",
        "expect \"Main Camera\" PlayerCamera1 x 15", "expect Horse Animator state() \"Stand\"",
        "# its idle cycle runs from when the stables loaded", "seconds 1.2", "expect Horse Animator state() \"Shake\"",
        "# between the rider's hand and its palm",
        at("Horse/StrideHandleL", grip), "# a second of riding at full speed", "axis Vertical 1", "seconds 1",
        "axis Vertical 0", "frames 1", f"expect position Horse {hx} {hy} {hz + content.HORSE_SPEED}")
    trip.press("HorseHud/HorsePanel/Dismount", 2).add(
        "expect Horse HorseController ridden() false", "expect inactive HorseHud/HorsePanel",
        "expect active HorseHud/JumpButton", f"expect position Player {hx - 2} {hy} {hz + content.HORSE_SPEED}",
        "# left alone, the horse stands and shakes its head until it falls asleep",
        "expect Horse HorseController sleeping false",
        f"seconds {(content.HORSE_SLEEP_LIMIT + 1) * (content.HORSE_IDLE + content.HORSE_SHAKE)}",
        "expect Horse HorseController sleeping true")
    trip.write("riding.script")


# ---- buying and calling vehicles ----

VIDEO_SECONDS = 2  # a reward video asked for, shown and paid


class Purse:
    """The player's money as a scenario goes: what the script expects it to be."""

    def __init__(self, money):
        self.money = money

    def videos_for(self, trip, price):
        """As many videos as it takes to afford `price`."""
        return self.videos(trip, max(0, -(-(price - self.money) // VIDEO_PAY)))

    def videos(self, trip, count):
        trip.add(f"# {count} reward videos, {VIDEO_PAY} each")
        for _ in range(count):
            self.money += VIDEO_PAY
            trip.press("CityHud/PlayPanels/RewardVideo").add(f"seconds {VIDEO_SECONDS}",
                                                             f"expect Progress Save money {self.money}")
        return trip


def purchase(name):
    cls, vehicle, price, point = next(row for row in content.PURCHASE_POINTS if row[1] == name)
    return cls, vehicle, price, point, {"buyMoto": 1, "buyVehicle1": 2, "buyVehicle2": 3, "buyHeli": 4}[cls]


def buy(trip, purse, name):
    """At the vehicle's purchase point with the money for it: bought, and the point's button gone."""
    _, vehicle, price, point, n = purchase(name)
    purse.money -= price
    trip.add(f"# the {vehicle.lower()} for {price}").walk(point).add(f"expect active CityHud/Buy{vehicle}")
    return trip.press(f"CityHud/Buy{vehicle}", 2).add(f"expect Progress Save money {purse.money}",
                                                       f"expect Progress Save ind{n} 1", "expect inactive CityHud/LowBalance",
                                                       f"expect inactive CityHud/Buy{vehicle}")


def north_to(trip, p):
    """Walks to `p` from ten units south of it, so that the player stands there facing north."""
    return trip.walk((p[0], p[1], p[2] - 10)).walk(p)


def called_place(caller):
    """Where a called ground vehicle stands beside a caller facing north: the call spot to its right, then
    three along the spot's front right."""
    d = 3 / 2 ** 0.5
    return caller[0] + content.CALL_SPOT[0] + d, caller[1], caller[2] + 1 + d


def call(trip, button, outcome):
    """Opens the call panel, presses a call and closes the panel again; `outcome` is the notice that
    shows (MustBuy, NoRoom) or None."""
    trip.press("CityHud/PlayPanels/FootPanel/CallButton").add(f"expect active CityHud/CallPanel/{button}")
    trip.press(f"CityHud/CallPanel/{button}", 2)
    for notice in ("MustBuy", "NoRoom"):
        trip.add(f"expect {'' if notice == outcome else 'in'}active CityHud/{notice}")
    trip.add("seconds 1.05", "expect inactive CityHud/MustBuy", "expect inactive CityHud/NoRoom")
    return trip.press("CityHud/PlayPanels/FootPanel/CallButton").add(f"expect inactive CityHud/CallPanel/{button}")


def vehicles():
    trip = to_city(Trip("Buying each vehicle with the money of reward videos, and calling it: unowned, with no room\n"
                        "beside the player, and free."))
    purse = Purse(VIDEO_PAY)  # the loading screen's video
    trip.add("# nothing is owned yet: a call only says so")
    for b in ("Moto", "Car1", "Car2", "Air"):
        call(trip, b, "MustBuy")
    trip.add("expect position Helicopter " + " ".join(f"{c:g}" for c in content.HELIPAD),
             "# the call panel closes by itself", "press CityHud/PlayPanels/FootPanel/CallButton", "seconds 5.1",
             "expect Caller mask ind false", "expect inactive CityHud/CallPanel/Moto")
    buy(trip, purse, "Motorbike")
    for car in ("Car1", "Car2"):
        purse.videos_for(trip, purchase(car)[2])
        buy(trip, purse, car)
    _, _, heli, point, _ = purchase("Helicopter")
    trip.add("# the helicopter's point with too little money").walk(point).press("CityHud/BuyHelicopter").add(
        "expect active CityHud/LowBalance", f"expect Progress Save money {purse.money}", "expect Progress Save ind4 0",
        "seconds 1.05", "expect inactive CityHud/LowBalance", "expect active CityHud/BuyHelicopter")
    purse.videos_for(trip, heli)
    buy(trip, purse, "Helicopter").add("expect log \"ads: interstitial\"")
    open_ground = (300, content.GROUND, 420)
    trip.add("# far from the parking lot, facing north: the bike is brought beside the player")
    north_to(trip, open_ground)
    call(trip, "Moto", None).add("expect MotoSlot DestroyObject ind 0", "expect active Motorbike",
                                 "# again on the same spot: the bike itself is in the way")
    call(trip, "Moto", "NoRoom")
    ride = (open_ground[0] + 30, open_ground[1], open_ground[2] + 30)
    bike = called_place(open_ground)
    trip.add("# a step to the bike's side, and it is offered: ridden off and left")
    trip.walk((bike[0] - 1.5, bike[1], bike[2])).add("expect active CityHud/PlayPanels/GetInCar")
    trip.press("CityHud/PlayPanels/GetInCar", 2).add(
        "expect active CityHud/PlayPanels/DrivingPanel", "expect inactive CityHud/PlayPanels/FootPanel",
        f"drive-to {xz(ride)}").press("CityHud/PlayPanels/DrivingPanel/GetOut", 2).add(
        "expect inactive CityHud/PlayPanels/DrivingPanel", "expect active CityHud/PlayPanels/FootPanel").arrive(ride)
    trip.add("# the first car: no room beside the bike, then a spot further on")
    north_to(trip, open_ground)
    call(trip, "Moto", None).add("# brought back beside the player")
    call(trip, "Car1", "NoRoom")
    north_to(trip, (open_ground[0] + 20, open_ground[1], open_ground[2]))
    call(trip, "Car1", None).add("expect active Car1", "# the second car likewise")
    call(trip, "Car2", "NoRoom")
    north_to(trip, (open_ground[0] + 40, open_ground[1], open_ground[2]))
    call(trip, "Car2", None).add("expect active Car2", "# the helicopter comes down beside the player")
    call(trip, "Air", None).add("expect Helicopter/Cabin Heli bul false")
    dx, dy, dz = content.DANGER
    trip.add("# facing the danger zone there is no room for it").walk((dx - 1.5, dy, dz - 30)).walk((dx - 1.5, dy, dz - 12))
    call(trip, "Air", "NoRoom")
    trip.write("vehicles_buy_and_call.script")


def helicopter():
    hx, hy, hz = content.HELIPAD
    sx, sy, sz = content.HELI_STATIONS[0]
    trip = to_city(Trip("The helicopter: not offered until bought; boarded, flown, landed at a station and left there."))
    purse = Purse(VIDEO_PAY)
    cabin_side = (hx, hy, hz - 5)  # in the cabin's volume, clear of the body
    trip.walk(cabin_side).add("expect inactive CityHud/GetInHeli", "expect Helicopter Rigidbody mass 20000",
                              "expect Helicopter/Cabin Heli bul false")
    _, _, price, _, _ = purchase("Helicopter")
    purse.videos_for(trip, price)
    buy(trip, purse, "Helicopter")
    trip.add("# back at the helicopter, the get-in button shows").walk(cabin_side).add("expect active CityHud/GetInHeli")
    trip.press("CityHud/GetInHeli").add(
        "expect inactive Helicopter/Seat/Player", "expect Helicopter/Seat/Player Rigidbody is_kinematic true",
        "expect Helicopter/Cabin Heli bul true", "expect active CityHud/HeliControls", "expect inactive CityHud/GetInHeli",
        "expect inactive CityHud/PlayPanels/FootPanel", "expect Helicopter Rigidbody mass 10",
        "expect active Helicopter/AboardMarker",
        "# the view is the helicopter camera's: 14 degrees down along the heading, the orbit view nowhere near",
        "expect rotation \"Main Camera\" 14 0 0", "# the map takes the touch controls away while it is open")
    trip.press("CityHud/HeliControls/HeliPanel/Map").add("expect inactive CityHud/HeliControls/HeliPanel",
                                                         "expect Helicopter HelicopterController touch_control false")
    trip.press("CityHud/HeliControls/CloseMap").add("expect active CityHud/HeliControls/HeliPanel",
                                                    "expect Helicopter HelicopterController touch_control true",
                                                    "# up, over to the landing station and down into it")
    trip.add(f"fly-to {hx:g} {hy + 15:g} {hz:g}", "expect inactive CityHud/HeliControls/StationGetOut",
             f"fly-to {sx:g} {sy + 15:g} {sz:g}", f"fly-to {sx:g} {sy:g} {sz:g}", "frames 3",
             "expect active CityHud/HeliControls/StationGetOut")
    trip.press("CityHud/HeliControls/StationGetOut", 2).add(
        "expect Helicopter/Cabin Heli bul false", "expect active Player", "expect active CityHud/PlayPanels/FootPanel",
        "expect inactive CityHud/HeliControls", "expect Helicopter Rigidbody mass 20000",
        "expect inactive Helicopter/AboardMarker", "expect Player Rigidbody is_kinematic false")
    trip.write("helicopter.script")


def at(path, p):
    return f"expect position {path} {p[0]:g} {p[1]:g} {p[2]:g}"


# ---- the demo that `quarnel play` shows ----

def demo():
    trip = to_city(Trip("The demo that `quarnel play` shows: from the menu into the city, one mission\n"
                        "run to its reward, a pickup collected on the way, a motorbike bought and called."))
    trip.add("# a bundle of cash lies in the street").walk(content.CASH_PICKUPS[0], 10).add("print Progress Save money",
                                                                                           "# mission 1")
    run_route(start(trip, 1), 1).add("print Player/Target Point point")
    claim(trip, 1).add("print Progress Save money", "print Progress Save gem")
    _, vehicle, _, point, _ = purchase("Motorbike")
    trip.add("# the motorbike's purchase point: its button shows while the player stands in it",
             "# (once the motorbike is owned the point is gone, and a later demo only calls it)").walk(point)
    trip.add(f"if active CityHud/Buy{vehicle} press CityHud/Buy{vehicle}", "frames 2", "expect Progress Save ind1 1",
             "print Progress Save money", "# out in the open, the call panel brings the bike beside the player")
    call(trip.walk((300, content.GROUND, 420)), "Moto", None).add("expect active Motorbike")
    (HERE.parent / "content" / "demo.script").write_text("\n".join(trip.lines) + "\n")


# ---- the window's play: the same by the keys, the mouse and the pointer ----

LOOK_DEGREES_PER_PIXEL = 0.1 * 3  # the window's mouse axis per pixel, times the on-foot view's look speed
WINDOW = (640, 360)  # the window test's size


class KeyWalk:
    """Walks a trip as a player at a keyboard does: turns the view with the mouse (right button held) to
    face the next waypoint, lets it settle, then holds W for as long as the walk takes."""

    def __init__(self, trip, yaw):
        self.trip, self.yaw = trip, yaw

    def to(self, end, frames=3):
        for p in route(self.trip.at, end):
            self.leg(p)
        self.trip.add(f"frames {frames}")
        return self.trip

    def leg(self, p):
        at = self.trip.at
        dx, dz = p[0] - at[0], p[2] - at[2]
        length = math.hypot(dx, dz)
        if length < 0.3:
            return
        bearing = math.degrees(math.atan2(dx, dz))
        turn = (bearing - self.yaw + 180) % 360 - 180
        pixels = round(turn / LOOK_DEGREES_PER_PIXEL)
        x0, y = WINDOW[0] // 2 - pixels // 2, WINDOW[1] // 2
        self.yaw += pixels * LOOK_DEGREES_PER_PIXEL
        if pixels:
            self.trip.add(f"pointer move {x0} {y}", "frames 1", f"pointer down {x0} {y} right", "frames 1",
                          f"pointer move {x0 + pixels} {y}", "frames 1", f"pointer up {x0 + pixels} {y} right",
                          "seconds 1")
        self.trip.add("key down w", f"seconds {length / WALKING_SPEED:.2f}", "key up w")
        self.trip.at = p


def window_city_play():
    """The window test's play: from the menu by the pointer into the city, by the keys and the mouse to the
    motorbike, bought, called and ridden to mission 1, run to its reward; an F9 screenshot at each step."""
    trip = Trip("The window's play, from the menu by the pointer and by the keys: into the city, to the motorbike,\n"
                "bought, called and ridden to mission 1, run to its reward; a screenshot at each step.")
    shot = lambda what: trip.add(f"# screenshot: {what}", "key press f9", "frames 3")
    trip.add("frames 30")
    to_home(trip)
    KeyWalk(trip, 0).to(into(content.FRONT_DOOR, 180), 1)
    trip.add("seconds 4", "expect log \"scene loaded: City\"", "frames 5").arrive(content.SPAWN["ToHome"])
    shot("the city")
    walk = KeyWalk(trip, content.DOORS["ToHome"][1])
    _, vehicle, _, point, _ = purchase("Motorbike")
    walk.to((point[0], point[1], point[2] - 10))
    walk.to(point).press(f"CityHud/Buy{vehicle}", 2).add("expect Progress Save ind1 1")
    call(trip, "Moto", None)
    bike = called_place(point)
    walk.to((bike[0] - 1.5, bike[1], bike[2])).add("expect active CityHud/PlayPanels/GetInCar")
    shot("the motorbike called")
    trip.add("key press e", "frames 3", "expect active CityHud/PlayPanels/DrivingPanel",
             "# to mission 1, through its checkpoints and to its reward on the bike")
    start_zone = content.start_zone(1)
    trip.add(f"drive-to {xz(away_from(1))}", f"drive-to {xz(start_zone)}", "frames 3", "expect active CityHud/InfoPanel1")
    shot("riding")
    trip.press("CityHud/InfoPanel1/Start", 2).add("expect active Route1")
    shot("mission 1 started")
    for k in range(1, content.CHECKPOINTS + 1):
        trip.add(f"drive-to {xz(content.checkpoint(1, k))}", "frames 3")
    trip.add(f"drive-to {xz(content.reward_zone(1))}", "frames 3", "expect active CityHud/RewardPanel1")
    trip.press("CityHud/RewardPanel1/Claim", 2).add("expect Progress Save mis1 1")
    shot("mission 1 paid")
    trip.add("key press e", "frames 3", "expect active CityHud/PlayPanels/FootPanel")
    (HERE.parent / "app" / "tests" / "data" / "window" / "city_play.script").write_text("\n".join(trip.lines) + "\n")


# ---- the unit-level scripts: each checks one component, placing things itself ----

def street_traffic():
    cars, walkers = len(content.TRAFFIC_SLOTS), len(content.PEDESTRIAN_SLOTS)
    own = len(content.GROUND_VEHICLES)
    lx, ly, lz = content.LAMP_POSTS[0]
    c1, c2 = content.TRAFFIC_SLOTS[0], content.TRAFFIC_SLOTS[1]
    bx, by, bz = content.BUS_STOP
    nv, np_ = content.TRAFFIC_VEHICLES, content.TRAFFIC_PEDESTRIANS
    trip = to_city(Trip(
        "Unit level: traffic recycling, which places cars and the player itself (a traffic car is no player's).\n"
        "The street: a car knocks a lamp post over, put back once nobody sees it; cars and pedestrians go\n"
        "when the player is far and come back where they were; the bus stop's crowd comes back out of sight.",
        input_only=False))
    trip.add(f"expect Traffic TrafficManager vehicle_count {nv}", f"expect Traffic TrafficManager pedestrian_count {np_}",
             "expect TrafficSlot1 DestroyObject ind 0",
             "# the player looks at the lamp post as a car runs into it", f"move Player {lx} {ly} {lz - 8}",
             "# the view turned round to it, as the mouse does", "axis \"Mouse X\" 60", "frames 1", "axis \"Mouse X\" 0",
             "seconds 1", f"move TrafficCar1 {lx} {ly} {lz}", "frames 2",
             "expect LampPost1 Rigidbody mass 50", f"move TrafficCar1 {c1[0]} {c1[1]} {c1[2]}",
             "# far away: the street empties and the lamp post stands again", "move Player 336 20 600", "seconds 1",
             "expect log aaaaaa", at("LampPost1", (lx, ly, lz)), "expect rotation LampPost1 0 0 0",
             "expect TrafficSlot1 DestroyObject ind 1", "expect PedestrianSlot1 DestroyObject ind 1",
             f"expect Traffic TrafficManager vehicle_count {nv - cars - own}",
             f"expect Traffic TrafficManager pedestrian_count {np_ - walkers}",
             "# back: everything returns a unit above where it went, the cars down onto their wheels",
             "move Player 336 20 172", "seconds 1",
             f"expect Traffic TrafficManager vehicle_count {nv}", f"expect Traffic TrafficManager pedestrian_count {np_}",
             at("TrafficCar1", c1), at("TrafficCar2", c2),
             "# the bus stop: its crowd went while out of sight, and comes back when the player is near",
             "expect BusStop Destry2 ind 1", f"move Player {bx + 10} {by} {bz}", "frames 2",
             "expect BusStop Destry2 ind 0", at("Waiting", (bx, by, bz)))
    trip.write("street_traffic.script")


def city_square():
    d = content.SPAWNER_DISTANCE
    trip = to_city(Trip("Unit level: the square's props, set and placed by the script (its clock set to a time, a ball\n"
                        "put in the goal, the player put at exact distances from the cash spawner).\n"
                        "The square: the clock runs, a ball scored in the goal shows a prize, cash turns up near the spawner.",
                        input_only=False))
    trip.add("# the clock was set to 9:30 when the city started and runs a minute per second",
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
             "expect inactive CityHud/GoalPanel", "move Player 420 20 220", "frames 3",
             "expect inactive GoalPrize", "expect inactive CityHud/GoalPanel",
             "move Player 400 20 220", "move Ball 420 20.5 220", "frames 3",
             "expect active CityHud/GoalPanel", "expect active GoalPrize",
             "expect GoalArrow LookAtTargetController Target \"GoalPrize\"",
             "seconds 1.1", "expect inactive CityHud/GoalPanel", "expect active GoalPrize",
             "# the prize is a gem", "expect Progress Save gem 0", "move Player 428 20 220", "frames 5",
             "expect Progress Save gem 1",
             f"# the spawner: nothing at {d} units from its point, cash once a hair nearer",
             f"expect Progress Save money {VIDEO_PAY}",
             f"move Player 450 20 {260 + d}", "frames 3", "expect no-log aaaaaaaaaaa", "expect Spawner inter bb true",
             f"move Player 450 20 {260 + d - 0.01}", "frames 2", "expect log aaaaaaaaaaa",
             "expect Spawner inter bb false", "expect active CashBundle", "expect position CashBundle 450 20 260",
             "move Player 450 20 260", "frames 5", f"expect Progress Save money {VIDEO_PAY + CASH}",
             "# spent: going away and coming back brings no more",
             "move Player 450 20 400", "frames 3", "move Player 450 20 265", "frames 3",
             f"expect Progress Save money {VIDEO_PAY + CASH}", "expect Spawner inter bb false")
    trip.write("city_square.script")


def ads_run_dry():
    trip = to_city(Trip("Unit level: the ad network's fill, which is configuration of the simulated network that no player\n"
                        "sets. With no video to show the player is told so.", input_only=False))
    trip.add(f"expect Progress Save money {VIDEO_PAY}",
             "# the network runs dry: the video already loaded still plays, the next one never comes",
             "call Keep AdNetworkSettings set_fill false", "press CityHud/PlayPanels/RewardVideo", "seconds 2",
             "expect log \"failed to load: no fill\"", f"expect Progress Save money {2 * VIDEO_PAY}",
             "press CityHud/PlayPanels/RewardVideo", "seconds 2",
             "expect log \"secondary placement 'rewardedVideo' shown: watched to the end (finished)\"",
             f"expect Progress Save money {3 * VIDEO_PAY}", "press CityHud/PlayPanels/RewardVideo", "frames 2",
             "expect active Hud/NoReward", f"expect Progress Save money {3 * VIDEO_PAY}")
    trip.write("ads_run_dry.script")


def city_screens():
    trip = to_city(Trip("Pause and resume, a pickup, a reward video that pays, the wasted screen's two choices."))
    trip.add("# pause stops the clock; continue starts it again").press("CityHud/PlayPanels/PauseButton", 2)
    trip.add("expect active CityHud/PauseCanvas", "expect inactive CityHud/PlayPanels")
    trip.press("CityHud/PauseCanvas/Achievements").press("CityHud/PauseCanvas/Leaderboard", 2)
    trip.press("CityHud/PauseCanvas/Continue", 2).add("expect inactive CityHud/PauseCanvas", "expect active CityHud/PlayPanels",
                                                      "# a money pickup in the street",
                                                      f"expect Progress Save money {VIDEO_PAY}")
    trip.walk(content.CASH_PICKUPS[0], 10).add(f"expect Progress Save money {VIDEO_PAY + CASH}",
                                                "# a reward video watched to the end pays")
    Purse(VIDEO_PAY + CASH).videos(trip, 1).add("expect log \"reward granted\"")
    for choice, scene in (("NewGame", "ToHome"), ("Menu", "ToMenu")):
        trip.add(f"# the danger zone ends the run; {choice} leaves for {scene}").walk(content.DANGER, 1)
        trip.add("seconds 12.2", "expect active CityHud/LossPanel", "expect inactive CityHud/PlayPanels")
        trip.press(f"CityHud/LossPanel/{choice}").add("seconds 2", f"expect log \"scene loaded: {scene}\"",
                                                      f"expect Progress Save money {2 * VIDEO_PAY + CASH}" if scene == "ToHome"
                                                      else "expect active Canvas/Main/PlayPage/Play")
        if scene == "ToHome":
            out_of_home(trip.arrive(HOME_START))
    trip.write("city_screens.script")


def home_room():
    trip = to_home(Trip("The home: the doorbell rings for whatever walks up to the door, and the\n"
                        "tidy-up button regroups the living room's furniture."))
    trip.add("expect Doorbell AudioSource play_count() 0", "expect active LivingRoom/SofaHelper")
    trip.press("HomeHud/TidyUp", 2).add(
        "expect log \"'LivingRoom' cleaned up: 1 mesh and 1 collider objects regrouped, 1 auxiliary objects removed\"",
        "expect no-log \"MissingReference\"", "# the player's body and its trigger object each ring it once")
    bell = content.DOORBELL
    trip.walk((bell[0], bell[1], bell[2] - 0.5)).add("expect Doorbell AudioSource play_count() 2")
    trip.write("home_room.script")


def sparks():
    (x1, y1, z1), (x2, y2, z2) = content.TRAFFIC_SLOTS[0], content.TRAFFIC_SLOTS[1]
    drop = lambda car, x, y, z: [f"move {car} {x} {y + 0.5} {z}", f"set {car} Rigidbody is_kinematic false",
                                 f"set {car} Rigidbody velocity [0, -5, 0]", "frames 10"]
    trip = to_city(Trip("Unit level: impacts of traffic cars, dropped by the script, one marked as driven by the player.\n"
                        "A car that comes down hard on the road throws sparks, but only while the player drives it.",
                        input_only=False))
    trip.add(f"move Player {x1} {y1} {z1 - 10}", "frames 2", "# in traffic: no sparks", *drop("TrafficCar2", x2, y2, z2),
             "# its body rests on the road, its wheels (the origin) a little lower",
             at("TrafficCar2", (x2, round(y2 - content.BODY_CLEARANCE, 4), z2)), "expect no-log contact", "expect TrafficCar2 AiVehicle status 2",
             "# driven by the player", "set TrafficCar1 AiVehicle status \"player\"", *drop("TrafficCar1", x1, y1, z1),
             "expect log contact", "expect active Sparks", "expect Sparks ParticleSystem is_playing() true")
    trip.write("sparks.script")


# ---- the menu ----

# A swipe across the menu's 1920 x 1080 screen, below the sibling games' table and clear of the buttons;
# then the time a snap takes. A swipe that starts while a snap runs reuses the last gesture's drag, so
# each waits for the snap of the press before it.
SWIPE_LEFT, SWIPE_RIGHT = "drag 1600 330 400 330 10", "drag 400 330 1600 330 10"
SNAP = "seconds 0.6"


def menu_pages():
    pages = [name for _, name, _, _ in content.MENU_PAGES]
    strip = lambda i: f"expect Canvas/Main RectLayout offset_min [{-1920 * i}, 0]"
    current = lambda i: [f"expect {'' if k == i else 'in'}active Canvas/Main/{p}" for k, p in enumerate(pages)] + [strip(i)]
    link = lambda key: f"expect log \"open link: {content.LINKS[key]}\""
    press = lambda path: [f"press {path}", SNAP]
    lines = ["input-only", "# The main menu as a player finds it: its pages swiped and chosen by their icons, every",
             "# button pressed where it shows.", *current(0),
             "# a swipe to the left turns to the next page", SWIPE_LEFT, SNAP, *current(1),
             "# the sibling games, each opening its store listing"]
    for i in range(1, content.SIBLINGS + 1):
        lines += press(f"Canvas/Main/GamesPage/Siblings/Sibling{i}") + [link(f"promo{i}")]
    lines += press("Canvas/Main/GamesPage/MoreGames") + [link("developerPage"), SWIPE_LEFT, SNAP, *current(2)]
    lines += press("Canvas/Main/MorePage/Rate") + [link("storeListing")]
    lines += press("Canvas/Main/MorePage/Privacy") + [link("privacyPolicy")]
    lines += press("Canvas/Main/MorePage/Share") + ["expect log \"bridge: activity started\"",
                                                    "# no page after the last: the strip holds, every page left active",
                                                    SWIPE_LEFT, SNAP, strip(2), f"expect active Canvas/Main/{pages[0]}",
                                                    "# back by a swipe to the right, then by the icons",
                                                    SWIPE_RIGHT, SNAP, *current(1)]
    for i in (0, 2, 1, 0):
        lines += press(f"Canvas/Navbar/{content.MENU_PAGES[i][0]}Btn") + current(i)
    lines += ["# by touch: a finger swipes to the next page, taps the first page's icon, then Quit", *touch_swipe(1600, 400, 330),
              SNAP, *current(1), *touch_tap(icon_centre(0)), SNAP, *current(0), *touch_tap(page_centre(content.column_place(1, 2))),
              "expect log \"quit requested\""]
    (OUT / "menu_pages.script").write_text("\n".join(lines) + "\n")


def page_centre(at):
    """The middle of a rectangle placed about the middle of the 1920 x 1080 page."""
    low, high = at["offset_min"], at["offset_max"]
    return 960 + (low[0] + high[0]) / 2, 540 + (low[1] + high[1]) / 2


def icon_centre(i):
    """The middle of page i's navigation icon, in the bar along the bottom of the 1920 x 1080 screen."""
    width = 1920 / len(content.MENU_PAGES)
    return width * (i + 0.5), 1080 * content.NAV_BAR / 2


def touch_tap(at):
    x, y = at
    return [f"touch down 0 {x:g} {y:g}", "frames 1", f"touch up 0 {x:g} {y:g}", "frames 1"]


def touch_swipe(x1, x2, y, steps=10):
    out = [f"touch down 0 {x1} {y}", "frames 1"]
    for k in range(1, steps + 1):
        out += [f"touch move 0 {x1 + (x2 - x1) * k / steps:g} {y}", "frames 1"]
    return out + [f"touch up 0 {x2} {y}", "frames 1"]



def mission_by_bike():
    """The motorbike bought, called, boarded by E and ridden through mission 1's route to its reward."""
    trip = to_city(Trip("The motorbike: bought, called beside the player, boarded by E and ridden through mission 1's\n"
                        "checkpoints to its reward; E again puts the player back on foot beside it."))
    purse = Purse(VIDEO_PAY)  # the loading screen's video
    trip.add("# on foot: Space jumps", "key press space", "frames 5", "expect Player CharacterMovement grounded() false",
             "seconds 1", "expect Player CharacterMovement grounded() true")
    buy(trip, purse, "Motorbike")
    open_ground = (300, content.GROUND, 420)
    north_to(trip, open_ground)
    call(trip, "Moto", None)
    bike = called_place(open_ground)
    trip.add("# a step to the bike's side, and it is offered; E seats the player")
    trip.walk((bike[0] - 1.5, bike[1], bike[2])).add("expect active CityHud/PlayPanels/GetInCar", "key press e", "frames 3",
                                                      "expect Motorbike DrivableVehicle driven() true",
                                                      "expect Motorbike AiVehicle status 3",
                                                      "expect active CityHud/PlayPanels/DrivingPanel",
                                                      "seconds 3", "expect active Sound/Driving")
    x, _, z = content.start_zone(1)
    trip.add("# to mission 1 on the bike", f"drive-to {x:g} {z - 15:g}", f"drive-to {x:g} {z:g}",
             "expect active CityHud/InfoPanel1").press("CityHud/InfoPanel1/Start", 2).add("expect active Route1")
    for k in range(1, content.CHECKPOINTS + 1):
        cx, _, cz = content.checkpoint(1, k)
        trip.add(f"drive-to {cx:g} {cz:g}", f"expect Motorbike/Seat/Player/Target Point point {k}")
    rx, _, rz = content.reward_zone(1)
    trip.add(f"drive-to {rx:g} {rz:g}", "expect active CityHud/RewardPanel1").press("CityHud/RewardPanel1/Claim", 2)
    trip.add("expect Progress Save mis1 1", f"expect Progress Save money {purse.money + content.MISSIONS[1][1]}",
             "# E: off the bike, on foot beside it", "seconds 1", "key press e", "frames 3",
             "expect Motorbike DrivableVehicle driven() false", "expect Motorbike AiVehicle status 1",
             "expect active CityHud/PlayPanels/FootPanel", "expect Player Rigidbody is_kinematic false",
             "seconds 2", "expect active Sound/OnFoot")
    trip.write("mission_by_bike.script")


SCREEN = (1920, 1080)  # the headless screen's pixels


def screen_point(fraction):
    return round(fraction[0] * SCREEN[0]), round(fraction[1] * SCREEN[1])


def anchored_centre(at):
    """The centre, in screen pixels, of a UI element placed by its anchors and offsets on the whole screen."""
    (ax, ay), (bx, by) = at["anchor_min"], at["anchor_max"]
    (ox, oy), (px, py) = at["offset_min"], at["offset_max"]
    return round((ax * SCREEN[0] + ox + bx * SCREEN[0] + px) / 2), round((ay * SCREEN[1] + oy + by * SCREEN[1] + py) / 2)


def touch_controls():
    """The touch screen's controls in the city: the move stick walks, a drag on the free screen turns the view,
    a tap jumps; the mouse takes the controls back."""
    (sx0, sy0), (sx1, sy1) = MOVE_STICK_AREA
    stick = screen_point(((sx0 + sx1) / 2, (sy0 + sy1) / 2))
    pad = screen_point(((LOOK_PAD_AREA[0][0] + LOOK_PAD_AREA[1][0]) / 2, (LOOK_PAD_AREA[0][1] + LOOK_PAD_AREA[1][1]) / 2))
    jump = anchored_centre(JUMP_BUTTON)
    heading = content.DOORS["ToHome"][1]  # the player's and the view's on arriving from the home
    away = round(4 * math.sin(math.radians(heading)), 4) + 0, round(4 * math.cos(math.radians(heading)), 4) + 0
    trip = to_city(Trip("Touch controls: a finger on the move stick switches to touch controls and walks the player away from\n"
                        "the camera; a drag on the free screen turns the view; a tap on Jump jumps; moving the mouse\n"
                        "switches back, and the mouse turns the view again."))
    trip.add("expect Controls GameControlManager control_mode 1", f"expect \"Main Camera\" FollowCamera yaw() {heading:g}",
             f"touch down 0 {stick[0]} {stick[1]}", "frames 1", "expect Controls GameControlManager control_mode 2",
             "# the stick's full reach is 100 pixels: full speed, 4 units a second",
             f"touch move 0 {stick[0]} {stick[1] + 100}", "frames 5",
             f"expect Player Rigidbody velocity [{away[0]:g}, 0, {away[1]:g}]",
             f"touch up 0 {stick[0]} {stick[1] + 100}", "frames 2", "expect Player Rigidbody velocity [0, 0, 0]",
             "# 100 pixels of drag: 10 units of the camera pad, 3 degrees each",
             f"touch down 0 {pad[0]} {pad[1]}", "frames 1", f"touch move 0 {pad[0] + 100} {pad[1]}", "frames 1",
             f"touch up 0 {pad[0] + 100} {pad[1]}", "frames 1", f"expect \"Main Camera\" FollowCamera yaw() {heading + 30:g}",
             f"touch down 0 {jump[0]} {jump[1]}", "frames 1", f"touch up 0 {jump[0]} {jump[1]}", "frames 3",
             "expect Player CharacterMovement grounded() false", "seconds 1",
             "# the mouse moves: simple controls, its axes turn the view and the pad's no longer do",
             "pointer move 900 500", "frames 1", "expect Controls GameControlManager control_mode 1",
             "axis \"Mouse X\" 2", "frames 1", "axis \"Mouse X\" 0", "frames 1",
             f"expect \"Main Camera\" FollowCamera yaw() {heading + 36:g}")
    trip.write("touch_controls.script")


def crash_by_hand():
    """A traffic car taken by E and driven into the next one: sparks, and the driving sound bed."""
    (x1, y1, z1) = content.TRAFFIC_SLOTS[0]
    trip = to_city(Trip("A traffic car: E takes it from the traffic, W drives it into the car ahead, which throws sparks now\n"
                        "that the player drives; E gets out."))
    trip.walk((x1 + 2, y1, z1)).add(
        "expect active CityHud/PlayPanels/GetInCar", "key press e", "frames 2",
        "expect TrafficCar1 AiVehicle status 3", "expect no-log contact", "key down w", "seconds 3", "key up w",
        "expect log contact", "expect active Sparks", "expect TrafficCar2 AiVehicle status 2",
        "expect active Sound/Driving", "key press e", "frames 2", "expect TrafficCar1 AiVehicle status 1",
        "seconds 2", "expect active Sound/OnFoot")
    trip.write("crash_by_hand.script")


all_missions()
menu_pages()
countdown()
segment()
restart()
doors_and_back()
gym_stations()
fitness_moves()
city_ambient()
swimming()
riding()
vehicles()
helicopter()
street_traffic()
sparks()
city_square()
ads_run_dry()
city_screens()
home_room()
window_city_play()
demo()
touch_controls()
crash_by_hand()
mission_by_bike()
