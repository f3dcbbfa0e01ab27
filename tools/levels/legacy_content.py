"""Writes the legacy flow's content: its own build list (its main menu first, then the same ten
levels), the legacy main menu scene (the legacy game manager with its two modes and the level
list, the legacy screen manager with every legacy screen, the loading screen and the gamepad
cursor) and the statistics-panel settings of each mode and difficulty.

The legacy flow navigates by build index: its menu must be build index 0 and the levels follow
at 1, 2, ... in list order. The game's own build list (build.json) keeps the current main menu at
index 0, so the legacy flow reads legacy.build.json instead."""

import game_content

LEGACY_MENU = "scenes/legacy_main_menu.scene.json"
LEGACY_BUILD = "legacy.build.json"
TABLE = "Legacy"
WHITE = {"path": "ui/sprites/white"}

# The legacy grading rows as shares of a level's reference time (the autopilot's clean run):
# a run like the autopilot's earns A, each step slower drops a letter; 0 points at 2.6 times it.
LEGACY_GRADE_SHARES = [("A", "score100", 1.0), ("B", "score95", 1.15), ("C", "score90", 1.3),
                       ("D", "score85", 1.45), ("E", "score80", 1.6), ("F", "score75", 1.8)]
LEGACY_ZERO_SHARE = 2.6

# The panel settings per mode and difficulty: which figures the statistics panel shows.
STATS_ASSETS = {
    ("TenLevels", "Easy"): {"objective": "objectiveTenLevels", "figures": True},
    ("TenLevels", "Hard"): {"objective": "objectiveTenLevels", "figures": True},
    ("EndlessRunner2D", "Easy"): {"objective": "objectiveEndless", "figures": False},
}

DARK = "#14202C"
PANEL = "#1F3040"
ACCENT = "#F2B632"
LIGHT = "#F2F5F8"
BUTTON = "#2E6DA4"


def stats_asset_path(mode, difficulty):
    return "legacy/stats_%s_%s.asset.json" % (mode.lower(), difficulty.lower())


def localized(entry):
    return {"table": TABLE, "entry": entry}


def rect(position=(0, 0), size=(100, 100), anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    return {"type": "RectTransform",
            "fields": {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min),
                       "pivot": list(pivot), "anchoredPosition": list(position), "sizeDelta": list(size)}}


def stretch(inset=0):
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                "sizeDelta": [-2 * inset, -2 * inset]}}


def image(color, raycast=True, id=None):
    component = {"type": "Image", "fields": {"sprite": WHITE, "color": color, "raycastTarget": raycast}}
    if id:
        component["id"] = id
    return component


def obj(name, components, children=(), id=None, active=True):
    o = {"name": name, "components": list(components)}
    if id:
        o["id"] = id
    if not active:
        o["active"] = False
    if children:
        o["children"] = list(children)
    return o


def text(name, layout, entry=None, literal="", size="Descricao", color=LIGHT, align="MiddleCenter", id=None):
    """A label: a localized text (entry of the Legacy table) or one the code writes."""
    components = [layout, {"type": "Label", "fields": {"text": literal, "alignment": align, "wordWrap": False,
                                                        "color": color, "raycastTarget": False}},
                  {"type": "ApplyTextSize", "fields": {"size": size}}]
    if id:
        components[1]["id"] = id
    if entry:
        components.append({"type": "LocalizedSuffix", "fields": {"localizedString": localized(entry),
                                                                  "modifyType": "Suffix", "textToAdd": ""}})
    return obj(name, components)


def button(name, layout, entry, id, load_type="Other", color=BUTTON):
    """A legacy button: the button and its binder (ButtonSceneSetupOld, id `id`)."""
    return obj(name, [layout, image(color), {"type": "Button", "id": id + "Button"},
                      {"type": "ButtonSceneSetupOld", "id": id,
                       "fields": {"loadSceneType": load_type, "getButton": {"id": id + "Button"}}}],
               [text(name + "Text", stretch(), entry, size="SubHeader")])


def plain_button(name, layout, entry, id, color=BUTTON):
    """A button the screens bind in code without a binder."""
    return obj(name, [layout, image(color), {"type": "Button", "id": id}],
               [text(name + "Text", stretch(), entry, size="SubHeader")])


def column(x, y, step, width=520, height=90):
    """Layouts of a vertical button column, top first."""
    return [rect((x, y - i * step), (width, height)) for i in range(8)]


# --- the screens -----------------------------------------------------------------------------

