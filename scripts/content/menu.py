"""The main menu "ToMenu": three pages of the sliding menu kit and the objects kept across loads."""

from content.kit import FILL, bed, button, call, model, painted, place, ui


def backdrop():
    """What the menu's camera looks at behind the pages: a corner of the city in the sun."""
    return [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 3, -9], "rotation": [12, 0, 0],
         "components": [{"class": "Camera"}]},
        {"name": "Screenshots", "components": [{"class": "TakeScreenshot"}]},
        {"name": "Backdrop", "children": [
            {"name": "Grass", "components": [painted((0.38, 0.64, 0.3), (200, 0, 200), "plane", material="grass")]},
            {"name": "Road", "position": [0, 0.01, 6], "rotation": [0, 90, 0],
             "components": [painted((0.3, 0.3, 0.32), (10, 0, 120), "plane", material="road")]},
            {"name": "Car", "position": [-2.5, 1, 5], "rotation": [0, 70, 0],
             "components": [model("car", (0.85, 0.12, 0.12), (2, 1.5, 4.4), (0, -0.25, 0))]},
            {"name": "Player", "position": [2, 0, 1], "rotation": [0, 200, 0],
             "components": [model("figure", (0.2, 0.45, 0.9), (0.6, 1.8, 0.4), (0, 0.9, 0))]},
            {"name": "Tree1", "position": [-9, 0, 14], "components": [model("tree", (0.25, 0.6, 0.25), (3, 6, 3), (0, 3, 0))]},
            {"name": "Tree2", "position": [7, 0, 16], "components": [model("tree", (0.3, 0.62, 0.22), (3.5, 7, 3.5), (0, 3.5, 0))]},
            {"name": "House", "position": [-4, 0, 30], "components": [
                painted((0.92, 0.8, 0.62), (14, 12, 8), center=(0, 6, 0), material="facade")]},
            {"name": "Tower", "position": [12, 0, 40], "components": [
                painted((0.55, 0.7, 0.85), (10, 30, 10), center=(0, 15, 0), material="facade")]}]},
    ]


NAV_BAR = 0.12  # the navigation bar's share of the screen's height, along the bottom edge

# The page is 1920 x 1080 whatever the screen (a phone held sideways shows it at 0.4), so a button is 112
# units tall to come out the 44 CSS pixels a thumb needs there, and the Games page's table still fits.
BUTTON_SIZE, BUTTON_GAP = (400, 112), 30

# The sibling games: a table of two columns and three rows, over the middle of the Games page.
CELL_SIZE, CELL_GAP, CELL_COLUMNS, CELL_ROWS = (700, 130), 20, 2, 3
SIBLINGS_TABLE = place((0.5, 0.5), (0.5, 0.5),
                       (-(CELL_COLUMNS * CELL_SIZE[0] + (CELL_COLUMNS + 1) * CELL_GAP) / 2, -140),
                       ((CELL_COLUMNS * CELL_SIZE[0] + (CELL_COLUMNS + 1) * CELL_GAP) / 2,
                        -140 + CELL_ROWS * CELL_SIZE[1] + (CELL_ROWS + 1) * CELL_GAP))


CELL_COLOUR, BAR_COLOUR = [0.2, 0.3, 0.45, 0.9], [0.1, 0.12, 0.18, 0.85]


def label(text, name="Label", size=32):
    """A text over the whole of its parent, centred."""
    return {"name": name, "components": [dict({"class": "RectLayout"}, **FILL),
                                         {"class": "Text", "text": text, "font_size": size, "alignment": "middle_center"}]}


def menu_button(name, bindings, text, at):
    """A button of the menu, its label sized for the 1920 x 1080 page."""
    return dict(button(name, bindings, text, at=at), children=[label(text, size=46)])


def column_place(i, count, centre_y=0):
    """Button i of a column of `count`, from the top, around `centre_y` above the page's middle."""
    w, h = BUTTON_SIZE
    top = centre_y + (count * h + (count - 1) * BUTTON_GAP) / 2 - i * (h + BUTTON_GAP)
    return place((0.5, 0.5), (0.5, 0.5), (-w / 2, top - h), (w / 2, top))


