"""The main menu "ToMenu": three pages of the sliding menu kit and the objects kept across loads."""

from content.kit import FILL, button, call, place, ui


def to_menu():
    links = {f"promo{i}": f"https://example.com/store/sibling-{i}" for i in range(1, 7)}
    links.update(developerPage="https://example.com/store/developer", storeListing="https://example.com/store/quarnel",
                 privacyPolicy="https://example.com/privacy")
    m = lambda op: [call("menuObj", "MenuScript", op)]
    # each page stretched over the strip: the manager moves page i a screen width along it for itself
    page = lambda pid, name, kids: {"id": pid, "name": name, "components": [dict({"class": "RectLayout"}, **FILL)],
                                    "children": kids}
    cells = [ui(f"Sibling{i}", f"sibling{i}", comps=[{"class": "Image"}, {"class": "Pavo_Cell"},
                                       {"class": "Button", "on_click": [call(f"sibling{i}", "Pavo_Cell", "SelectCell"),
                                                                        call("menuObj", "MenuScript", f"OpenPromo{i}")]}],
                children=[ui("Label", text=f"Sibling title {i}")]) for i in range(1, 7)]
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
        {"id": "menuObj", "name": "Menu", "components": [dict({"class": "MenuScript"}, **links)]},
        {"name": "Main Camera", "tag": "MainCamera", "components": [{"class": "Camera"}]},
        {"name": "Canvas", "components": [
            {"class": "Canvas"},
            {"class": "Pavo_Manager", "id": "pages", "vStartingPanel": 0, "ShowNavIcons": True,
             "NavDirection": "Bottom", "vNavThicknessPerc": 0.12,
             "vPanelList": [
                 {"vPanel": "playPage", "vName": "Play", "vPanelIcon": "iconPlay", "vFloatingMenu": ["header"]},
                 {"vPanel": "gamesPage", "vName": "Games", "vPanelIcon": "iconGames", "vFloatingMenu": ["header"],
                  "vSubTableList": ["siblings"]},
                 {"vPanel": "morePage", "vName": "More", "vPanelIcon": "iconMore", "vFloatingMenu": ["footer"]}]}],
         "children": [
             {"name": "Main", "components": [{"class": "RectLayout", "anchor_min": [0, 0], "anchor_max": [1, 1],
                                              "offset_min": [0, 0], "offset_max": [0, 0]}],
              "children": [
                  page("playPage", "PlayPage", [button("Play", m("Play"), "Play", at=place((0.5, 0.5), (0.5, 0.5), (-90, 10), (90, 60))),
                                                button("Quit", m("Exit"), "Quit", at=place((0.5, 0.5), (0.5, 0.5), (-90, -60), (90, -10)))]),
                  page("gamesPage", "GamesPage", [
                      ui("Siblings", comps=[{"class": "Image"}, {"class": "Pavo_Table", "id": "siblings",
                                                                 "vScrollType": "Vertical"}], children=cells),
                      button("MoreGames", m("MoreGames"), "More games")]),
                  page("morePage", "MorePage", [button("Rate", m("Rate"), "Rate us"),
                                                button("Privacy", m("PP"), "Privacy policy"),
                                                button("Share", m("ShareTo"), "Share")])]},
             ui("Header", "header", at=place((0, 1), (1, 1), (0, -50), (0, 0)), comps=[{"class": "Image", "raycast_target": False}, {"class": "Pavo_Floating"}],
                children=[ui("Title", text="Quarnel", at=FILL)]),
             ui("Footer", "footer", at=place((0, 0), (1, 0), (0, 0), (0, 40)), comps=[{"class": "Image", "raycast_target": False}, {"class": "Pavo_Floating"}],
                children=[ui("Version", text="Quarnel 5", at=FILL)]),
             {"id": "iconPlay", "name": "IconPlay", "active": False},
             {"id": "iconGames", "name": "IconGames", "active": False},
             {"id": "iconMore", "name": "IconMore", "active": False}]},
    ]