def mode_card(name, id, mode, title_entry, y):
    """A mode card: outline, title, index text and the difficulty drop-down."""
    options = [{"difficultString": localized("easy"), "difficulty": "Easy"}]
    if mode == "TenLevels":
        options.append({"difficultString": localized("hard"), "difficulty": "Hard"})
    dropdown = obj(name + "Difficulty", [
        rect((0, -90), (420, 70)), image("#3B5670", id=id + "DropdownImage"),
        {"type": "Dropdown", "id": id + "Dropdown",
         "fields": {"template": {"id": id + "Template"}, "captionText": {"id": id + "Caption"},
                    "itemText": {"id": id + "ItemText"}}},
        {"type": "DifficultSelectorUI", "fields": {"enumerable": True, "difficultyOptions": options,
                                                   "difficultySelector": {"id": id + "Dropdown"},
                                                   "gameModeElement": {"id": id}}},
    ], [
        text(name + "Caption", stretch(), literal="", size="Descricao", id=id + "Caption"),
        obj(name + "Template", [{"type": "RectTransform", "id": id + "Template",
                                 "fields": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1],
                                            "anchoredPosition": [0, 0], "sizeDelta": [0, 150]}},
                                image("#2A3F54")], [
            obj(name + "Content", [{"type": "RectTransform",
                                    "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                               "anchoredPosition": [0, 0], "sizeDelta": [0, 70]}}], [
                obj(name + "Item", [{"type": "RectTransform",
                                     "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                "anchoredPosition": [0, 0], "sizeDelta": [0, 70]}},
                                    image("#3B5670"), {"type": "Toggle", "fields": {"isOn": False}}], [
                    obj(name + "ItemText", [stretch(), {"type": "Label", "id": id + "ItemText",
                                                       "fields": {"alignment": "MiddleCenter", "wordWrap": False,
                                                                  "color": LIGHT}},
                                           {"type": "ApplyTextSize", "fields": {"size": "Descricao"}}]),
                ]),
            ]),
        ], active=False),
    ])
    return obj(name, [rect((-420, y), (720, 300)), image(PANEL),
                      {"type": "OlderGameModeElementUI", "id": id,
                       "fields": {"titleString": localized(title_entry), "gameMode": mode, "difficulty": "Easy",
                                  "borderSelected": {"id": id + "Outline"},
                                  "challengeTitleTmp": {"id": id + "Title"},
                                  "challengeIndexTmp": {"id": id + "Index"}}}], [
        obj(name + "Outline", [stretch(-8), image(ACCENT, raycast=False, id=id + "Outline")]),
        obj(name + "Inner", [stretch(), image(PANEL)]),
        text(name + "Index", rect((0, 110), (600, 50)), size="TextoPequeno", color=ACCENT, id=id + "Index"),
        text(name + "Title", rect((0, 40), (660, 80)), size="SubHeader", id=id + "Title"),
        dropdown,
    ])


def stat_row(name, id, entry, y):
    return obj(name, [rect((0, y), (700, 70)),
                      {"type": "RecordStatsElementWithIconUI", "id": id,
                       "fields": {"statsIcon": WHITE, "statsNameTmp": {"id": id + "Name"},
                                  "statsValueTmp": {"id": id + "Value"}, "statsImage": {"id": id + "Icon"}}}], [
        obj(name + "Icon", [rect((-320, 0), (24, 24)), image(ACCENT, raycast=False, id=id + "Icon")]),
        text(name + "Name", rect((-120, 0), (360, 60)), entry, align="MiddleLeft", id=id + "Name"),
        text(name + "Value", rect((220, 0), (260, 60)), literal="--", align="MiddleRight", id=id + "Value"),
    ])