def grid_place(i):
    """Cell i of the sibling table, row by row from its top left."""
    w, h = CELL_SIZE
    column, row = i % CELL_COLUMNS, i // CELL_COLUMNS
    x = CELL_GAP + column * (w + CELL_GAP)
    top = -CELL_GAP - row * (h + CELL_GAP)
    return place((0, 1), (0, 1), (x, top - h), (x + w, top))


# The maker's other games on the Games page: the title, what it is, its icon and its store listing.
SIBLING_GAMES = [
    ("Harbour Rally", "Race the docks on the clock", "car", "https://example.com/store/harbour-rally"),
    ("Sky Courier", "Fly parcels across the bay", "helicopter", "https://example.com/store/sky-courier"),
    ("Meadow Stables", "Raise and ride horses", "horse", "https://example.com/store/meadow-stables"),
    ("Trail Bikes", "Ride the hill trails", "motorbike", "https://example.com/store/trail-bikes"),
    ("Gym Tycoon", "Build the town's busiest gym", "gym", "https://example.com/store/gym-tycoon"),
    ("Home Flip", "Do up old houses to sell", "home", "https://example.com/store/home-flip"),
]
SIBLINGS = len(SIBLING_GAMES)
LINKS = {**{f"promo{i}": link for i, (_, _, _, link) in enumerate(SIBLING_GAMES, 1)},
         "developerPage": "https://example.com/store/developer", "storeListing": "https://example.com/store/quarnel",
         "privacyPolicy": "https://example.com/privacy"}

# The pages in strip order: the label of the page's navigation icon, the page, where its column of buttons
# is centred (above the page's middle), and the buttons: name, MenuScript operation, label, the link it opens.
MENU_PAGES = [
    ("Play", "PlayPage", 0, [("Play", "Play", "Play", None), ("Quit", "Exit", "Quit", None)]),
    ("Games", "GamesPage", -300, [("MoreGames", "MoreGames", "More games", "developerPage")]),
    ("More", "MorePage", 0, [("Rate", "Rate", "Rate us", "storeListing"), ("Privacy", "PP", "Privacy policy", "privacyPolicy"),
                             ("Share", "ShareTo", "Share the game", None)]),
]


def sibling_cell(title, blurb, icon):
    """A sibling game's cell: its icon on the left, its title and a line on what it is."""
    return [ui("Icon", at=place((0, 0.5), (0, 0.5), (25, -40), (105, 40)), comps=[
                {"class": "Image", "sprite": f"icon:{icon}", "color": [1, 0.85, 0.4, 1], "raycast_target": False}]),
            ui("Title", at=place((0, 0.5), (1, 1), (130, 0), (-20, -10)), comps=[
                {"class": "Text", "text": title, "font_size": 46, "alignment": "lower_left"}]),
            ui("Blurb", at=place((0, 0), (1, 0.5), (130, 10), (-20, 0)), comps=[
                {"class": "Text", "text": blurb, "font_size": 34, "alignment": "upper_left",
                 "color": [0.8, 0.85, 0.95, 1]}])]


def page_buttons(centre_y, buttons):
    m = lambda op: [call("menuObj", "MenuScript", op)]
    return [menu_button(name, m(op), text, column_place(i, len(buttons), centre_y))
            for i, (name, op, text, _) in enumerate(buttons)]


