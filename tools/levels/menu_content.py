"""The main menu's screens as the main menu scene holds them, under the screen manager's object:
the start screen, the game-mode carousel, the ten-levels lobby, the language picker, the
start-up notices and the safety notice. Also their texts (the "Menu" string tables) and the
notices' content templates. Canvas units: a 1920 x 1080 reference screen."""

import os

WHITE = {"path": "ui/sprites/white"}
PICTURES = "ui/pictures/"
GRADE_BADGES = "ui/grades/grade_backgrounds.asset.json"
ROUNDED = {"path": "ui/sprites/rounded"}
NOTICES = "ui/notices/"
TABLE = "Menu"

# The menus' colours.
NAVY = "#14202C"
PANEL = "#1E2A38"
SLATE = "#2E4257"
YELLOW = "#F2B632"
LIGHT = "#F2F5F8"
MUTED = "#A9B6C4"
BLUE = "#3D7BD9"
ORANGE = "#E08A3C"
DIM = "#000000A6"

# Every text of the menus, in both languages: entry -> (pt-BR, en).
TEXTS = {
    "subtitle": ("Percursos de obstáculos cronometrados sobre duas rodas", "Timed obstacle courses on two wheels"),
    "play": ("Jogar", "Play"),
    "options": ("Opções", "Options"),
    "notices": ("Avisos", "Notices"),
    "exit": ("Sair", "Exit"),
    "store": ("Página na loja", "Store page"),
    "language": ("Idioma", "Language"),
    "back": ("Voltar", "Back"),
    "close": ("Fechar", "Close"),
    "gameModes": ("Modos de jogo", "Game modes"),
    "enter": ("Entrar", "Enter"),
    "tenLevels": ("Dez Fases", "Ten Levels"),
    "tenLevelsDescription": ("Dez percursos cronometrados em duas dificuldades. Bata seus recordes e conquiste um S "
                             "em cada fase.",
                             "Ten timed courses at two difficulties. Beat your records and earn an S on every level."),
    "newMode": ("NOVO", "NEW"),
    "comingSoon": ("Em breve", "Coming soon"),
    "comingSoonDescription": ("Novos modos de jogo estão a caminho.", "More game modes are on the way."),
    "levels": ("Fases", "Levels"),
    "easy": ("Fácil", "Easy"),
    "hard": ("Difícil", "Hard"),
    "easyInfoChair": ("Mais aderência: a cadeira fica de pé", "More grip: the chair stays upright"),
    "easyInfoUnlock": ("Nota D ou melhor abre a próxima fase", "Grade D or better opens the next level"),
    "hardInfoChair": ("Menos aderência: a cadeira tomba mais fácil", "Less grip: the chair tips over more easily"),
    "hardInfoUnlock": ("Só nota B ou melhor abre a próxima fase", "Only grade B or better opens the next level"),
    "notice": ("Aviso", "Notice"),
    "ok": ("OK", "OK"),
    "dontShowAgain": ("Não mostrar de novo", "Don't show again"),
    "controlsTitle": ("Como jogar", "How to play"),
    "controlsText": ("W / S ou gatilhos: empurrar e segurar a cadeira\nA / D ou analógico esquerdo: virar\n"
                     "Espaço ou A: saltar   ·   Ctrl ou X: frear\nC: câmera   ·   Esc: pausa",
                     "W / S or the triggers: push and hold the chair back\nA / D or the left stick: turn\n"
                     "Space or A: jump   ·   Ctrl or X: brake\nC: camera   ·   Esc: pause"),
    "workInProgressTitle": ("Em desenvolvimento", "Work in progress"),
    "workInProgressText": ("Este jogo ainda está em produção. Fases, recordes e opções podem mudar entre versões.",
                           "This game is still being made. Levels, records and options may change between "
                           "versions."),
    "safetyTitle": ("Jogue com segurança", "Play safely"),
    "safetyText": ("Faça uma pausa a cada meia hora. Se sentir tontura, enjoo ou cansaço, pare de jogar e descanse.",
                   "Take a break every half hour. If you feel dizzy, sick or tired, stop playing and rest."),
    "dontShowAnyMore": ("Não mostrar mais", "Don't show again"),
}

