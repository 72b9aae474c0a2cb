"""Building blocks of scene data: colliders, looks, UI layout, buttons and their bindings."""
import math


def box(size, trigger=True, center=None):
    c = {"class": "BoxCollider", "is_trigger": trigger, "size": list(size)}
    if center:
        c["center"] = list(center)
    return c


def bed(clip, kind, volume=None):
    """A sound that loops while its object is active, heard at the player's volume for its kind
    ("music", "effects" or "ambience")."""
    b = {"class": "AudioSource", "clip": clip, "loop": True, "kind": kind}
    if volume is not None:
        b["volume"] = volume
    return b


def ambience(clip):
    """An area's sound bed, heard wherever the player stands in it."""
    return {"name": "Ambience", "components": [bed(clip, "ambience")]}


def solid_box(size):
    """A solid collider of `size` standing on its object's origin, its base at y 0."""
    return box(size, trigger=False, center=(0, size[1] / 2, 0))


def place(anchor_min, anchor_max, offset_min, offset_max):
    """Where a UI object sits in its parent (the RectLayout's fields)."""
    return {"anchor_min": list(anchor_min), "anchor_max": list(anchor_max),
            "offset_min": list(offset_min), "offset_max": list(offset_max)}


FILL = place((0, 0), (1, 1), (0, 0), (0, 0))

# The layer ray casts pass through by default: a zone on it is not in the way of a probe or a view.
IGNORE_RAY_CAST = 2


def painted(colour, size, shape="box", center=None, material=None):
    """What the window draws for an object: a shape of that size and colour, of a material."""
    r = {"class": "Renderer", "shape": shape, "size": list(size), "color": list(colour) + [1]}
    if center:
        r["center"] = list(center)
    if material:
        r["material"] = material
    return r


def model(name, colour, size, center=None):
    """What the window draws for an object: one of its built-in models fitted to a box of that size;
    the colour is the model's own (a car's body, a figure's shirt)."""
    r = {"class": "Renderer", "model": name, "size": list(size), "color": list(colour) + [1]}
    if center:
        r["center"] = list(center)
    return r


# The heads-up displays are laid out on a 1024 x 576 screen and scaled to the real one (halfway
# between its width and height), so that on a phone held sideways they stay large enough to read.
# On a touch screen the HUD's buttons, the least of them 34 units tall, are never under 44 points (CSS
# pixels), a thumb's size.
HUD_BUTTON_HEIGHT, THUMB_POINTS = 34, 44


def touch_unit_points(button_height):
    """A canvas's least points per unit on a touch screen for buttons `button_height` units tall to take a
    thumb: rounded up, so that they come out no less."""
    return math.ceil(THUMB_POINTS / button_height * 10000) / 10000


HUD_CANVAS = {"class": "Canvas", "reference_resolution": [1024, 576], "match_width_or_height": 0.5,
              "touch_unit_points": touch_unit_points(HUD_BUTTON_HEIGHT)}


def hud_canvas(name, children, oid=None):
    c = {"name": name, "components": [dict(HUD_CANVAS)], "children": children}
    if oid:
        c["id"] = oid
    return c


def column(anchor, x, top, k, size=(160, 34), gap=8):
    """Place k of a column of buttons going down from `top` at `x`, both measured from `anchor`."""
    y = top - k * (size[1] + gap)
    return place(anchor, anchor, (x, y - size[1]), (x + size[0], y))


# Where the buttons go: the one offer of the moment (buy, board, start) at the bottom in the middle, above
# the mission panels; messages at the top in the middle.
OFFER_BUTTON = place((0.5, 0), (0.5, 0), (-160, 140), (160, 180))
JUMP_BUTTON = place((1, 0), (1, 0), (-110, 20), (-20, 110))
MESSAGE = place((0.5, 1), (0.5, 1), (-300, -130), (300, -90))

# A notice a player must read: high in the middle, clear of the counters and the minimap on the left and the
# buttons on the right, in large type on a backed panel. Those that show for a second only are bright.
NOTICE = place((0.5, 1), (0.5, 1), (-290, -196), (290, -112))
NOTICE_TEXT_SIZE = 30
NOTICE_COLOUR = [0.08, 0.1, 0.16, 0.9]
BRIEF_NOTICE_COLOUR = [0.95, 0.62, 0.08, 0.97]  # amber: seen in the second it shows
BRIEF_NOTICE_INK = [0.1, 0.06, 0.02, 1]