def to_menu():
    # each page stretched over the strip: the manager moves page i a screen width along it for itself
    page = lambda name, kids: {"id": name[0].lower() + name[1:], "name": name,
                               "components": [dict({"class": "RectLayout"}, **FILL)], "children": kids}
    pages = {name: page_buttons(centre_y, buttons) for _, name, centre_y, buttons in MENU_PAGES}
    cells = [ui(f"Sibling{i}", f"sibling{i}", at=grid_place(i - 1), comps=[
        {"class": "Image", "color": CELL_COLOUR}, {"class": "Pavo_Cell"},
        {"class": "Button", "on_click": [call(f"sibling{i}", "Pavo_Cell", "SelectCell"),
                                         call("menuObj", "MenuScript", f"OpenPromo{i}")]}],
        children=sibling_cell(title, blurb, icon)) for i, (title, blurb, icon, _) in enumerate(SIBLING_GAMES, 1)]
    return [
        {"name": "Keep", "components": [
            {"class": "SaveSystem"},
            {"class": "Ad", "bannerID": "banner-quarnel", "interID": "inter-quarnel", "rewardID": "reward-quarnel",
             "gameID": "game-quarnel", "testMode": True},
            {"class": "AdNetworkSettings", "network": "both", "fill": True, "load_frames": 2, "watch_frames": 25,
             "viewer": "watches"},
            {"class": "Aspect_ratio", "panel_18_9": "wide", "panel_16_9": "standard", "panel_4_3": "narrow"}],
         "children": [{"id": "wide", "name": "Wide", "active": False},
                      {"id": "standard", "name": "Standard", "active": False},
                      {"id": "narrow", "name": "Narrow", "active": False}]},
        {"id": "menuObj", "name": "Menu", "components": [dict({"class": "MenuScript"}, **LINKS),
                                                         {"class": "ClipboardNotice", "notice": "copiedNotice"}]},
        {"name": "Sound", "components": [{"class": "VolumeSettings"}, bed("menu_music", "music")]},
    ] + backdrop() + [
        {"name": "Canvas", "components": [
            # laid out on a 1920 x 1080 page whatever the screen, so the pages keep their look on a phone
            {"class": "Canvas", "reference_resolution": [1920, 1080], "match_width_or_height": 0.5},
            {"class": "Pavo_Manager", "id": "pages", "vStartingPanel": 0, "ShowNavIcons": True,
             "NavDirection": "Bottom", "vNavThicknessPerc": NAV_BAR,
             "vPanelList": [
                 {"vPanel": "playPage", "vName": "Play", "vPanelIcon": "icon:play", "vFloatingMenu": ["header"]},
                 {"vPanel": "gamesPage", "vName": "Games", "vPanelIcon": "icon:games", "vFloatingMenu": ["header"],
                  "vSubTableList": ["siblings"]},
                 {"vPanel": "morePage", "vName": "More", "vPanelIcon": "icon:more", "vFloatingMenu": ["footer"]}]}],
         "children": [
             {"name": "Main", "components": [{"class": "RectLayout", "anchor_min": [0, 0], "anchor_max": [1, 1],
                                              "offset_min": [0, 0], "offset_max": [0, 0]}],
              "children": [
                  page("PlayPage", pages["PlayPage"]),
                  page("GamesPage", [ui("Siblings", at=SIBLINGS_TABLE, comps=[
                      {"class": "Image", "color": [0, 0, 0, 0.25]},
                      {"class": "Pavo_Table", "id": "siblings", "vScrollType": "Vertical"}], children=cells)]
                       + pages["GamesPage"]),
                  page("MorePage", pages["MorePage"])]},
             ui("Header", "header", at=place((0, 1), (1, 1), (0, -90), (0, 0)),
                comps=[{"class": "Image", "color": BAR_COLOUR, "raycast_target": False}, {"class": "Pavo_Floating"}],
                children=[label("Quarnel", "Title", 56)]),
             ui("Footer", "footer", at=place((0, NAV_BAR), (1, NAV_BAR), (0, 0), (0, 50)),
                comps=[{"class": "Image", "color": BAR_COLOUR, "raycast_target": False}, {"class": "Pavo_Floating"}],
                children=[label("Quarnel 5", "Version")]),
             # what the share button did, where there is no share sheet: a desktop copies the link
             ui("CopiedNotice", "copiedNotice", active=False,
                at=place((0.5, NAV_BAR), (0.5, NAV_BAR), (-560, 70), (560, 150)),
                comps=[{"class": "Image", "color": BAR_COLOUR, "raycast_target": False}],
                children=[label("The game's link is copied: paste it anywhere to share it", size=40)]),
             {"id": "iconPlay", "name": "IconPlay", "active": False},
             {"id": "iconGames", "name": "IconGames", "active": False},
             {"id": "iconMore", "name": "IconMore", "active": False}]},
    ]
