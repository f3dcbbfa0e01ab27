"""The ten-levels in-game screens as the main menu scene holds them: the heads-up time, pause,
death, level result and grade table, with the mode's UI manager (TenLevelsUIManager). They sit
under the screen manager's object, which keeps them across scene loads, so every level shares
one set, found and set up with the others at start-up.

Object paths the runner and the tests click: Level/Pause/ResumeButton, Level/Death/RestartButton,
Level/Result/NextButton, Level/Grades/CloseButton and the like (each screen's root is a child of
"Level" and its buttons are children of the root). Texts come from the "InGame" string tables.
"""

GRADE_CELL_TEMPLATE = "ui/ten_levels/grade_cell.template.json"
GRADE_BACKGROUNDS = "ui/grades/grade_backgrounds"
WHITE = {"path": "ui/sprites/white"}
ROUNDED = {"path": "ui/sprites/rounded"}
BOLD_FONT = {"table": "Fonts", "entry": "bold"}

# Colours (sRGB).
INK = "#14202C"          # dark text on light backgrounds
PAPER = "#F2F5F8"        # light text
MUTED = "#9FB0C2"        # captions
PANEL = "#1E2A38"
PANEL_BORDER = "#3A4E66"
ROW = "#26354A"
ROW_HEADER = "#2E4257"
GOLD = "#F2B632"
DANGER = "#F26B5B"
SECONDARY_BUTTON = "#2E4257"


def text(entry):
    return {"table": "InGame", "entry": entry}


def rect(size, position=(0, 0), anchor=(0.5, 0.5), pivot=None):
    fields = {"anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": list(position),
              "sizeDelta": list(size)}
    if pivot is not None:
        fields["pivot"] = list(pivot)
    return {"type": "RectTransform", "fields": fields}


def stretch():
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}


def label(name, size, style, colour, alignment="MiddleCenter", entry=None, value=None, ident=None, position=(0, 0),
          anchor=(0.5, 0.5), pivot=None):
    """A label of one of the shared text sizes; a localized entry follows the locale."""
    fields = {"alignment": alignment, "wordWrap": False, "color": colour, "raycastTarget": False}
    if value is not None:
        fields["text"] = value
    components = [rect(size, position, anchor, pivot), {"type": "Label", "fields": fields},
                  {"type": "ApplyTextSize", "fields": {"size": style}}]
    if entry is not None:
        components.append({"type": "LocalizedSuffix", "fields": {"localizedString": text(entry)}})
    obj = {"name": name, "components": components}
    if ident is not None:
        obj["id"] = ident
    return obj


def panel(name, size, colour, position=(0, 0), radius=28, ident=None, children=None, anchor=(0.5, 0.5), pivot=None):
    obj = {"name": name, "components": [rect(size, position, anchor, pivot),
                                        {"type": "RoundedImage", "fields": {"color": colour, "cornerRadius": radius}}]}
    if ident is not None:
        obj["id"] = ident
    if children:
        obj["children"] = children
    return obj


def button(ident, name, entry, position, size, primary=False):
    """A rounded, localized button (bound in code by its screen)."""
    return {"id": ident, "name": name,
            "components": [
                rect(size, position),
                {"type": "Image", "fields": {"sprite": ROUNDED, "type": "Sliced"}},
                {"type": "Button"},
                {"type": "ButtonSettingsUI", "fields": {
                    "buttonData": {"bgColor": GOLD if primary else SECONDARY_BUTTON, "bgSprite": ROUNDED,
                                   "showIcon": False, "localizedButtonText": text(entry),
                                   "textColor": INK if primary else PAPER, "fontSize": 40 if primary else 34,
                                   "useLocalizedFont": True, "fontAsset": BOLD_FONT},
                    "buttonTmp": {"id": ident + "Label"}, "bgImage": {"id": ident}, "getButton": {"id": ident}}}],
            "children": [
                {"id": ident + "Label", "name": "Label",
                 "components": [stretch(), {"type": "Label", "fields": {"alignment": "MiddleCenter", "wordWrap": False,
                                                                        "raycastTarget": False}}]}]}


def badge(prefix, size, letter_style, score_position, score_style="SubHeader", score_colour=PAPER):
    """A grade badge: the grade's picture with its letter, and the score beside or under it. Returns
    the badge's objects and its GradeBgSetup fields."""
    picture = {"id": prefix + "Badge", "name": "Badge",
               "components": [rect(size[0], size[1]),
                              {"type": "Image", "fields": {"preserveAspect": True, "raycastTarget": False}}],
               "children": [label("Grade", size[0], letter_style, INK, value="--", ident=prefix + "Grade")]}
    score = label("Score", score_position[0], score_style, score_colour, value="0", ident=prefix + "Score",
                  position=score_position[1])
    setup = {"scoreTmp": {"id": prefix + "Score"}, "gradeTmp": {"id": prefix + "Grade"},
             "bgImage": {"id": prefix + "Badge"}, "gradeBgData": {"path": GRADE_BACKGROUNDS}}
    return [picture, score], setup


