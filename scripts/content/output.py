"""Writes scenes, templates and animation sets into the content folder."""

import json
import pathlib


# The content folder written to; gen_content.py may point it elsewhere.
ROOT = pathlib.Path(__file__).resolve().parents[2] / "content"


def write(name, objects):
    path = ROOT / "scenes" / f"{name}.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    lines = ",\n  ".join(json.dumps(o) for o in objects)
    path.write_text('{ "objects": [\n  ' + lines + "\n] }\n")


def write_template(name, obj):
    path = ROOT / "templates" / f"{name}.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(obj, indent=2) + "\n")


def write_animation(name, data):
    (ROOT / "animations" / f"{name}.json").write_text(json.dumps(data, indent=1) + "\n")