def stats_panel():
    return obj("LegacyStatsPanel", [rect((460, 30), (820, 640)), image(PANEL),
                                    {"type": "GameModeStatsSetupUIOld", "id": "statsPanel",
                                     "fields": {"challengeString": localized("statsHeader"),
                                                "headerTmp": {"id": "statsHeader"},
                                                "objectiveTmp": {"id": "statsObjective"},
                                                "scrollRect": {"id": "statsScroll"},
                                                "recordHeaderRoot": {"id": "recordHeaderRoot"},
                                                "gradeRoot": {"id": "gradeRoot"},
                                                "gradeTmp": {"id": "statsGrade"},
                                                "bestScore": {"id": "statsAverage"},
                                                "bestTotalTime": {"id": "statsTotalTime"}}}], [
        text("LegacyStatsHeader", rect((0, 260), (780, 80)), size="SubHeader", color=ACCENT, id="statsHeader"),
        obj("LegacyStatsScroll", [rect((0, -40), (780, 500)),
                                  {"type": "ScrollRect", "id": "statsScroll",
                                   "fields": {"content": {"id": "statsContent"}, "horizontal": False}},
                                  {"type": "RectMask2D"}], [
            obj("LegacyStatsContent", [{"type": "RectTransform", "id": "statsContent",
                                        "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                   "anchoredPosition": [0, 0], "sizeDelta": [0, 500]}}], [
                text("LegacyStatsObjective", rect((0, -60), (740, 90), (0.5, 1)), literal="", align="MiddleLeft",
                     id="statsObjective"),
                obj("LegacyRecordHeader", [rect((0, -160), (740, 60), (0.5, 1))], [
                    text("LegacyRecordHeaderText", stretch(), "records", size="SubHeader", align="MiddleLeft"),
                ], id="recordHeaderRoot"),
                obj("LegacyGradeRow", [rect((0, -240), (740, 70), (0.5, 1))], [
                    text("LegacyGradeName", rect((-120, 0), (360, 60)), "grade", align="MiddleLeft"),
                    text("LegacyGradeValue", rect((220, 0), (260, 60)), literal="--", size="SubHeader",
                         align="MiddleRight", color=ACCENT, id="statsGrade"),
                ], id="gradeRoot"),
                obj("LegacyStatsRows", [rect((0, -380), (740, 200), (0.5, 1))], [
                    stat_row("LegacyAverage", "statsAverage", "averageScore", 40),
                    stat_row("LegacyTotalTime", "statsTotalTime", "totalTime", -40),
                ]),
            ]),
        ]),
    ])


def mode_selection_page():
    return obj("LegacyModeSelection", [stretch(), {"type": "GameModeSelectionSetupUIOld", "id": "modeSelection",
                                                   "fields": {"outlineColor": ACCENT,
                                                              "gameModeList": [{"id": "cardTenLevels"},
                                                                               {"id": "cardEndless"}],
                                                              "statsSetupUI": {"id": "statsPanel"},
                                                              "getChallengeString": localized("challengeIndex")}}], [
        text("LegacyModeTitle", rect((0, 445), (1400, 100)), "chooseMode", size="Header"),
        mode_card("LegacyCardTenLevels", "cardTenLevels", "TenLevels", "modeTenLevels", 200),
        mode_card("LegacyCardEndless", "cardEndless", "EndlessRunner2D", "modeEndless", -140),
        stats_panel(),
        button("LegacyModePlay", rect((460, -415), (420, 100)), "play", "modePlay", color="#3D8B4F"),
        plain_button("LegacyModeBack", rect((-420, -415), (420, 100)), "back", "modeBack"),
    ], id="modeSelectionRoot", active=False)


def main_menu_panel():
    c = column(0, 80, 130)
    return obj("LegacyMainMenuPanel", [stretch(), image(DARK)], [
        obj("LegacyStartMenu", [stretch()], [
            text("LegacyTitle", rect((0, 330), (1600, 140)), "title", size="TextoGigante", color=ACCENT),
            button("LegacyPlay", c[0], "play", "startPlay"),
            button("LegacySettings", c[1], "settings", "startSettings"),
            button("LegacyExit", c[2], "exit", "startExit", load_type="ExitGame"),
        ], id="startMenuRoot"),
        mode_selection_page(),
    ], id="mainMenuPanelRoot")


def dialog(name, id, title_entry, buttons, extra=(), active=False, dim=True):
    children = [text(name + "Title", rect((0, 300), (1200, 110)), title_entry, size="Header", color=ACCENT)]
    children.extend(extra)
    children.extend(buttons)
    components = [stretch()]
    if dim:
        components.append(image("#000000B4"))
    return obj(name, components, [obj(name + "Panel", [rect((0, 0), (1100, 860)), image(PANEL)], children)],
               id=id, active=active)


def settings_panel():
    return dialog("LegacySettingsPanel", "settingsRoot", "settings", [
        plain_button("LegacySettingsClose", rect((0, -330), (420, 100)), "close", "settingsClose"),
    ], [text("LegacySettingsNote", rect((0, 40), (960, 300)), "settingsNote", align="MiddleCenter")])


def pause_menu():
    c = column(0, 150, 115, height=95)
    return dialog("LegacyPauseMenu", "pauseRoot", "paused", [
        button("LegacyContinue", c[0], "continue", "pauseContinue"),
        button("LegacyRestart", c[1], "restart", "pauseRestart", load_type="ReloadScene"),
        button("LegacyPauseSettings", c[2], "settings", "pauseSettings"),
        button("LegacyPauseMainMenu", c[3], "mainMenu", "pauseMainMenu", load_type="MainMenu"),
        button("LegacyPauseExit", c[4], "exit", "pauseExit", load_type="ExitGame"),
    ])


def fallen_screen():
    c = column(0, 60, 130)
    return dialog("LegacyFallen", "fallenRoot", "fallen", [
        button("LegacyFallenRestart", c[0], "restart", "fallenRestart", load_type="ReloadScene"),
        button("LegacyFallenMainMenu", c[1], "mainMenu", "fallenMainMenu", load_type="MainMenu"),
        button("LegacyFallenExit", c[2], "exit", "fallenExit", load_type="ExitGame"),
    ])


def result_row(name, label_entry, value_id, y):
    return obj(name, [rect((0, y), (900, 60))], [
        text(name + "Name", rect((-200, 0), (460, 60)), label_entry, align="MiddleLeft"),
        text(name + "Value", rect((250, 0), (360, 60)), literal="", size="SubHeader", align="MiddleRight",
             id=value_id),
    ])


def level_result():
    rows = [
        text("LegacyResultLevel", rect((0, 210), (900, 70)), literal="", size="SubHeader", id="resultLevel"),
        obj("LegacyNewRecord", [rect((0, 145), (500, 60)), image(ACCENT)], [
            text("LegacyNewRecordText", stretch(), "newRecord", size="Descricao", color=DARK),
        ], id="newRecordRoot"),
        result_row("LegacyResultGrade", "grade", "resultGrade", 70),
        result_row("LegacyResultScore", "yourScore", "resultScore", 10),
        result_row("LegacyResultTime", "yourTime", "resultTime", -50),
        result_row("LegacyResultRecordScore", "recordScore", "resultRecordScore", -110),
        result_row("LegacyResultRecordTime", "recordTime", "resultRecordTime", -170),
    ]
    buttons = [
        button("LegacyResultNext", rect((-260, -270), (460, 90)), "next", "resultNext", load_type="NextScene",
               color="#3D8B4F"),
        button("LegacyResultRestart", rect((260, -270), (460, 90)), "restart", "resultRestart",
               load_type="ReloadScene"),
        button("LegacyResultMainMenu", rect((-260, -370), (460, 90)), "mainMenu", "resultMainMenu",
               load_type="MainMenu"),
        button("LegacyResultExit", rect((260, -370), (460, 90)), "exit", "resultExit", load_type="ExitGame"),
    ]
    screen = dialog("LegacyLevelResult", "resultRoot", None, buttons, rows)
    # The header is the code's (level or challenge completed).
    screen["children"][0]["children"][0] = text("LegacyResultHeader", rect((0, 300), (1000, 110)), literal="",
                                                size="Header", color=ACCENT, id="resultHeader")
    return screen


def loading_screen():
    return obj("LegacyLoading", [stretch(), image(DARK),
                                 {"type": "LoadingManagerUI", "id": "legacyLoading",
                                  "fields": {"slider": {"id": "legacyLoadingBar"},
                                             "percentTmp": {"id": "legacyLoadingPercent"}}}], [
        text("LegacyLoadingTitle", rect((0, 60), (1200, 120)), "loading", size="Header"),
        obj("LegacyLoadingBar", [rect((0, -60), (1200, 24)), image("#2E4257", raycast=False),
                                 {"type": "Slider", "id": "legacyLoadingBar",
                                  "fields": {"interactable": False, "transition": "None",
                                             "fillRect": {"id": "legacyLoadingFill"}}}], [
            obj("LegacyLoadingFillArea", [stretch()], [
                obj("LegacyLoadingFill", [{"type": "RectTransform", "id": "legacyLoadingFill",
                                           "fields": {"anchorMin": [0, 0], "anchorMax": [0, 1],
                                                      "sizeDelta": [0, 0]}},
                                          image(ACCENT, raycast=False)]),
            ]),
        ]),
        text("LegacyLoadingPercent", rect((0, -130), (400, 80)), literal="0%", size="SubHeader",
             id="legacyLoadingPercent"),
    ])


def canvas(name, order, children):
    return obj(name, [{"type": "Canvas", "fields": {"sortingOrder": order}},
                      {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                          "referenceResolution": [1920, 1080],
                                                          "matchWidthOrHeight": 0.5}}], children)


