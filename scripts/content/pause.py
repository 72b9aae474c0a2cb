"""The pause screen of every area: its button, the screen with its choices and sound volumes, and the
achievements and leaderboard boards it opens."""

from content.kit import FILL, button, call, centred, column, hud_canvas, place, ui

CENTRE = (0.5, 0.5)
PAUSE_BUTTON = place((1, 1), (1, 1), (-110, -46), (-10, -10))  # the top right corner, clear of the counters

# The volume rows: the VolumeSettings operations' stem, its text's field and the id of that text.
VOLUMES = [("Music", "music_text", "musicLevel"), ("Effects", "effects_text", "effectsLevel"),
           ("Ambience", "ambience_text", "ambienceLevel")]
ACHIEVEMENTS = 5
BOARD_LINES = 3  # the leaderboard's best and latest score, and when scores are posted

SHADE = [0, 0, 0, 0.7]
# The top of the screen's rows above its middle: the title over them and the five choices under them fit
# the 300 units a phone held sideways leaves the HUD's canvas.
TOP = 95
ROW_COLOUR = [0.1, 0.14, 0.22, 0.85]


def pause_objects(panel1, panel2):
    """PauseScript with the still camera it swaps in, and the volume settings the screen changes."""
    texts = {field: oid for _, field, oid in VOLUMES}
    return [{"id": "pauseObj", "name": "Pause", "components": [
        {"class": "PauseScript", "Main_panel1": panel1, "Main_panel2": panel2, "Pause_canvas": "pauseCanvas",
         "MainCamera": "camera", "PauseCamera": "pauseCamera"},
        {"class": "VolumeSettings", **texts}]},
        {"id": "pauseCamera", "name": "PauseCamera", "active": False, "components": [{"class": "Camera"}]}]


def pause_button():
    return button("PauseButton", [call("pauseObj", "PauseScript", "Pause")], "Pause", at=PAUSE_BUTTON)


def text(oid, size=20, alignment="middle_center"):
    return {"class": "Text", "id": oid, "text": "", "font_size": size, "alignment": alignment}


def heading(title):
    return ui("Heading", comps=[centred(title, 28)], at=place(CENTRE, CENTRE, (-300, TOP + 8), (300, TOP + 44)))


def back_button():
    return button("Back", [call("pauseCanvas", "ServicesBoard", "Back")], "Back",
                  at=column(CENTRE, -90, -108, 0, size=(180, 40)))


def choices():
    """The screen's buttons: where to go on the left, the sound on the right."""
    p = lambda op: call("pauseObj", "PauseScript", op)
    board = lambda op: call("pauseCanvas", "ServicesBoard", op)
    go = [("Continue", [p("Continue")], None), ("NewGame", [p("NewGame")], "New game"),
          ("Menu", [p("Menu")], "Main menu"), ("Leaderboard", [p("Show_leaderboard"), board("ShowLeaderboard")], None),
          ("Achievements", [p("Show_achievements"), board("ShowAchievements")], None)]
    kids = [button(name, bindings, label, at=column(CENTRE, -280, TOP, k, size=(220, 40), gap=8))
            for k, (name, bindings, label) in enumerate(go)]
    for k, (kind, _, oid) in enumerate(VOLUMES):
        top = TOP - 48 * k
        v = lambda op: [call("pauseObj", "VolumeSettings", f"{kind}{op}")]
        kids += [button(f"{kind}Down", v("Down"), "-", at=place(CENTRE, CENTRE, (40, top - 40), (84, top))),
                 ui(f"{kind}Level", at=place(CENTRE, CENTRE, (90, top - 40), (254, top)),
                    comps=[{"class": "Image", "color": ROW_COLOUR, "raycast_target": False}, text(oid)]),
                 button(f"{kind}Up", v("Up"), "+", at=place(CENTRE, CENTRE, (260, top - 40), (304, top)))]
    return ui("Buttons", "pauseButtons", at=FILL, children=kids)


def achievements_board():
    rows = []
    for k in range(1, ACHIEVEMENTS + 1):
        top = TOP - 40 * (k - 1)
        rows.append(ui(f"Row{k}", at=place(CENTRE, CENTRE, (-320, top - 36), (320, top)),
                       comps=[{"class": "Image", "color": ROW_COLOUR, "raycast_target": False}], children=[
            ui("Icon", comps=[{"class": "Image", "id": f"achievementIcon{k}", "sprite": "icon:lock",
                               "color": [0.6, 0.62, 0.68, 1], "raycast_target": False}],
               at=place((0, 0.5), (0, 0.5), (10, -14), (38, 14))),
            ui("Text", comps=[text(f"achievementText{k}", alignment="middle_left")],
               at=place((0, 0), (1, 1), (50, 0), (-10, 0)))]))
    return ui("Achievements", "achievementsPanel", active=False, at=FILL,
              children=[heading("Achievements")] + rows + [back_button()])


def leaderboard_board():
    lines = [ui(f"Line{k + 1}", at=place(CENTRE, CENTRE, (-320, TOP - 40 * k - 36), (320, TOP - 40 * k)),
                comps=[{"class": "Image", "color": ROW_COLOUR, "raycast_target": False},
                       text(f"boardText{k + 1}", 24 if k == 0 else 20)]) for k in range(BOARD_LINES)]
    return ui("Leaderboard", "leaderboardPanel", active=False, at=FILL,
              children=[heading("Gem leaderboard")] + lines + [back_button()])


def pause_canvas():
    """The screen over the whole play view: dimmed, a title, the choices or one of the boards."""
    board = {"class": "ServicesBoard", "buttons": "pauseButtons", "achievements_panel": "achievementsPanel",
             "leaderboard_panel": "leaderboardPanel",
             "achievement_texts": [f"achievementText{k}" for k in range(1, ACHIEVEMENTS + 1)],
             "achievement_icons": [f"achievementIcon{k}" for k in range(1, ACHIEVEMENTS + 1)],
             "leaderboard_texts": [f"boardText{k}" for k in range(1, BOARD_LINES + 1)]}
    return ui("PauseCanvas", "pauseCanvas", active=False, at=FILL,
              comps=[{"class": "Image", "sprite": "square", "color": SHADE}, board],
              children=[ui("Title", comps=[centred("Paused", 40)], at=place(CENTRE, CENTRE, (-240, TOP + 6), (240, TOP + 50))),
                        choices(), achievements_board(), leaderboard_board()])


def area_pause(hud):
    """What an area beside the city adds for its pause screen: the button over its HUD (`hud`, the id of
    the canvas the screen hides), then the screen over everything."""
    return pause_objects(hud, "pauseButtonHud") + [
        hud_canvas("PauseButtonHud", [pause_button()], "pauseButtonHud"),
        hud_canvas("PauseHud", [pause_canvas()])]