# The start-up notices: id (part of the stored key, never reused), head colour, title, text.
NOTICE_LIST = [("controls_v1", BLUE, "controlsTitle", "controlsText"),
               ("work_in_progress_v1", ORANGE, "workInProgressTitle", "workInProgressText")]

# The start screen's web links: deployment addresses, opened in the player's browser.
LINKS = {"instagram": "https://example.org/roda-livre/instagram", "tikTok": "https://example.org/roda-livre/tiktok",
         "youtube": "https://example.org/roda-livre/youtube", "store": "https://example.org/roda-livre/store"}

LANGUAGES = [("pt-BR", "Português (Brasil)", "flag_pt_br"), ("en", "English", "flag_en")]

# --- building blocks --------------------------------------------------------------------------

def text(entry):
    return {"table": TABLE, "entry": entry}


def picture(name):
    return {"path": PICTURES + name}


def rect(anchor_min=(0.5, 0.5), anchor_max=None, pivot=None, pos=(0, 0), size=(100, 100)):
    anchor_max = anchor_max or anchor_min
    pivot = pivot or anchor_min
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
                                                 "pivot": list(pivot), "anchoredPosition": list(pos),
                                                 "sizeDelta": list(size)}}


def stretch(left=0, bottom=0, right=0, top=0):
    """A rect filling its parent less the given margins."""
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                                 "anchoredPosition": [(left - right) / 2, (bottom - top) / 2],
                                                 "sizeDelta": [-(left + right), -(bottom + top)]}}


def node(name, *components, children=(), id=None, active=True):
    out = {"name": name}
    if id:
        out["id"] = id
    if not active:
        out["active"] = False
    out["components"] = list(components)
    if children:
        out["children"] = list(children)
    return out


def image(colour, sprite=WHITE, raycast=True, id=None, **fields):
    component = {"type": "Image", "fields": dict({"sprite": sprite, "color": colour, "raycastTarget": raycast}, **fields)}
    if id:
        component["id"] = id
    return component


def sliced(colour, outline=False, raycast=True, id=None):
    """A rounded panel (or its outline) as a sliced image, for the views' image fields."""
    return image(colour, picture("rounded_outline") if outline else ROUNDED, raycast, id, type="Sliced")


def rounded(colour, radius=24, border=0, raycast=True, id=None):
    fields = {"color": colour, "cornerRadius": radius, "raycastTarget": raycast}
    if border:
        fields["borderWidth"] = border
    component = {"type": "RoundedImage", "fields": fields}
    if id:
        component["id"] = id
    return component


def label(colour=LIGHT, align="MiddleCenter", wrap=False, content="", id=None):
    component = {"type": "Label", "fields": {"text": content, "alignment": align, "wordWrap": wrap, "color": colour,
                                              "raycastTarget": False}}
    if id:
        component["id"] = id
    return component


def style(size, weight=None):
    fields = {"size": size}
    if weight:
        fields["style"] = weight
    return {"type": "ApplyTextSize", "fields": fields}


def localized(entry):
    return {"type": "LocalizedSuffix", "fields": {"localizedString": text(entry)}}


def text_node(name, placement, entry=None, size="Descricao", colour=LIGHT, align="MiddleCenter", wrap=False,
              weight=None, id=None, content=""):
    """A label: a localized text (entry), or a text the code sets (no entry)."""
    components = [placement, label(colour, align, wrap, content, id=id), style(size, weight)]
    if entry:
        components.append(localized(entry))
    return node(name, *components)