def record_row(prefix, position):
    """A record row (RecordElementSetupUI): a header pill, the record's badge, score and time."""
    badge_objects, setup = badge(prefix, ((84, 84), (-25, 0)), "SubHeader", ((90, 60), (65, 0)), "Descricao")
    children = [
        panel("HeaderBg", (230, 56), ROW_HEADER, position=(-195, 0), radius=20, ident=prefix + "HeaderBg",
              children=[label("Header", (210, 50), "Descricao", MUTED, ident=prefix + "Header")]),
    ] + badge_objects + [
        label("Time", (190, 60), "SubHeader", PAPER, alignment="MiddleRight", value="00:00.00", ident=prefix + "Time",
              position=(225, 0)),
    ]
    return {"id": prefix + "Row", "name": "Record",
            "components": [rect((660, 110), position),
                           {"type": "RoundedImage", "id": prefix + "RowBg", "fields": {"color": ROW, "cornerRadius": 22}},
                           {"type": "RecordElementSetupUI", "fields": {
                               "headerTmp": {"id": prefix + "Header"}, "headerBg": {"id": prefix + "HeaderBg"},
                               "gradeSetup": setup, "timeTmp": {"id": prefix + "Time"},
                               "mainBg": {"id": prefix + "RowBg"}}}],
            "children": children}


def row_colours(header, header_bg, time, grade_text, background):
    return {"headerRecordColor": header, "headerRecordBgColor": header_bg, "timeRecordColor": time,
            "gradeRecordTextColor": grade_text, "recordBgColor": background}


def dim_root(name, ident, colour, children):
    """A screen's root: hidden until shown, a full-screen veil over the level."""
    return {"id": ident, "name": name, "active": False,
            "components": [stretch(), {"type": "Image", "fields": {"sprite": WHITE, "color": colour}}],
            "children": children}


def screen_fields(root, input_state="InputUI", mode="Exclusive"):
    return {"root": {"id": root}, "inputState": input_state, "screenMode": mode, "includeInStack": "Ignore"}


def gameplay():
    root = {"id": "lvlGameplayRoot", "name": "Gameplay", "active": False, "components": [stretch()],
            "children": [panel("TimerBox", (380, 100), "#14202CCC", position=(0, -28), radius=40, anchor=(0.5, 1),
                               pivot=(0.5, 1), children=[
                                   label("Timer", (360, 90), "Header", PAPER, value="00:00.00", ident="lvlTimer")])]}
    logic = {"name": "GameplayScreen", "components": [{"type": "GameplayUIScreen", "id": "lvlGameplay", "fields": dict(
        screen_fields("lvlGameplayRoot", "InputGameplay"), timerTmp={"id": "lvlTimer"})}]}
    return logic, root


def pause():
    children = [
        panel("Panel", (760, 820), PANEL, children=[
            label("Title", (680, 90), "Header", PAPER, entry="paused", position=(0, 340)),
            label("TimeCaption", (680, 44), "Descricao", MUTED, entry="time", position=(0, 268)),
            label("Timer", (680, 80), "TextoGigante", PAPER, value="00:00.00", ident="lvlPauseTimer",
                  position=(0, 200)),
            record_row("lvlPause", (0, 70)),
        ]),
        button("lvlResume", "ResumeButton", "resume", (0, -70), (680, 104), primary=True),
        button("lvlPauseRestart", "RestartButton", "restart", (-175, -190), (330, 96)),
        button("lvlPauseGrades", "GradesButton", "grades", (175, -190), (330, 96)),
        button("lvlPauseOptions", "OptionsButton", "options", (-175, -300), (330, 96)),
        button("lvlPauseMenu", "MainMenuButton", "mainMenu", (175, -300), (330, 96)),
    ]
    root = dim_root("Pause", "lvlPauseRoot", "#0A1018B4", children)
    logic = {"name": "PauseScreen", "components": [{"type": "PauseUIScreen", "id": "lvlPause", "fields": dict(
        screen_fields("lvlPauseRoot"),
        resumeButton={"id": "lvlResume"}, toMainMenuButton={"id": "lvlPauseMenu"},
        restartButton={"id": "lvlPauseRestart"}, optionsButton={"id": "lvlPauseOptions"},
        gradeParametersButton={"id": "lvlPauseGrades"}, gradeParametersUI={"id": "lvlGrades"},
        timerTmp={"id": "lvlPauseTimer"}, recordElementSetupUI={"id": "lvlPauseRow"},
        hasRecordHeadText=text("yourRecord"), hasRecordData=row_colours(GOLD, "#3B3320", PAPER, PAPER, ROW),
        emptyRecordHeadText=text("noRecord"), emptyRecordData=row_colours(MUTED, ROW_HEADER, MUTED, MUTED, ROW))}]}
    return logic, root


