"""The game's achievements as content: the achievements manager with the ones that watch the whole
game under its root (on the main menu's persistent game manager), and the ones that belong to a
level scene (they initialise themselves through the manager and die with their level).

Ids are the prefixes of their keys in the default save file ("<id>_unlocked", "<id>_progress",
"<id>_levelsCompleted"): changing one forgets what players earned under the old id."""

UNLOCK_CLIP = "audio/ui/achievement_unlocked.asset.json"


def _element(kind, achievement_id, description, **fields):
    fields = dict({"achievementID": achievement_id, "description": description}, **fields)
    return {"name": kind, "components": [{"type": kind, "fields": fields}]}


def _progressive(kind, achievement_id, description, stats_id, target=None, **fields):
    if target is not None:
        fields["targetValue"] = target
    return _element(kind, achievement_id, description, statsID=stats_id, **fields)


def manager(level_count):
    """The manager and its root of achievements, grouped by what they watch."""
    levels = [
        _element("PrimeirosPassos", "primeiros_passos", "Finish any level."),
        # Their targets are the number of levels, counted when they are set up.
        _progressive("Campeaobrenzo", "campeao_brenzo", "Finish every level on Easy.", "levels_completed_easy"),
        _progressive("DomadorDeRodas", "domador_de_rodas", "Finish every level on Hard.", "levels_completed_hard"),
        _progressive("MeioCaminhoAndado", "meio_caminho_andado",
                     "Halfway there: finish half of the levels counted at both difficulties.",
                     "level_difficulties_completed", target=level_count),
    ]
    grades = [
        _progressive("DeusDasBrenzo", "deus_das_brenzo", "Grade S on every level, on Easy and on Hard.",
                     "grades_s_both", target=2 * level_count, allowedGrades=["S"],
                     difficultiesList=["Easy", "Hard"]),
        _progressive("SemiDeusDasBrenzo", "semideus_das_brenzo", "Grade S on every level on Easy.",
                     "grades_s_easy", target=level_count, allowedGrades=["S"], difficultiesList=["Easy"]),
        _progressive("MestreDasRodas", "mestre_das_rodas", "Grade A or better on every level on Hard.",
                     "grades_a_hard", target=level_count, allowedGrades=["S", "A"], difficultiesList=["Hard"]),
    ]
    chair = [
        _progressive("PerdendoARoda", "perdendo_a_roda", "Fall out of a level ten times.", "deaths", target=10),
        _progressive("RodaSolta", "roda_solta", "Jump fifty times.", "jumps", target=50),
        _progressive("RodaPegandoFogo", "roda_pegando_fogo",
                     "Finish three different levels without ever letting go of the accelerator.",
                     "full_throttle_levels", target=3),
    ]
    return {"name": "Achievements", "components": [
        {"type": "AchievementsManager", "id": "achievementsManager", "fields": {
            "rootAchievements": {"id": "achievementsRoot"},
            "unlockedAchievementClip": {"clip": {"path": UNLOCK_CLIP}, "volume": 0.8},
        }},
    ], "children": [
        {"id": "achievementsRoot", "name": "Conquistas", "children": [
            {"name": "Levels", "children": levels},
            {"name": "Grades", "children": grades},
            {"name": "Chair", "children": chair},
        ]},
    ]}


def level_achievement(kind, achievement_id, description, **fields):
    """An achievement placed in a level scene: it initialises itself at its start."""
    return {"type": kind, "fields": dict({"autoInitialize": True, "achievementID": achievement_id,
                                          "description": description}, **fields)}


def atrevido():
    return level_achievement("Atrevido", "atrevido", "Back off the start of the first level.")


def pad_count(pads):
    """The two that count the entries into this level's impulse pads during one run."""
    refs = [{"id": pad} for pad in pads]
    return [
        level_achievement("Minimalista", "minimalista", "Finish the level using its launch pads at most twice.",
                          groundBoosts=refs, minPumpsUse=2),
        level_achievement("Trapaceiro", "trapaceiro", "Finish the level with a lift from a launch pad.",
                          groundBoosts=refs, minPumpsUse=1),
    ]