def button(name, id, placement, entry=None, bg=SLATE, fg=LIGHT, icon=None, font_size=40, icon_size=56,
           content="", active=True):
    """A styled button (ButtonSettingsUI): background, an optional icon on the left, a label."""
    label_id, icon_id = id + ".label", id + ".icon"
    data = {"bgColor": bg, "bgSprite": ROUNDED, "showIcon": icon is not None, "iconColor": fg,
            "showText": True, "textColor": fg, "fontSize": font_size, "useLocalizedFont": True,
            "fontAsset": {"table": "Fonts", "entry": "bold"}}
    if icon:
        data["iconSprite"] = picture(icon)
    if entry:
        data["localizedButtonText"] = text(entry)
    fields = {"buttonData": data, "buttonTmp": {"id": label_id}, "bgImage": {"id": id + ".bg"},
              "getButton": {"id": id + ".button"}}
    children = []
    inset = 0
    if icon:
        inset = icon_size + 36
        children.append(node("Icon", rect((0, 0.5), pos=(24, 0), size=(icon_size, icon_size)),
                             image(fg, picture(icon), raycast=False, id=icon_id)))
        fields["iconImage"] = {"id": icon_id}
    align = "MiddleLeft" if icon and (entry or content) else "MiddleCenter"
    children.append(node("Label", stretch(left=inset, right=16 if icon else 0),
                         label(fg, align, content=content, id=label_id)))
    return node(name, placement, sliced(bg, id=id + ".bg"), {"type": "Button", "id": id + ".button"},
                {"type": "ButtonSettingsUI", "id": id, "fields": fields}, children=children, id=id + ".object",
                active=active)


