"""Building blocks of scene data: colliders, looks, UI layout, buttons and their bindings."""

def box(size, trigger=True, center=None):
    c = {"class": "BoxCollider", "is_trigger": trigger, "size": list(size)}
    if center:
        c["center"] = list(center)
    return c


def place(anchor_min, anchor_max, offset_min, offset_max):
    """Where a UI object sits in its parent (the RectLayout's fields)."""
    return {"anchor_min": list(anchor_min), "anchor_max": list(anchor_max),
            "offset_min": list(offset_min), "offset_max": list(offset_max)}


FILL = place((0, 0), (1, 1), (0, 0), (0, 0))


def painted(colour, size, shape="box", center=None):
    """What the window draws for an object: a shape of that size and colour."""
    r = {"class": "Renderer", "shape": shape, "size": list(size), "color": list(colour) + [1]}
    if center:
        r["center"] = list(center)
    return r


BOTTOM_PANEL = place((0.5, 0), (0.5, 0), (-260, 40), (260, 130))


PANEL_BUTTON = place((0.5, 0), (0.5, 0), (-60, 8), (60, 42))


def ui(name, oid=None, text=None, active=True, comps=None, children=None, at=None):
    o = {"name": name}
    if oid:
        o["id"] = oid
    if not active:
        o["active"] = False
    cs = [dict({"class": "RectLayout"}, **(at or {}))]
    if text is not None:
        cs.append({"class": "Text", "text": text})
    cs += comps or []
    o["components"] = cs
    if children:
        o["children"] = children
    return o


def button(name, bindings, label=None, oid=None, at=None):
    # dark under the default white text
    return ui(name, oid, comps=[{"class": "Image", "color": [0.15, 0.2, 0.3, 0.85]}, {"class": "Button", "on_click": bindings}],
              children=[ui("Label", text=label or name, at=FILL)], at=at)


def call(obj, cls, op, arg=None):
    b = {"object": obj, "class": cls, "operation": op} if obj else {"class": cls, "operation": op}
    if arg is not None:
        b["argument"] = arg
    return b


def v(p):
    return [round(x, 4) for x in p]


def look(model=None, material=None, colour=(0.8, 0.8, 0.8), size=(1, 1, 1), center=None, shape="box"):
    """A renderer: a built-in model, or a shape whose surface is of a material."""
    r = {"class": "Renderer", "size": list(size), "color": list(colour) + [1]}
    if shape != "box":
        r["shape"] = shape
    if center:
        r["center"] = list(center)
    if model:
        r["model"] = model
    if material:
        r["material"] = material
    return r