def death():
    children = [
        panel("Panel", (760, 660), PANEL, children=[
            label("Title", (680, 100), "TextoGigante", DANGER, entry="failedTitle", position=(0, 240)),
            label("Message", (680, 60), "Descricao", PAPER, entry="failedMessage", position=(0, 150)),
        ]),
        button("lvlDeathRestart", "RestartButton", "restart", (0, 20), (680, 104), primary=True),
        button("lvlDeathGrades", "GradesButton", "grades", (-175, -100), (330, 96)),
        button("lvlDeathOptions", "OptionsButton", "options", (175, -100), (330, 96)),
        button("lvlDeathMenu", "MainMenuButton", "mainMenu", (0, -210), (680, 96)),
    ]
    root = dim_root("Death", "lvlDeathRoot", "#3A0A0AA0", children)
    logic = {"name": "DeathScreen", "components": [{"type": "PlayerDeathUIScreen", "id": "lvlDeath", "fields": dict(
        screen_fields("lvlDeathRoot"), tenLevelsUIManager={"id": "tenLevelsUIManager"},
        restartButton={"id": "lvlDeathRestart"}, toMainMenuButton={"id": "lvlDeathMenu"},
        optionsButton={"id": "lvlDeathOptions"}, gradeParametersButton={"id": "lvlDeathGrades"},
        gradeParametersUI={"id": "lvlGrades"})}]}
    return logic, root


def result():
    badge_objects, setup = badge("lvlResult", ((170, 170), (-250, 140)), "TextoGigante", ((190, 56), (-250, 22)))
    children = [
        panel("Border", (920, 940), PANEL_BORDER, radius=36, ident="lvlResultBorder", children=[
            panel("Panel", (900, 920), PANEL, radius=30, ident="lvlResultPanel", children=[
                label("Title", (840, 100), "Header", PAPER, value="", ident="lvlResultTitle", position=(0, 375)),
                panel("HeaderBg", (560, 70), PAPER, position=(0, 280), radius=30, ident="lvlResultHeaderBg",
                      children=[label("Header", (540, 64), "SubHeader", INK, ident="lvlResultHeader")]),
            ] + badge_objects + [
                label("TimeCaption", (580, 44), "Descricao", MUTED, entry="time", position=(150, 205)),
                label("Time", (580, 120), "TextoGigante", PAPER, value="00:00.00", ident="lvlResultTime",
                      position=(150, 140)),
                record_row("lvlResultRecord", (0, -60)),
            ]),
        ]),
        button("lvlNext", "NextButton", "nextLevel", (0, -185), (680, 104), primary=True),
        button("lvlResultRestart", "RestartButton", "restart", (-175, -300), (330, 90)),
        button("lvlResultGrades", "GradesButton", "grades", (175, -300), (330, 90)),
        button("lvlResultOptions", "OptionsButton", "options", (-175, -400), (330, 90)),
        button("lvlResultMenu", "MainMenuButton", "mainMenu", (175, -400), (330, 90)),
    ]
    root = dim_root("Result", "lvlResultRoot", "#0A1018B4", children)
    default_style = {"currentScoreHeaderText": text("yourTime"), "headerTextColor": INK, "headerBgColor": PAPER,
                     "mainBgColor": PANEL, "mainBorderColor": PANEL_BORDER,
                     "recordElementDataUI": row_colours(MUTED, ROW_HEADER, PAPER, PAPER, ROW)}
    record_style = {"currentScoreHeaderText": text("newRecord"), "headerTextColor": INK, "headerBgColor": GOLD,
                    "mainBgColor": "#232B33", "mainBorderColor": GOLD,
                    "recordElementDataUI": row_colours(MUTED, "#3B3320", MUTED, MUTED, "#2C3138")}
    logic = {"name": "ResultScreen", "components": [{"type": "LevelResultUIScreen", "id": "lvlResult", "fields": dict(
        screen_fields("lvlResultRoot"), defaultBgData=default_style, newRecordStyle=record_style,
        styleReferences={"headerScoreTmp": {"id": "lvlResultHeader"}, "headerScoreBg": {"id": "lvlResultHeaderBg"},
                         "mainBgScore": {"id": "lvlResultPanel"}, "mainBgBorder": {"id": "lvlResultBorder"},
                         "recordElementSetupUI": {"id": "lvlResultRecordRow"}},
        levelCompletedTitle=text("levelCompletedTitle"), levelCompletedButtonText=text("nextLevel"),
        challengeCompletedTitle=text("challengeCompletedTitle"), challengeCompletedButtonText=text("challengeExit"),
        newRecordHeadText=text("previousRecord"), noRecordHeadText=text("currentRecord"),
        gradeParametersUI={"id": "lvlGrades"}, mainHeadTmp={"id": "lvlResultTitle"}, gradeSetup=setup,
        timeTmp={"id": "lvlResultTime"}, mainButton={"id": "lvlNext"}, toMainMenuButton={"id": "lvlResultMenu"},
        restartButton={"id": "lvlResultRestart"}, optionsButton={"id": "lvlResultOptions"},
        gradeParametersButton={"id": "lvlResultGrades"})}]}
    return logic, root


