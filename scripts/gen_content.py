#!/usr/bin/env python3
"""Writes the bundled content (scenes, templates, animation sets) from the
tables of the modules in scripts/content/, one module per scene or part of the
city. The generated JSON is committed; run this after changing a module:
    python3 scripts/gen_content.py [CONTENT_DIR]
CONTENT_DIR defaults to the repository's content/.
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from content import output  # noqa: E402
from content.city import city  # noqa: E402
from content.gym import gym, gym_animations  # noqa: E402
from content.home import to_home  # noqa: E402
from content.horse import horse_animation, horse_area  # noqa: E402
from content.loading import bars, loading  # noqa: E402
from content.menu import to_menu  # noqa: E402
from content.output import write, write_animation, write_template  # noqa: E402
from content.prefabs import JUNCTION, TEMPLATES  # noqa: E402
from content.roads import junction_template  # noqa: E402
from content.side_areas import harbour, side_area  # noqa: E402
from content.square import cash_bundle, gate_animation  # noqa: E402
from content.street import traffic_templates  # noqa: E402
from content.vehicles import call_panel_animation, vehicle_template  # noqa: E402


def main():
    if len(sys.argv) > 1:
        output.ROOT = pathlib.Path(sys.argv[1]).resolve()
    for name, data in gym_animations().items():
        write_animation(name, data)
    write_animation("gate", gate_animation())
    write_animation("call_panel", call_panel_animation())
    write_animation("horse", horse_animation())
    # a notice shown for a moment each time its object is shown afresh
    write_animation("flash", {"parameters": [], "states": [
        {"name": "Shown", "length": 1.5, "loop": False, "behaviours": ["ChildrenShownInState"]},
        {"name": "Gone", "length": 1, "loop": True}],
        "transitions": [{"from": "Shown", "to": "Gone", "exit_time": 1}]})
    write_animation("heli_body", {"parameters": [], "states": [{"name": "Rotors", "length": 0.5, "loop": True}]})
    write_animation("walking", {"parameters": [], "states": [{"name": "Walk", "tag": "Idle", "length": 1, "loop": True}]})
    write_animation("swimming", {"parameters": [], "states": [{"name": "Swim", "tag": "Swim", "length": 1.2, "loop": True}]})
    for name, obj in TEMPLATES.items():
        write_template(name, obj)
    write_template(JUNCTION, junction_template())
    write_template("City/CashBundle", cash_bundle())
    for name, obj in traffic_templates().items():
        write_template(name, obj)
    write_template("City/Motorbike", vehicle_template("Motorbike", (0.8, 1.5, 2)))
    write_template("City/Car1", vehicle_template("Car1", (2, 1.5, 4.5)))
    write_template("City/Car2", vehicle_template("Car2", (2, 1.5, 4.2)))
    write("ToMenu", to_menu())
    write("ToHome", to_home())
    write("ToCity", loading("ToCity", "City"))
    write("City", city())
    write("CityHarbour", harbour())
    write("ToGym", gym())
    write("ToHorse", horse_area())
    write("ToGarden", side_area("ToGarden"))
    for name, objs in bars().items():
        write(name, objs)


main()