def canvas(name, order, *components, children=(), id=None):
    return node(name, {"type": "Canvas", "fields": {"sortingOrder": order}},
                {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                    "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}},
                *components, children=children, id=id)


def screen(type_name, id, fields, mode="Exclusive", stack="Ignore", state="InputUI"):
    """A screen component whose root is its own object (hidden until shown)."""
    base = {"root": {"id": id + ".root"}, "screenMode": mode, "includeInStack": stack, "inputState": state}
    return {"type": type_name, "id": id, "fields": dict(base, **fields)}


def templates(*views):
    """The views a list copies, kept under an inactive object: the copies are active, these never
    show."""
    return node("Templates", stretch(), children=views, active=False)


def dialog_panel(children, size):
    return node("Panel", rect(size=size), rounded(PANEL, 28), children=children)


# --- the start screen -------------------------------------------------------------------------

def start_screen():
    left = (0, 1)
    column = [
        node("Shade", rect((0, 0), (0, 1), (0, 0.5), size=(820, 0)), image("#14202CD9", raycast=False)),
        text_node("Title", rect(left, pos=(90, -120), size=(640, 130)), size="TextoGigante", colour=YELLOW,
                  align="MiddleLeft", content="RODA LIVRE"),
        text_node("Subtitle", rect(left, pos=(94, -250), size=(600, 100)), "subtitle", colour=MUTED,
                  align="UpperLeft", wrap=True),
        button("PlayButton", "start.play", rect(left, pos=(90, -400), size=(560, 116)), "play", YELLOW, NAVY,
               "icon_play", font_size=54, icon_size=64),
        button("OptionsButton", "start.options", rect(left, pos=(90, -548), size=(560, 96)), "options",
               icon="icon_options"),
        button("NoticesButton", "start.notices", rect(left, pos=(90, -668), size=(560, 96)), "notices",
               icon="icon_notices"),
        button("ExitButton", "start.exit", rect(left, pos=(90, -788), size=(560, 96)), "exit", icon="icon_exit"),
        button("LanguageButton", "start.language", rect((1, 1), pos=(-48, -48), size=(300, 96)), "language",
               PANEL, LIGHT, "icon_language", font_size=36, icon_size=60),
        button("InstagramButton", "start.instagram", rect((1, 0), pos=(-620, 48), size=(96, 96)), bg=PANEL,
               icon="icon_camera", icon_size=60),
        button("TikTokButton", "start.tiktok", rect((1, 0), pos=(-508, 48), size=(96, 96)), bg=PANEL,
               icon="icon_note", icon_size=60),
        button("YoutubeButton", "start.youtube", rect((1, 0), pos=(-396, 48), size=(96, 96)), bg=PANEL,
               icon="icon_video", icon_size=60),
        button("StoreButton", "start.store", rect((1, 0), pos=(-48, 48), size=(332, 96)), "store", PANEL, LIGHT,
               "icon_store", font_size=30, icon_size=52),
    ]
    fields = {"playButton": {"id": "start.play"}, "optionsButton": {"id": "start.options"},
              "noticesButton": {"id": "start.notices"}, "noticeManagerUI": {"id": "notices"},
              "exitButton": {"id": "start.exit"}, "steamButton": {"id": "start.store"}, "steamUrl": LINKS["store"],
              "instagram": {"url": LINKS["instagram"], "buttonUI": {"id": "start.instagram"}},
              "tikTok": {"url": LINKS["tikTok"], "buttonUI": {"id": "start.tiktok"}},
              "youtube": {"url": LINKS["youtube"], "buttonUI": {"id": "start.youtube"}},
              "gameModeSelectionScreen": {"id": "gameModes"}}
    return node("Start", stretch(), screen("StartMenuUIScreen", "start", fields), children=column,
                id="start.root", active=False)


# --- the game-mode selection ------------------------------------------------------------------

CARD = (760, 400)


def game_mode_card_template():
    """The card view, an inactive object the carousel copies."""
    w, h = CARD
    badge = lambda name, id, colour, pos, size: node(
        name, rect((0, 1), pos=pos, size=size), rounded(colour, 18, raycast=False),
        children=[node("Text", stretch(), label(NAVY, id=id), style("Descricao", "Bold"))], id=id + ".root",
        active=False)
    return node("GameModeCard", rect(size=CARD), rounded(PANEL, 28),
                {"type": "GameModeSelectableElementUI", "fields": {
                    "borderSelected": {"id": "card.outline"}, "bannerImage": {"id": "card.banner"},
                    "comingSoomRoot": {"id": "card.soon.root"}, "comingSoomTitle": {"id": "card.soon"},
                    "comingSoomMonth": {"id": "card.soonMonth"}, "betaModeRoot": {"id": "card.beta.root"},
                    "betaModeTmp": {"id": "card.beta"}, "newModeRoot": {"id": "card.new.root"},
                    "newModeTmp": {"id": "card.new"}}},
                children=[
                    node("Banner", stretch(12, 12, 12, 12), image(LIGHT, None, raycast=False, id="card.banner")),
                    node("ComingSoon", rect((0, 1), pos=(28, -28), size=(330, 110)), rounded(YELLOW, 18, raycast=False),
                         children=[text_node("Title", rect((0.5, 1), pos=(0, -10), size=(300, 50)), size="SubHeader",
                                             colour=NAVY, id="card.soon"),
                                   text_node("Month", rect((0.5, 0), pos=(0, 8), size=(300, 44)), colour=NAVY,
                                             id="card.soonMonth")],
                         id="card.soon.root", active=False),
                    badge("Beta", "card.beta", ORANGE, (28, -28), (180, 64)),
                    badge("New", "card.new", YELLOW, (w - 208, -28), (180, 64)),
                    node("Outline", stretch(), sliced(YELLOW, outline=True, raycast=False, id="card.outline")),
                ], id="card.template")


def game_modes_screen():
    arrow = lambda name, id, x, icon, operation: node(
        name, rect(pos=(x, 90), size=(96, 96)), image(PANEL, id=id + ".bg"),
        {"type": "Button", "fields": {"onClick": [{"target": {"id": "modes.snap"}, "operation": operation}]}},
        children=[node("Icon", rect(size=(60, 60)), image(LIGHT, picture(icon), raycast=False))])
    children = [
        node("Background", stretch(), image("#14202CF2")),
        text_node("Header", rect((0.5, 1), pos=(0, -60), size=(1200, 100)), "gameModes", size="Header",
                  colour=LIGHT),
        node("Carousel", rect(pos=(0, 90), size=(1600, 430)), {"type": "RectMask2D"},
             {"type": "ScrollSnap", "id": "modes.snap", "fields": {"content": {"id": "modes.content"},
                                                                  "snapSpeed": 12}},
             children=[node("Content", rect((0, 0), (0, 1), (0, 0.5), size=(0, 0)),
                            {"type": "HorizontalLayoutGroup", "fields": {"spacing": 80, "childAlignment": "MiddleLeft",
                                                                          "padding": {"left": 420, "right": 420},
                                                                          "childForceExpandWidth": False,
                                                                          "childForceExpandHeight": False}},
                            {"type": "ContentSizeFitter", "fields": {"horizontalFit": "PreferredSize"}},
                            id="modes.content")]),
        arrow("PreviousButton", "modes.previous", -880, "icon_prev", "GoToPreviousPanel"),
        arrow("NextButton", "modes.next", 880, "icon_next", "GoToNextPanel"),
        text_node("Index", rect(pos=(0, -165), size=(200, 50)), colour=MUTED, id="modes.index"),
        text_node("Title", rect(pos=(0, -225), size=(1200, 70)), size="SubHeader", id="modes.title"),
        text_node("Description", rect(pos=(0, -310), size=(1100, 100)), colour=MUTED, wrap=True,
                  id="modes.description"),
        button("BackButton", "modes.back", rect((0, 0), pos=(60, 48), size=(320, 96)), "back", icon="icon_back"),
        button("EnterButton", "modes.enter", rect((1, 0), pos=(-60, 48), size=(360, 110)), "enter", YELLOW, NAVY,
               "icon_play", font_size=50),
        node("Cards", rect(), {"type": "GmSelectionManagerUI", "id": "modes.carousel", "fields": {
            "outlineColor": YELLOW, "useScrollSnap": True, "elementPrefab": {"id": "card.template"},
            "rootContent": {"id": "modes.content"}, "scrollSnap": {"id": "modes.snap"},
            "indexTmp": {"id": "modes.index"}, "titleTmp": {"id": "modes.title"},
            "descriptionTmp": {"id": "modes.description"}, "toGameModeButton": {"id": "modes.enter"},
            "gmChangedClip": {"clip": {"path": "audio/ui/carousel_snap.asset.json"}, "volume": 0.5}}}),
        templates(game_mode_card_template()),
    ]
    fields = {"backButton": {"id": "modes.back"}, "selectionManagerUI": {"id": "modes.carousel"}}
    return node("GameModes", stretch(), screen("GmSelectionUIScreen", "gameModes", fields, stack="Include"),
                children=children, id="gameModes.root", active=False)


def game_mode_cards():
    """The screen manager's card list: the ten-levels mode and a card for the modes to come."""
    return [
        {"banner": picture("banner_ten_levels"), "newMode": True, "newModeTittle": text("newMode"),
         "titleString": text("tenLevels"), "descriptionString": text("tenLevelsDescription"),
         "gameMode": "TenLevels", "gameModeManagerUI": {"id": "tenLevelsUIManager"}},
        {"banner": picture("banner_coming_soon"), "placeHolder": True, "titleString": text("comingSoon"),
         "descriptionString": text("comingSoonDescription")},
    ]


# --- the ten-levels lobby ---------------------------------------------------------------------

def grade_badge(prefix, size, pos, anchor=(0.5, 0.5), letter="SubHeader", score=True):
    """A grade badge: picture, letter and (below the letter) the score."""
    children = [text_node("Grade", rect((0.5, 0.5), pos=(0, 8 if score else 0), size=(size, size * 0.5)),
                          size=letter, colour=NAVY, weight="Black", id=prefix + ".grade")]
    if score:
        children.append(text_node("Score", rect((0.5, 0), pos=(0, -34), size=(size + 60, 34)), size="TextoPequeno",
                                  id=prefix + ".score"))
    return node("Badge", rect(anchor, pos=pos, size=(size, size)), image(LIGHT, None, raycast=False, id=prefix + ".bg"),
                children=children)


def badge_fields(prefix, score=True):
    fields = {"gradeTmp": {"id": prefix + ".grade"}, "bgImage": {"id": prefix + ".bg"},
              "gradeBgData": {"path": GRADE_BADGES}}
    if score:
        fields["scoreTmp"] = {"id": prefix + ".score"}
    return fields


def difficulty_card_template():
    return node("DifficultyCard", rect(size=(720, 300)), rounded(PANEL, 28),
                {"type": "DifficultyElementUI", "fields": {
                    "borderSelected": {"id": "dcard.outline"}, "title": {"id": "dcard.title"},
                    "description": {"id": "dcard.description"}, "mainBg": {"id": "dcard.banner"},
                    "colorBg": {"id": "dcard.colour"}, "gradeSetup": badge_fields("dcard.badge")}},
                children=[
                    node("Colour", rect((0, 0), (0, 1), (0, 0.5), pos=(0, 0), size=(40, 0)),
                         sliced(LIGHT, raycast=False, id="dcard.colour")),
                    node("Banner", rect((1, 0.5), pos=(-14, 0), size=(300, 272)),
                         image(LIGHT, None, raycast=False, id="dcard.banner")),
                    text_node("Title", rect((0, 1), pos=(64, -26), size=(340, 80)), size="Header", align="MiddleLeft",
                              id="dcard.title"),
                    text_node("Description", rect((0, 1), pos=(66, -116), size=(330, 160)), size="TextoPequeno",
                              align="UpperLeft", wrap=True, id="dcard.description"),
                    grade_badge("dcard.badge", 104, (-36, -28), anchor=(1, 1)),
                    node("Outline", stretch(), sliced(YELLOW, outline=True, raycast=False, id="dcard.outline")),
                ], id="dcard.template")


def level_row_template():
    return node("LevelRow", rect(size=(190, 250)), sliced(LIGHT, id="row.bg"),
                {"type": "LevelStatsElementUI", "fields": {
                    "borderSelected": {"id": "row.outline"}, "gradeSetup": badge_fields("row.badge"),
                    "indexTmp": {"id": "row.index"}, "timeTmp": {"id": "row.time"},
                    "selectedIcon": {"id": "row.selected"}, "nonSelectable": {"id": "row.lock"},
                    "mainBg": {"id": "row.bg"}, "indexBg": {"id": "row.indexBg"}}},
                children=[
                    node("Number", rect((0.5, 1), pos=(0, -12), size=(166, 64)), sliced(LIGHT, raycast=False, id="row.indexBg"),
                         children=[text_node("Text", stretch(), size="SubHeader", weight="Black", id="row.index")]),
                    grade_badge("row.badge", 80, (0, 14), letter="SubHeader"),
                    text_node("Time", rect((0.5, 0), pos=(0, 10), size=(180, 40)), size="TextoPequeno", id="row.time"),
                    node("Selected", rect((1, 1), pos=(10, 10), size=(52, 52)), rounded(YELLOW, 26, raycast=False),
                         children=[node("Icon", rect(size=(34, 34)), image(NAVY, picture("icon_check"), raycast=False))],
                         id="row.selected", active=False),
                    node("Lock", stretch(), rounded("#0B121ACC", 22, raycast=False),
                         children=[node("Icon", rect(size=(72, 72)), image(LIGHT, picture("lock"), raycast=False))],
                         id="row.lock", active=False),
                    node("Outline", stretch(), sliced(YELLOW, outline=True, raycast=False, id="row.outline")),
                ], id="row.template")


def difficulty_cards():
    def card(difficulty, name, colour, banner, lines):
        return {"banner": picture(banner), "difficulty": difficulty, "difficultyName": text(name),
                "mainColor": colour, "descriptionColor": LIGHT, "levelsBgColor": PANEL, "levelsTextColor": LIGHT,
                "additionalInfoList": [{"additionalInfo": text(line)} for line in lines]}
    return [card("Easy", "easy", "#3FAF6F", "banner_easy", ["easyInfoChair", "easyInfoUnlock"]),
            card("Hard", "hard", "#D9534F", "banner_hard", ["hardInfoChair", "hardInfoUnlock"])]


def lobby_screen():
    children = [
        node("Background", stretch(), image("#14202CF2")),
        text_node("Header", rect((0, 1), pos=(80, -40), size=(800, 100)), "tenLevels", size="Header",
                  align="MiddleLeft"),
        node("Difficulties", rect((0, 1), pos=(80, -170), size=(720, 640)),
             {"type": "VerticalLayoutGroup", "id": "lobby.difficulties.layout",
              "fields": {"spacing": 40, "childForceExpandWidth": False, "childForceExpandHeight": False}},
             {"type": "DifficultySelectionManagerUI", "id": "lobby.difficulties", "fields": {
                 "outlineColor": YELLOW, "useScrollSnap": False, "elementPrefab": {"id": "dcard.template"},
                 "rootContent": {"id": "lobby.difficulties.content"}, "levelsManagerUI": {"id": "lobby.levels"}}},
             id="lobby.difficulties.content"),
        text_node("LevelsHeader", rect((1, 1), pos=(-80, -40), size=(1040, 100)), "levels", size="SubHeader",
                  colour=MUTED, align="MiddleLeft"),
        node("Levels", rect((1, 1), pos=(-80, -170), size=(1040, 640)), {"type": "RectMask2D"},
             {"type": "ScrollRect", "id": "lobby.scroll", "fields": {"content": {"id": "lobby.levels.content"},
                                                                    "horizontal": False}},
             {"type": "LevelsStatsSelectionManagerUI", "id": "lobby.levels", "fields": {
                 "outlineColor": YELLOW, "useScrollSnap": False, "elementPrefab": {"id": "row.template"},
                 "rootContent": {"id": "lobby.levels.content"}, "scrollRect": {"id": "lobby.scroll"}}},
             children=[node("Content", rect((0, 1), (1, 1), (0.5, 1), size=(0, 0)),
                            {"type": "GridLayoutGroup", "fields": {
                                "cellSize": [190, 250], "spacing": [16, 40], "constraint": "FixedColumnCount",
                                "constraintCount": 5, "padding": {"left": 12, "right": 12, "top": 20, "bottom": 20}}},
                            {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}},
                            id="lobby.levels.content")]),
        button("BackButton", "lobby.back", rect((0, 0), pos=(60, 48), size=(320, 96)), "back", icon="icon_back"),
        button("PlayButton", "lobby.play", rect((1, 0), pos=(-60, 48), size=(400, 116)), "play", YELLOW, NAVY,
               "icon_play", font_size=54, icon_size=64),
        templates(difficulty_card_template(), level_row_template()),
    ]
    fields = {"difficultyDataManager": {"dataList": difficulty_cards()}, "backButton": {"id": "lobby.back"},
              "playButton": {"id": "lobby.play"}, "difficultyManagerUI": {"id": "lobby.difficulties"},
              "levelsManagerUI": {"id": "lobby.levels"}}
    return node("Lobby", stretch(), screen("TenLevelsLobbyUIScreen", "lobby", fields, stack="Include"),
                children=children, id="lobby.root", active=False)