def screen_manager():
    fields = {
        "mainMenuPanelUI": {"root": {"id": "mainMenuPanelRoot"}, "rootMainMenu": {"id": "startMenuRoot"},
                            "playButton": {"id": "startPlay"}, "settingsButton": {"id": "startSettings"},
                            "gameExitButton": {"id": "startExit"},
                            "gameModeManagerUI": {"root": {"id": "modeSelectionRoot"},
                                                  "playGameModeButton": {"id": "modePlay"},
                                                  "returnMainMenuButton": {"id": "modeBack"},
                                                  "gameModeSelectionSetupUI": {"id": "modeSelection"},
                                                  "gameModeStatsUI": {"id": "statsPanel"}}},
        "graphicsSettingsUI": {"root": {"id": "settingsRoot"}, "closeButton": {"id": "settingsClose"}},
        "fallenUI": {"root": {"id": "fallenRoot"}, "restartButton": {"id": "fallenRestart"},
                     "toMainMenuButton": {"id": "fallenMainMenu"}, "exitButton": {"id": "fallenExit"}},
        "levelResultUI": {"root": {"id": "resultRoot"}, "headerTmp": {"id": "resultHeader"},
                          "newRecordRoot": {"id": "newRecordRoot"}, "levelKey": localized("level"),
                          "levelCompleted": localized("levelCompleted"),
                          "challengeCompleted": localized("challengeCompleted"),
                          "grade": {"id": "resultGrade"}, "level": {"id": "resultLevel"},
                          "currentScore": {"id": "resultScore"}, "currentTime": {"id": "resultTime"},
                          "recordScore": {"id": "resultRecordScore"}, "recordTime": {"id": "resultRecordTime"},
                          "nextLevelButton": {"id": "resultNext"}, "restartButton": {"id": "resultRestart"},
                          "mainMenuButton": {"id": "resultMainMenu"}, "exitButton": {"id": "resultExit"}},
        "pauseMenuUI": {"root": {"id": "pauseRoot"}, "continueButton": {"id": "pauseContinue"},
                        "restartButton": {"id": "pauseRestart"}, "settingsButton": {"id": "pauseSettings"},
                        "mainMenuButton": {"id": "pauseMainMenu"}, "gameExitButton": {"id": "pauseExit"},
                        "openPauseButton": {"id": "openPause"}},
        "mobileUI": {"enableMobileInput": False, "mobileInputUI": {"id": "mobileControls"}},
        "loadingManagerUI": {"id": "legacyLoading"},
        "levelCurrentTimeTmp": {"id": "levelTime"},
        "gamepadCursor": {"id": "gamepadCursor"},
    }
    screens = canvas("LegacyCanvas", 10, [
        # The touch look reader under everything: the right half of the screen.
        obj("LegacyMobileControls", [stretch()], [
            obj("LegacyTouchLook", [{"type": "RectTransform", "fields": {"anchorMin": [0.5, 0], "anchorMax": [1, 1],
                                                                         "sizeDelta": [0, 0]}},
                                    image("#00000000"), {"type": "UIGetMobileTouchOld"}]),
        ], id="mobileControls"),
        text("LegacyLevelTime", rect((0, -60), (500, 90), (0.5, 1)), literal="00:00.00", size="Header", id="levelTime"),
        obj("LegacyPauseButton", [rect((-90, -90), (110, 110), (1, 1)), image("#00000080"),
                                  {"type": "Button", "id": "openPause"}], [
            text("LegacyPauseButtonText", stretch(), literal="II", size="SubHeader"),
        ]),
        main_menu_panel(),
        level_result(),
        fallen_screen(),
        pause_menu(),
        settings_panel(),
    ])
    cursor = canvas("LegacyCursorCanvas", 300, [
        obj("LegacyGamepadCursor", [stretch(), {"type": "GamepadCursorUI", "id": "gamepadCursor",
                                                "fields": {"cursorImage": {"id": "cursorImage"},
                                                           "followDevices": True}}], [
            obj("LegacyCursorImage", [rect((0, 0), (36, 36), (0, 0)), image(ACCENT, raycast=False, id="cursorImage")]),
        ]),
    ])
    return obj("UIManagerOld", [{"type": "UIManagerOld", "fields": fields}], [
        obj("EventSystem", [{"type": "EventSystem"}]),
        obj("LayoutEngine", [{"type": "LayoutEngine"}]),
        screens,
        canvas("LegacyLoadingCanvas", 100, [loading_screen()]),
        cursor,
    ])


