"""The square and the park: the clock, the goal, the cash spawner, trees, sign, fountain and gate."""

from content.kit import box, model, painted, solid_box, v
from content.landmarks import FOUNTAIN, PARK_TREES, PARKING_GATE
from content.prefabs import BENCH, TREE, instance
from content.world import GROUND

CLOCK_TOWER = (404, GROUND, 212)
GOAL_MOUTH = (404, GROUND, 122)
BALL = (404, GROUND + 0.5, 132)
CASH_SPAWN = (385, GROUND, 150)
SQUARE_BENCHES = [(380, 195, 90), (428, 195, 270), (380, 160, 90), (428, 160, 270)]
# Trees along the north and south sides, clear of the goal and the clock, and flower beds along the west
# and east sides behind the benches. Those sides stay open between z 155 and 200, where a rider comes in
# from the west street, and round the bus stop.
SQUARE_TREES = [(x, z) for x in (374, 389, 419, 434) for z in (116, 224)]
SQUARE_BEDS = [(x, z, length, colour) for x in (372.5, 435.5) for z, length, colour in
               ((136, 28, (0.9, 0.35, 0.5)), (210, 16, (0.95, 0.8, 0.25)))]


def clock_tower(position):
    """A clock over the square: a digital face with carries from seconds to hours, and an analog dial."""
    group = lambda gid, name, maximum, nxt=None: {"name": name, "components": [
        dict({"class": "ClockDigitGroup", "id": gid, "maximum": maximum}, **({"next": nxt} if nxt else {}))]}
    return {"name": "ClockTower", "position": v(position), "components": [
        solid_box((5, 14, 5)),
        model("clock_tower", (0.85, 0.78, 0.65), (5, 14, 5), (0, 7, 0)),
        {"class": "ClockTimer", "initialHoursValue": 9, "initialMinutesValue": 30, "initialSecondsValue": 0,
         "clockSpeed": 60, "pointFlicker": True, "reverse": False}], "children": [
        {"name": "Digital", "position": [0, 9, -2.6], "components": [
            {"class": "DigitalClockDisplay", "hours": "clockHours", "minutes": "clockMinutes",
             "seconds": "clockSeconds", "points": "clockPoints"}], "children": [
            group("clockHours", "Hours", 24), group("clockMinutes", "Minutes", 60, "clockHours"),
            group("clockSeconds", "Seconds", 60, "clockMinutes"), {"id": "clockPoints", "name": "Points"}]},
        {"name": "Analog", "position": [0, 12, -2.6], "components": [
            {"class": "AnalogClockDisplay", "hour_hand": "hourHand", "minute_hand": "minuteHand",
             "second_hand": "secondHand"}], "children": [
            {"id": "hourHand", "name": "HourHand"}, {"id": "minuteHand", "name": "MinuteHand"},
            {"id": "secondHand", "name": "SecondHand"}]}]}


def goal_park(mouth, ball):
    """A ball (tag Udar) and a goal: scoring flashes a panel and shows a prize the arrow points at."""
    return [
        {"name": "Ball", "tag": "Udar", "position": v(ball), "components": [
            {"class": "Rigidbody", "is_kinematic": True, "use_gravity": False}, {"class": "SphereCollider", "radius": 0.5},
            painted((0.95, 0.95, 0.95), (1, 1, 1), "sphere")]},
        {"name": "GoalMouth", "position": v(mouth), "components": [
            box((6, 3, 2)), model("goal", (1, 1, 1), (6, 2.4, 2), (0, 1.2, 0)),
            {"class": "Goal", "obj": "goalPrize", "panel": "goalPanel", "arrow": "goalArrowTurn"}]},
        {"id": "goalPrize", "name": "GoalPrize", "active": False, "position": v((mouth[0] + 8, GROUND + 0.5, mouth[2])),
         "components": [box((1, 1, 1)), model("gem", (0.85, 0.3, 0.95), (0.8, 0.8, 0.8)),
                        {"class": "Gempos", "x1": mouth[0] + 8, "x2": mouth[0] + 8,
                         "z1": mouth[2], "z2": mouth[2]}]},  # a gem that stays where it shows
        {"name": "GoalArrow", "position": v((ball[0], GROUND + 3, ball[2])), "components": [
            {"class": "LookAtTargetController", "id": "goalArrowTurn", "smooth": True, "damping": 4},
            model("arrow", (1, 0.85, 0.1), (1, 0.5, 2))]},
    ]