# --- the language picker ----------------------------------------------------------------------

def language_screen():
    options = []
    for i, (code, name, flag) in enumerate(LANGUAGES):
        id = "language." + code
        option = button("Option_" + code, id, rect((0.5, 1), pos=(0, -150 - i * 130), size=(620, 110)), bg=SLATE,
                        icon=flag, font_size=40, icon_size=72, content=name)
        option["components"].append({"type": "LanguageOptionPrefab", "id": id + ".option", "fields": {
            "Locale": {"path": "localization/locales/" + code}, "thisButton": {"id": id},
            "borderSelected": {"id": id + ".outline"}}})
        option["children"].append(node("Outline", stretch(), sliced(YELLOW, outline=True, raycast=False,
                                                                     id=id + ".outline")))
        options.append(option)
    panel = dialog_panel([
        text_node("Title", rect((0.5, 1), pos=(0, -30), size=(640, 90)), "language", size="SubHeader", colour=YELLOW),
        *options,
        button("CloseButton", "language.close", rect((0.5, 0), pos=(0, 40), size=(340, 96)), "close", YELLOW, NAVY),
    ], (760, 600))
    fields = {"outlineColor": YELLOW, "languageOptionList": [{"id": "language." + code + ".option"}
                                                             for code, _, _ in LANGUAGES],
              "openOptionsButton": {"id": "start.language"}, "closeButton": {"id": "language.close"}}
    return node("Language", stretch(), image(DIM),
                screen("LanguageSelectionManager", "language", fields, mode="Overlay"),
                children=[panel], id="language.root", active=False)


