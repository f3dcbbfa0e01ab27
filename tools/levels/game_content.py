"""Writes the game's build list, the main menu (the persistent game manager with the ten-levels
mode, its level list, grading and unlock rules, the ad manager, the audio manager and the
achievements; the screen manager with its screens, the in-game ones included; the main menu's own
manager with its music) and the environment assets, around a list of courses."""

import json
import os

import achievements_content
import in_game_screens
import menu_content

PLAYER_TEMPLATE = "player/wheelchair.template.json"
SCREENS_TEMPLATE = "ui/screens.template.json"
OPTIONS_TEMPLATE = "ui/options.template.json"
GAME_MIXER = "audio/GameMixer.asset.json"
ADS_DEPLOYMENT = "ads/deployment.asset.json"
MENU_MUSIC = "audio/menu/menu_music.asset.json"
PRESETS = {"Easy": "player/presets/easy.asset.json", "Hard": "player/presets/hard.asset.json"}

# The grades that open the next level, per difficulty: Hard asks for a clean run.
ALLOWED_GRADES = {"Easy": ["S", "A", "B", "C", "D"], "Hard": ["S", "A", "B"]}

# Grade limits as shares of the reference time (the autopilot's clean run): a run as good as the
# autopilot's earns A, a faster one S, and each step slower drops a grade. Scores slide from
# each row's points to the next row's, and from F's 75 points to 0 at the zero-score time.
GRADE_SHARES = [("S", "scoreMax", 0.85), ("A", "score100", 0.97), ("B", "score95", 1.15), ("C", "score90", 1.3),
                ("D", "score85", 1.45), ("E", "score80", 1.6), ("F", "score75", 1.8)]
ZERO_SCORE_SHARE = 2.6


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(data, indent=1, ensure_ascii=False) + "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def score_calculation(reference_seconds):
    rows = {}
    for grade, target, share in GRADE_SHARES:
        rows["score" + grade] = {"gradeEnum": grade, "targetPontuation": target,
                                 "maxSeconds": round(reference_seconds * share, 1)}
    rows["zeroScoreTime"] = round(reference_seconds * ZERO_SCORE_SHARE, 1)
    return rows


def environment_path(level_number, difficulty):
    return "environments/level_%02d_%s.asset.json" % (level_number, difficulty.lower())


def write_environment(content, level_number, difficulty, look):
    data = {"kind": "asset", "type": "EnvironmentData",
            "name": "Level %02d %s" % (level_number, difficulty), "fields": look}
    write_json(os.path.join(content, environment_path(level_number, difficulty)), data)


def level_setup(scene_id, level_number, reference):
    entries = []
    for difficulty in ("Easy", "Hard"):
        entries.append({
            "LevelDifficulty": difficulty,
            "scoreCalculation": score_calculation(reference[difficulty]),
            "environmentData": {"path": environment_path(level_number, difficulty)},
        })
    return {"SceneID": scene_id, "difficultyScores": entries}


def audio_channel(name, group):
    """An audio channel's source, routed to a group of the game's mixer."""
    return {"name": name, "components": [
        {"type": "AudioSource", "id": name[0].lower() + name[1:] + "Source",
         "fields": {"playOnAwake": False, "outputAudioMixerGroup": {"mixer": {"path": GAME_MIXER}, "group": group}}},
    ]}