# --- the manager -----------------------------------------------------------------------------

def legacy_level(scene_id, reference_seconds):
    rows = {}
    for grade, target, share in LEGACY_GRADE_SHARES:
        rows["score" + grade] = {"gradeEnum": grade, "targetPontuation": target,
                                 "maxSeconds": round(reference_seconds * share, 1)}
    rows["zeroScoreTime"] = round(reference_seconds * LEGACY_ZERO_SHARE, 1)
    return {"SceneID": scene_id, "mode": "TenLevels", "scoreCalcule": rows}


def stats_pairs(mode):
    return [{"difficulty": difficulty, "statsData": {"path": stats_asset_path(mode, difficulty)}}
            for (m, difficulty) in STATS_ASSETS if m == mode]


def menu_scene(reference_easy_seconds, water_material):
    levels = [legacy_level(i + 1, seconds) for i, seconds in enumerate(reference_easy_seconds)]
    manager = {
        "gameMode": "None",
        "mainMenuSceneID": 0,
        "gm_TenLevelsGameMode": {"difficulty": "Easy", "statsPerDifficultyList": stats_pairs("TenLevels"),
                                 "_LevelsDataManager": {"levelsDataList": levels}},
        # The endless runner has no course of its own: its list is empty and its play button
        # says so.
        "gm_EndlessRunner2d": {"statsPerDifficultyList": stats_pairs("EndlessRunner2D")},
    }
    return {"kind": "scene", "objects": [
        {"id": "legacyManager", "name": "GameManagerOld", "components": [
            {"type": "GameManagerOld", "fields": manager},
            # The shared input set, created with the manager (the current game manager's own
            # start-up does it in the current flow).
            {"type": "LocalEnableInput"},
            {"type": "LevelPlaySetupOld", "fields": {
                "playerPrefab": {"path": game_content.PLAYER_TEMPLATE},
                "easyPreset": {"path": game_content.PRESETS["Easy"]},
                "hardPreset": {"path": game_content.PRESETS["Hard"]}}},
        ], "children": [
            # The default look lights every level of the legacy flow.
            {"name": "Environment", "components": [
                {"type": "EnvironmentManager", "fields": {
                    "environmentData": {"path": "environments/default.asset.json"},
                    "defaultEnvironmentData": {"path": "environments/default.asset.json"},
                    "directionalLights": [{"id": "legacySun"}, {"id": "legacyFill"}],
                    "waterMaterial": {"path": water_material}}},
            ], "children": [
                {"name": "Sun", "rotation": [45, 145, 0],
                 "components": [{"type": "Light", "id": "legacySun",
                                 "fields": {"type": "Directional", "intensity": 1.0, "shadows": "Soft"}}]},
                {"name": "Fill", "rotation": [-45, -35, 0],
                 "components": [{"type": "Light", "id": "legacyFill",
                                 "fields": {"type": "Directional", "intensity": 0.5}}]},
            ]},
        ]},
        screen_manager(),
    ]}


def stats_asset(mode, difficulty, settings):
    figures = settings["figures"]
    return {"kind": "asset", "type": "StatsDataScriptableOld", "name": "Stats %s %s" % (mode, difficulty),
            "fields": {"showObjective": True, "gm_Objective": localized(settings["objective"]),
                       "showGrade": figures, "showGlobalScoreAverage": figures, "showGlobalElapsedTime": figures,
                       "showScoreLevelsList": False}}


def build_list(level_paths):
    scenes = [{"name": "LegacyMainMenu", "path": LEGACY_MENU}]
    for i, path in enumerate(level_paths):
        scenes.append({"name": "Level%02d" % (i + 1), "path": path})
    return {"kind": "build", "scenes": scenes}


def write(content, level_paths, reference_easy_seconds, water_material):
    import os
    game_content.write_json(os.path.join(content, LEGACY_MENU), menu_scene(reference_easy_seconds, water_material))
    game_content.write_json(os.path.join(content, LEGACY_BUILD), build_list(level_paths))
    for (mode, difficulty), settings in STATS_ASSETS.items():
        game_content.write_json(os.path.join(content, stats_asset_path(mode, difficulty)),
                                stats_asset(mode, difficulty, settings))