# --- the notices ------------------------------------------------------------------------------

def notice_content(title, body):
    """The content template of one notice, placed in the dialog's content area."""
    return {"kind": "template", "objects": [
        node("NoticeContent", stretch(), children=[
            text_node("Title", rect((0.5, 1), (0.5, 1), pos=(0, 0), size=(960, 80)), title, size="SubHeader"),
            text_node("Text", stretch(top=100), body, colour=MUTED, align="UpperCenter", wrap=True),
        ])]}


def notices_canvas():
    panel = dialog_panel([
        node("Head", rect((0, 1), (1, 1), (0.5, 1), pos=(0, -24), size=(-48, 88)), sliced(BLUE, id="notices.head"),
             children=[text_node("Title", stretch(), "notice", size="SubHeader", colour=NAVY, weight="Black")]),
        node("Content", stretch(60, 160, 60, 140), id="notices.content"),
        button("DontShowButton", "notices.dontShow", rect((0.5, 0), pos=(-230, 40), size=(420, 96)), "dontShowAgain",
               font_size=34),
        button("OkButton", "notices.ok", rect((0.5, 0), pos=(230, 40), size=(420, 96)), "ok", BLUE, NAVY),
    ], (1100, 640))
    dialog = node("NoticeDialog", stretch(), image(DIM, id="notices.dim"), children=[panel], id="notices.root",
                  active=False)
    notices = [{"noticeId": id, "noticeColor": colour, "contentPrefab": {"path": NOTICES + id + ".template.json"}}
               for id, colour, _, _ in NOTICE_LIST]
    return canvas("Notices", 60, {"type": "NoticeManagerUI", "id": "notices", "fields": {
        "noticesList": notices, "root": {"id": "notices.root"}, "contentHolder": {"id": "notices.content"},
        "darkBgImage": {"id": "notices.dim"}, "headImage": {"id": "notices.head"},
        "okButton": {"id": "notices.ok"}, "dontShowButton": {"id": "notices.dontShow"}}}, children=[dialog])


