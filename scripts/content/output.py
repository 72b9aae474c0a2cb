"""Writes scenes, templates and animation sets into the content folder: indented JSON, each file saying
first how it is made."""

import json
import pathlib


# The content folder written to; gen_content.py may point it elsewhere.
ROOT = pathlib.Path(__file__).resolve().parents[2] / "content"

GENERATED = "by scripts/gen_content.py from the tables of scripts/content/; change those and run it again"

WIDTH = 118  # a value that fits in a line of this width stays on one line


def dumps(value, indent=0):
    """JSON with each object or list that does not fit on a line spread over lines of its own."""
    one = json.dumps(value, separators=(", ", ": "))
    if not isinstance(value, (dict, list)) or indent + len(one) <= WIDTH or not value:
        return one
    pad, inner = " " * indent, " " * (indent + 2)
    if isinstance(value, list):
        return "[\n" + ",\n".join(inner + dumps(e, indent + 2) for e in value) + "\n" + pad + "]"
    items = [f"{inner}{json.dumps(k)}: {dumps(v, indent + 2)}" for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + pad + "}"


def _write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(dumps(dict({"generated": GENERATED}, **data)) + "\n")


def write(name, objects):
    _write(ROOT / "scenes" / f"{name}.json", {"objects": objects})


def write_template(name, obj):
    _write(ROOT / "templates" / f"{name}.json", obj)


def write_animation(name, data):
    _write(ROOT / "animations" / f"{name}.json", data)