def main_menu(levels, water_material):
    """The main menu scene: the game manager, kept across loads, with the mode, the look and the
    audio, the start-up quality switches, and the screen manager beside it with the loading
    screen, the menus, the notices, the options screen and the in-game screens."""
    mode_fields = {
        "playerPrefab": {"path": PLAYER_TEMPLATE},
        "posPlayerAwake": True,
        # The clock starts at the chair's first movement, not at the scene load.
        "autoStartStatsCollector": False,
        "mainLevelsList": levels,
        "easyDifficultyParameters": {"wcPreset": {"path": PRESETS["Easy"]}, "allowedGrades": ALLOWED_GRADES["Easy"]},
        "hardDifficultyParameters": {"wcPreset": {"path": PRESETS["Hard"]}, "allowedGrades": ALLOWED_GRADES["Hard"]},
        "useGlobalEnviroment": True,
        "environmentManager": {"id": "environmentManager"},
        "myAdsManager": {"id": "adsManager"},
    }
    return {"kind": "scene", "objects": [
        {"id": "gameManager", "name": "GameManager", "components": [
            {"type": "ModularGameManager", "fields": {"mainMenuSceneID": 0, "tenLevels": {"id": "tenLevels"},
                                                      "uiManager": {"id": "screenManager"},
                                                      "postProcessVolume": {"id": "postProcessVolume"},
                                                      "audioManager": {"id": "audioManager"},
                                                      "achievementsManager": {"id": "achievementsManager"}}},
            {"type": "TenLevelsGameMode", "id": "tenLevels", "fields": mode_fields},
        ], "children": [
            {"name": "Environment", "components": [
                {"type": "EnvironmentManager", "id": "environmentManager", "fields": {
                    # The main menu's own look, until a level brings its own.
                    "environmentData": {"path": "environments/default.asset.json"},
                    "defaultEnvironmentData": {"path": "environments/default.asset.json"},
                    "directionalLights": [{"id": "sun"}, {"id": "fill"}],
                    "waterMaterial": {"path": water_material},
                }},
            ], "children": [
                {"name": "Sun", "rotation": [45, 145, 0],
                 "components": [{"type": "Light", "id": "sun",
                                 "fields": {"type": "Directional", "intensity": 1.0, "shadows": "Soft"}}]},
                {"name": "Fill", "rotation": [-45, -35, 0],
                 "components": [{"type": "Light", "id": "fill", "fields": {"type": "Directional", "intensity": 0.5}}]},
            ]},
            # The one post-processing volume the graphics options adjust (bloom, colour
            # adjustments, the colour-blind channel mixer).
            {"name": "PostProcessVolume", "components": [
                {"type": "Volume", "id": "postProcessVolume",
                 "fields": {"isGlobal": True, "sharedProfile": {"path": "render/post_processing.asset.json"}}},
            ]},
            # An interstitial ad every third death; the keys are the deployment's. A release
            # build keeps the ad service's test mode (and its test suite) off.
            {"name": "AdsManager", "components": [
                {"type": "MyAdsManager", "id": "adsManager", "fields": {
                    "deathsForAds": 3, "enableTestMode": False, "gameOverPlacement": "Game_Over",
                    "deployment": {"path": ADS_DEPLOYMENT},
                }},
            ]},
            # The mixer the volume options set, and the music, ambience and interface channels.
            {"name": "AudioManager", "components": [
                {"type": "AudioManager", "id": "audioManager", "fields": {
                    "myMixer": {"path": GAME_MIXER},
                    "ambience": {"audioSource": {"id": "ambienceChannelSource"}},
                    "music": {"audioSource": {"id": "musicChannelSource"}},
                    "ui": {"audioSource": {"id": "uiChannelSource"}},
                }},
            ], "children": [audio_channel("AmbienceChannel", "Ambient"), audio_channel("MusicChannel", "Music"),
                            audio_channel("UiChannel", "UI")]},
            # The start-up quality switches, applied before the options (which then have the last
            # word); kept with the manager, so the frame-time counter stays through the levels.
            {"name": "QualitySettings", "components": [
                {"type": "Load_Settings", "fields": {"isFirstScene": True, "globalVolume": {"id": "postProcessVolume"}}},
            ]},
            achievements_content.manager(len(levels)),
        ]},
        # The screen manager reads the game manager (and its audio) through its reference
        # before the screens are set up.
        {"name": "UIManager", "components": [
            {"type": "UIManagerNew", "id": "screenManager",
             "fields": dict({"gameManager": {"id": "gameManager"}, "optionsMenuManager": {"id": "optionsScreen"}},
                            **menu_content.screen_manager_fields())},
        ], "children": [
            {"template": SCREENS_TEMPLATE, "name": "Screens"},
            # The options screen and every setting it shows, kept across loads with the screens.
            {"template": OPTIONS_TEMPLATE, "id": "optionsScreen", "name": "Options"},
            in_game_screens.screens(lobby="lobby"),
        ] + menu_content.menu_objects()},
        menu_content.main_menu_manager(MENU_MUSIC),
    ]}


def build_list(level_paths):
    scenes = [{"name": "MainMenu", "path": "scenes/main_menu.scene.json"}]
    for i, path in enumerate(level_paths):
        scenes.append({"name": "Level%02d" % (i + 1), "path": path})
    return {"kind": "build", "scenes": scenes, "layers": [{"layer": 8, "name": "VelnaRef"}]}