def safety_canvas():
    panel = dialog_panel([
        text_node("Title", rect((0.5, 1), pos=(0, -40), size=(940, 90)), "safetyTitle", size="SubHeader", colour=YELLOW),
        text_node("Message", stretch(80, 170, 80, 150), "safetyText", colour=LIGHT, align="UpperCenter", wrap=True),
        button("DefinitiveCloseButton", "safety.definitive", rect((0.5, 0), pos=(-210, 40), size=(380, 96)),
               "dontShowAnyMore", font_size=34),
        button("CloseButton", "safety.close", rect((0.5, 0), pos=(210, 40), size=(380, 96)), "close", YELLOW, NAVY),
    ], (1040, 520))
    dialog = node("SafetyDialog", stretch(), image(DIM), children=[panel], id="safety.root", active=False)
    return canvas("SafetyNotice", 70, {"type": "AvisoPathSeguranca", "fields": {
        "root": {"id": "safety.root"}, "close": {"id": "safety.close"},
        "definitiveClose": {"id": "safety.definitive"}}}, children=[dialog])


# --- the whole ---------------------------------------------------------------------------------

def screen_manager_fields():
    """The screen manager's references to the menus."""
    return {"mainMenuManagerUI": {"id": "mainMenuManager"}, "tenLevelsManagerUI": {"id": "tenLevelsUIManager"},
            "gm_DataManager": {"dataList": game_mode_cards()}}