def spawner(point):
    """Armed from the start: the first time the player comes near, a bundle of cash appears."""
    return {"name": "Spawner", "components": [
        {"class": "inter", "myRoot": "template:City/CashBundle", "aa": True, "bb": True, "qd": "spawnPoint"}],
        "children": [{"id": "spawnPoint", "name": "SpawnPoint", "position": v(point)}]}


def cash_bundle():
    return {"name": "CashBundle", "components": [box((1, 1, 1)), model("pickup", (0.3, 0.75, 0.3), (1, 0.4, 1), (0, 0.3, 0)),
                                                 {"class": "money"}]}


def gate_animation():
    """The parking gate: down until its animator is switched on, then it lifts and stays up."""
    return {"parameters": [], "start": "Down",
            "states": [{"name": "Down", "tag": "Down", "length": 1}, {"name": "Up", "tag": "Up", "length": 1, "loop": True}],
            "transitions": [{"from": "Down", "to": "Up", "exit_time": 1}]}


def square_plants():
    """The square's trees and its flower beds: a low green border with the flowers on it, nothing to
    stop a walker or a rider."""
    trees = [instance(TREE, f"SquareTree{k + 1}", (x, GROUND, z)) for k, (x, z) in enumerate(SQUARE_TREES)]
    beds = [{"name": f"SquareBed{k + 1}", "position": [x, GROUND + 0.15, z], "components": [
        painted((0.22, 0.45, 0.2), (3.6, 0.3, length + 0.6), material="grass"),
        painted(colour, (3, 0.2, length), center=(0, 0.2, 0))]} for k, (x, z, length, colour) in enumerate(SQUARE_BEDS)]
    return trees + beds


def ambient():
    """What makes the square and the park look alive: trees each turned its own way, a turning sign,
    benches, a fountain, a parking gate that lifts when something comes near."""
    trees = [instance(TREE, f"Tree{k + 1}", (x, GROUND, z), components=[{"class": f"rRotate_V{k % 3 + 1}_Trees"}])
             for k, (x, z) in enumerate(PARK_TREES)]
    benches = [instance(BENCH, f"SquareBench{k + 1}", (x, GROUND, z), rotation=r)
               for k, (x, z, r) in enumerate(SQUARE_BENCHES)]
    return trees + benches + square_plants() + [
        {"name": "Sign", "position": [CLOCK_TOWER[0] - 20, GROUND + 4, CLOCK_TOWER[2]], "components": [
            {"class": "AlwaysRotate", "vSpeed": 5}, model("sign", (0.15, 0.45, 0.85), (1.4, 3, 0.2), (0, -2.5, 0))]},
        {"name": "Fountain", "position": v(FOUNTAIN), "components": [
            solid_box((6, 1.2, 6)), model("fountain", (1, 1, 1), (6, 2.5, 6), (0, 1.25, 0)),
            {"class": "ParticleSystem", "duration": 2, "loop": True, "play_on_wake": False}, {"class": "Particle_play"}]},
        {"name": "ParkingGate", "position": v(PARKING_GATE), "rotation": [0, 90, 0], "components": [
            box((6, 3, 2)), model("gate", (0.85, 0.15, 0.1), (6, 1.5, 0.6), (0, 0.75, 0)),
            {"class": "Animator", "controller": "gate"}, {"class": "AnimatorON"}]},
    ]
