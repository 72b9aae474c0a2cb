#!/usr/bin/env python3
"""Writes the mission scenarios under app/tests/scenarios from the city's mission table.

The scripts are committed; run this after changing the mission table of
scripts/gen_content.py: python3 scripts/gen_scenarios.py
"""
import pathlib
import importlib.util

HERE = pathlib.Path(__file__).resolve().parent
spec = importlib.util.spec_from_file_location("gen_content", HERE / "gen_content.py")
content = importlib.util.module_from_spec(spec)
spec.loader.exec_module(content)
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


def zone(n):
    return 100 + 40 * (n - 1), 20, 700


def run_route(n, count=content.CHECKPOINTS, first=1):
    x, y, z = zone(n)
    out = []
    for k in range(first, first + count):
        out += [f"move Player {x} {y} {z + 20 * k}", "frames 3"]
    return out


def start(n):
    x, y, z = zone(n)
    return [f"move Player {x} {y} {z}", "frames 3", f"expect active CityHud/InfoPanel{n}",
            f"press CityHud/InfoPanel{n}/Start", "frames 2", "expect active Arrow"]


def claim(n):
    x, y, z = zone(n)
    return [f"move Player {x} {y} {z + 20 * (content.CHECKPOINTS + 1)}", "frames 3",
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
    x, y, z = zone(n)
    lines += ["# leave the zone and come back to be offered the mission again", f"move Player {x} {y} {z - 30}", "frames 3"]
    lines += start(n) + run_route(n) + claim(n) + ["expect inactive CityHud/TimeOut"]
    (OUT / "mission_countdown_timeout.script").write_text("\n".join(lines) + "\n")


def segment():
    n = 3
    lines = [f"# Mission {n} times each segment: it times out once, then the marker keeps it in time.", TO_CITY]
    lines += start(n) + run_route(n, 1) + ["expect active CityHud/TimeBar3", "seconds 12.1",
                                            "expect active CityHud/TimeOut", "expect inactive CityHud/TimeBar3",
                                            "expect Progress Save ind_panel false", "seconds 2.1"]
    x, y, z = zone(n)
    lines += [f"move Player {x} {y} {z - 30}", "frames 3"]
    lines += start(n) + run_route(n, 1) + ["seconds 8", "# the segment marker restarts the segment clock",
                                            f"move Player {x} {y} {z + 30}", "frames 3",
                                            f"expect Mission3 Mission03 i 0.06"]
    lines += run_route(n, 2, first=2) + claim(n)
    (OUT / "mission_segment_timeout.script").write_text("\n".join(lines) + "\n")


all_missions()
countdown()
segment()