def main_menu_manager(music):
    """The main menu's own manager, on an object of the menu scene that is not kept across loads:
    every load of the menu starts it again, and it plays the menu music (`music`, a clip asset's
    path). The screen manager reads its start screen at start-up."""
    return node("MainMenuManager", {"type": "MainMenuManagerUI", "id": "mainMenuManager", "fields": {
        "startScreenUI": {"id": "start"}, "gameModeSelectionUI": {"id": "gameModes"},
        "uiManager": {"id": "screenManager"}, "mainMenuMusic": {"clip": {"path": music}, "volume": 0.6}}})


def menu_objects():
    """The objects under the screen manager's object, after its screens template and the in-game
    screens (whose object holds the ten-levels mode's UI manager, the lobby its start screen)."""
    return [
        canvas("MainMenu", 10, children=[start_screen(), game_modes_screen(), lobby_screen(), language_screen()]),
        notices_canvas(),
        safety_canvas(),
    ]


def string_table(locale_index, code):
    return {"kind": "asset", "type": "StringTable", "fields": {
        "table": TABLE, "locale": {"path": "localization/locales/" + code},
        "entries": {entry: texts[locale_index] for entry, texts in TEXTS.items()}}}


def write(content, write_json):
    """The files of the menus besides the main menu scene: the notices' contents and the string
    tables."""
    for id, _, title, body in NOTICE_LIST:
        write_json(os.path.join(content, NOTICES + id + ".template.json"), notice_content(title, body))
    for i, (code, _, _) in enumerate(LANGUAGES):
        write_json(os.path.join(content, "localization/strings/%s_%s.asset.json" % (TABLE, code)), string_table(i, code))