def notice(name, oid, text, active=True, brief=False, text_id=None):
    """A notice panel with its text; `brief` for one that shows for a second. `text_id` names the Text for a
    component that writes it."""
    words = dict(centred(text, NOTICE_TEXT_SIZE), raycast_target=False)
    if brief:
        words["color"] = BRIEF_NOTICE_INK
    if text_id:
        words["id"] = text_id
    panel = {"class": "Image", "color": BRIEF_NOTICE_COLOUR if brief else NOTICE_COLOUR, "raycast_target": False}
    return ui(name, oid, active=active, at=NOTICE, comps=[panel], children=[
        {"name": "Text", "components": [dict({"class": "RectLayout"}, **place((0, 0), (1, 1), (12, 6), (-12, -6))), words]}])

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


BUTTON_COLOUR = [0.12, 0.2, 0.34, 0.88]  # dark under the white text
LABEL_SIZE = 20  # the HUD's text, in units of the 1024 x 576 layout: readable on a phone too


def centred(text, size=LABEL_SIZE):
    """A Text centred in its rectangle."""
    return {"class": "Text", "text": text, "font_size": size, "alignment": "middle_center"}


def icon(name, colour=(1, 1, 1), at=None, oid=None):
    """One of the window's built-in icons (see engine/ui/sprites.h), fitted into its rectangle."""
    return ui(f"{name.title().replace('_', '')}Icon" if oid is None else oid, comps=[
        {"class": "Image", "sprite": f"icon:{name}", "color": list(colour) + [1], "raycast_target": False}], at=at or FILL)


def button(name, bindings, label=None, oid=None, at=None, keys=None):
    """A button; `keys` are the keyboard's shortcuts for it (engine key names)."""
    click = {"class": "Button", "on_click": bindings}
    if keys:
        click["keys"] = list(keys)
    return ui(name, oid, comps=[{"class": "Image", "color": BUTTON_COLOUR}, click],
              children=[{"name": "Label", "components": [dict({"class": "RectLayout"}, **FILL),
                                                         centred(label or name)]}], at=at)


GET_IN_OUT_KEYS = ("e", "f")  # get into and out of whatever is offered


JUMP_KEYS = ("space",)


JUMP_BUTTON = place((1, 0), (1, 0), (-110, 20), (-20, 80))  # at the lower right, for the right thumb


def jump_button():
    """The player's jump, by Space or the right thumb; the object the scenes' components hide and show."""
    return ui("JumpButton", "jumpButton", at=JUMP_BUTTON,
              comps=[{"class": "Image", "color": [0.15, 0.2, 0.3, 0.85]},
                     {"class": "Button", "keys": list(JUMP_KEYS), "on_click": [call("player", "CharacterInput", "jump")]}],
              children=[{"name": "Label", "components": [dict({"class": "RectLayout"}, **FILL), centred("Jump")]}])


# The thumbs' controls, as fractions of the screen from its lower left: the move stick on the left, and the
# camera pad over the rest of the screen.
MOVE_STICK_AREA = ((0, 0), (0.4, 0.5))
LOOK_PAD_AREA = ((0.4, 0), (1, 1))


def thumb_controls():
    """The move stick (walking, driving, flying, riding) and the camera pad (a drag turns the view)."""
    return [stick("MoveStick", "Horizontal", "Vertical", *MOVE_STICK_AREA),
            stick("LookPad", "Camera X", "Camera Y", *LOOK_PAD_AREA, mode="pad")]


def hud_slot(column, row):
    """A button's place in the grid at the lower right of the screen, beside the jump button: columns
    leftwards from 0, rows upwards from 0."""
    x1, y0 = -130 - 130 * column, 20 + 44 * row
    return place((1, 0), (1, 0), (x1 - 120, y0), (x1, y0 + 36))


def stick(name, horizontal, vertical, area_min, area_max, mode="stick"):
    """An on-screen joystick over a part of the screen (fractions from the lower left) that drives two axes:
    a stick follows the thumb from where it went down, a pad the finger's movement (a camera drag)."""
    j = {"class": "OnScreenJoystick", "horizontal_axis": horizontal, "vertical_axis": vertical,
         "area_min": list(area_min), "area_max": list(area_max), "mode": mode}
    if mode == "pad":
        j["sensitivity"] = 0.1
    return {"name": name, "components": [j]}


def call(obj, cls, op, arg=None):
    b = {"object": obj, "class": cls, "operation": op} if obj else {"class": cls, "operation": op}
    if arg is not None:
        b["argument"] = arg
    return b


def v(p):
    return [round(x, 4) for x in p]