def grades():
    rows = {"id": "lvlGradeRows", "name": "Rows",
            "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                                                "pivot": [0.5, 1], "sizeDelta": [0, 0]}},
                           {"type": "VerticalLayoutGroup", "fields": {"spacing": 8, "childAlignment": "UpperCenter",
                                                                      "childForceExpandHeight": False,
                                                                      "childForceExpandWidth": False}},
                           {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}]}
    children = [
        panel("Panel", (680, 940), PANEL, children=[
            label("Title", (600, 90), "Header", PAPER, entry="gradeTable", position=(0, 400)),
            label("Hint", (600, 50), "Descricao", MUTED, entry="gradeTableHint", position=(0, 335)),
            {"id": "lvlGradeList", "name": "List",
             "components": [rect((600, 600), (0, -15)), {"type": "RectMask2D"},
                            {"type": "ScrollRect", "fields": {"content": {"id": "lvlGradeRows"}, "horizontal": False}}],
             "children": [rows]},
        ]),
        button("lvlGradesClose", "CloseButton", "close", (0, -385), (600, 96), primary=True),
    ]
    root = dim_root("Grades", "lvlGradesRoot", "#000000A0", children)
    logic = {"name": "GradesScreen", "components": [{"type": "GradeParametersManagerUIScreen", "id": "lvlGrades",
                                                     "fields": dict(
        screen_fields("lvlGradesRoot", mode="Overlay"), pauseUI={"id": "lvlPause"},
        cellPrefab={"path": GRADE_CELL_TEMPLATE}, container={"id": "lvlGradeRows"},
        scrollRect={"id": "lvlGradeList"}, closeButton={"id": "lvlGradesClose"})}]}
    return logic, root


def grade_cell():
    """The grade table's row template: the grade's badge, its points and its time limit."""
    badge_objects, setup = badge("cell", ((68, 68), (-220, 0)), "SubHeader", ((120, 60), (-110, 0)), "SubHeader")
    return {"kind": "template", "objects": [
        {"name": "GradeCell",
         "components": [{"type": "RectTransform", "fields": {"sizeDelta": [580, 80]}},
                        {"type": "RoundedImage", "fields": {"color": ROW, "cornerRadius": 20, "raycastTarget": False}},
                        {"type": "CellGradeParametersUI", "fields": {"gradeSetup": setup, "timeTmp": {"id": "cellTime"}}}],
         "children": badge_objects + [
             label("Time", (220, 60), "SubHeader", PAPER, alignment="MiddleRight", value="<0s", ident="cellTime",
                   position=(160, 0))]}]}


def clip(path, volume):
    return {"clip": {"path": path + ".asset.json"}, "volume": volume}


def screens(lobby=None):
    """The object that holds the in-game screens and the mode's UI manager; `lobby` names the mode's
    start screen (an id in the same scene), when the scene has one."""
    logic_and_roots = [gameplay(), pause(), death(), result(), grades()]
    manager_fields = {"gameMode": "TenLevels", "gameplayUI": {"id": "lvlGameplay"}, "pauseUI": {"id": "lvlPause"},
                      "playerDeathUI": {"id": "lvlDeath"}, "levelsResultUI": {"id": "lvlResult"},
                      # Clips of tools/audio/generate_ui_sounds.py.
                      "ambienceSound": clip("audio/level/ambience", 0.5),
                      "gameplayMusic": clip("audio/level/gameplay_music", 0.6),
                      "failedSFX": clip("audio/ui/level_failed", 0.8),
                      "defaultScoreSFX": clip("audio/ui/level_score", 0.8),
                      "newRecordSFX": clip("audio/ui/new_record", 0.8)}
    if lobby is not None:
        manager_fields["difficultyAndStatsUI"] = {"id": lobby}
    return {"name": "Level",
            "components": [
                {"type": "Canvas", "fields": {"sortingOrder": 10}},
                {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                    "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}},
                {"type": "TenLevelsUIManager", "id": "tenLevelsUIManager", "fields": manager_fields}],
            # The screens' components first (they are no part of the picture), then their roots in
            # drawing order: the grade table over the others.
            "children": [logic for logic, _ in logic_and_roots] + [root for _, root in logic_and_roots]}
