#!/usr/bin/env python3
"""Generates the game's ten level scenes, their environments, the main menu (with the in-game
screens every level shares), the legacy flow's menu, and both generations' build lists.

    python3 tools/levels/generate_levels.py [--content DIR]

The JSON files under content/ are what the game reads; this script is how they were made.
Each level is a short course of static slabs with level objects on the way (object_pieces.py:
pads, movers, platforms, conveyors, rolls, a cannon) and the autopilot's path along it, with
gates where it waits for a mover or a clear lane. The grade limits of a level come from its
reference times: the autopilot's clean run on each difficulty (measure_reference.py prints
them; see REFERENCE_SECONDS). Measure again whenever a course or the physics changes.

What the chair can do, which the courses keep to: it climbs up to about 12 degrees on both
difficulties (more on Easy only), rolls down 30 degrees, tips over on 40; it jumps gaps of
2 metres at full speed and drops 1.5 metres unharmed.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import achievements_content  # noqa: E402
import game_content  # noqa: E402
import in_game_screens  # noqa: E402
import legacy_content  # noqa: E402
import menu_content  # noqa: E402
import object_pieces  # noqa: E402
from object_pieces import ObjectCourse as Course  # noqa: E402

# Every level shows each of these at least once.
REQUIRED_FEATURES = {"slope<8", "slope<45", "slope>45", "drop", "gap", "SpeedLimited"}
FRICTION_TAGS = {"LowFriction", "HighFriction", "NoFriction"}
# Each of these level objects is met on the path of at least one level.
REQUIRED_KINDS = {
    "GroundBoost.ConstantMovement", "GroundBoost.Impulse", "LocalJumpManagerTenLevels", "TriggerEnterVelna",
    "RbTavroMove", "RbTavroRote", "RbTavroScale", "RbTavroMoveSequence",
    "RbPlatformMovement", "BreakeablePlatformNew", "BreakeablePlatformOld", "TriggerWeight",
    "WaterFloatAndBobbing", "LimitRbRotation", "SwitchObjectsWithTime", "AutoRotationTest", "OnlyOneOnScale",
    "LinearSpawnSystem", "DynimicSpawnSystem", "RollManager",
    "CannonManager", "CanhaoEnemy", "CannonAmmo",
}

# The autopilot's clean run per level (seconds, Easy and Hard), rounded up to a tenth, as
# tools/levels/measure_reference.py prints it.
REFERENCE_SECONDS = [
    (37.7, 40.6), (42.2, 46.0), (52.0, 54.6), (49.2, 50.1), (51.0, 54.8),
    (37.5, 42.2), (47.4, 50.8), (50.1, 53.6), (50.9, 52.0), (54.3, 55.7),
]


def level_01():
    """First steps: a gentle hill, a speed strip, a bend, a short steep-sided cutting, one small gap."""
    c = Course("Level 01")
    c.start()
    # A dare: backing off the start pad, away from the course, where the autopilot never goes.
    c.add("AtrevidoZone", [0.0, 0.75, -1.6], [object_pieces.box([c.width, 1.5, 0.6], trigger=True),
                                               achievements_content.atrevido()])
    c.welcome_confetti(along=4.0)
    c.flat(6)
    c.ramp(8, 4)
    c.flat(4)
    c.ramp(8, -4)
    c.boost_strip(8, force=1.5)
    c.turn(90, radius=5)
    c.flat(8, tag="SpeedLimited")
    c.flat(3)
    c.steep_banks(8)
    c.ramp(5, 10)
    c.flat(3)
    c.ramp(5, -10)
    c.flat(4)
    c.gap(1.0)
    c.flat(4)
    c.drop(0.4)
    c.flat(5, tag="HighFriction")
    c.turn(-90, radius=5)
    c.flat(6)
    c.finish()
    return c


def level_02():
    """Ramps and pads: up and down on both sides of 8 degrees, a switchback, a launch pad over a
    gap, a jump zone before another."""
    c = Course("Level 02")
    c.start()
    c.flat(5)
    c.ramp(6, 6)
    c.ramp(6, 11)
    c.flat(4)
    c.turn(-90, radius=4)
    c.flat(4)
    c.turn(-90, radius=4)
    c.ramp(8, -14)
    c.flat(4)
    c.ramp(5, 6)
    c.flat(3, tag="LowFriction")
    c.ramp(5, -6)
    c.launch_gap(1.6)
    c.flat(4)
    c.drop(0.6)
    c.flat(5)
    c.jump_zone_gap(1.2)
    c.flat(4)
    c.turn(90, radius=5)
    c.steep_banks(10, sides=(1,))
    c.flat(10, tag="SpeedLimited")
    c.finish()
    c.add("PadAchievements", [0.0, 0.0, 0.0], achievements_content.pad_count(c.launch_pads))
    return c


def level_03():
    """Gaps and a ferry: jumps of growing length, and a platform that shuttles across a wide one."""
    c = Course("Level 03")
    c.start()
    c.flat(6)
    c.gap(1.0)
    c.flat(4)
    c.ferry(gap=8.0, start_interval=FERRY_START)
    c.turn(90, radius=5)
    c.ramp(6, 5)
    c.flat(4)
    c.gap(1.8)
    c.flat(5)
    c.ramp(6, -5)
    c.flat(3)
    c.steep_banks(6)
    c.ramp(6, 10)
    c.ramp(6, -20)
    c.flat(4)
    c.drop(0.8)
    c.flat(6, tag="SpeedLimited")
    c.flat(4, tag="HighFriction")
    c.turn(-90, radius=5)
    c.flat(5)
    c.finish()
    return c


def level_04():
    """Ice: low-friction stretches, a slalom between blocks, a turntable."""
    c = Course("Level 04")
    c.start()
    c.flat(5)
    c.flat(8, tag="LowFriction")
    c.slalom(16, gates=3)
    c.turntable(size=4.0, turn_seconds=24.0)
    c.turn(90, radius=6, tag="LowFriction")
    c.flat(4)
    c.ramp(6, 9)
    c.flat(3)
    c.steep_banks(6)
    c.ramp(6, -9, tag="LowFriction")
    c.flat(4)
    c.gap(1.2)
    c.flat(4)
    c.ramp(6, 5)
    c.flat(3)
    c.drop(1.0)
    c.flat(6, tag="SpeedLimited")
    c.turn(-90, radius=5)
    c.flat(6)
    c.finish()
    return c


def level_05():
    """The hill: a long climb in steps with landings, a steep way down, a bridge of bobbing slabs
    and one that narrows."""
    c = Course("Level 05")
    c.start()
    c.flat(5)
    c.ramp(8, 7)
    c.flat(3)
    c.ramp(8, 10)
    c.flat(3)
    c.ramp(8, 11)
    c.flat(4, tag="HighFriction")
    c.turn(90, radius=5)
    c.steep_banks(8)
    c.flat(8, tag="SpeedLimited")
    c.turn(90, radius=5)
    c.ramp(6, -25)
    c.flat(4)
    c.ramp(6, -16)
    c.flat(3)
    c.wave_bridge(slabs=5)
    c.flat(3)
    c.gap(1.4)
    c.flat(4)
    c.scaling_bridge(gap=6.0)
    c.flat(3)
    c.drop(0.6)
    c.flat(5)
    c.finish()
    return c


def level_06():
    """The stairs: drops one after another down a winding course, a rocking bridge and one that
    gives way."""
    c = Course("Level 06")
    c.start()
    c.flat(5)
    c.drop(0.5)
    c.flat(4)
    c.drop(0.7)
    c.flat(4)
    c.turn(-90, radius=5)
    c.flat(3)
    c.drop(1.0)
    c.flat(5, tag="SpeedLimited")
    c.rocking_bridge(length=6.0)
    c.flat(3)
    c.ramp(6, 10)
    c.flat(3)
    c.gap(1.5)
    c.flat(4)
    c.turn(90, radius=5)
    c.steep_banks(8, sides=(-1,))
    c.ramp(8, 5)
    c.breakable_bridge(length=3.0)
    c.flat(3, tag="LowFriction")
    c.drop(0.9)
    c.flat(4)
    c.ramp(6, -12)
    c.flat(6)
    c.finish()
    return c


def level_07():
    """The snake: bends left and right over rolling ground, and a bridge that falls soon after
    the chair crosses its weighing plate."""
    c = Course("Level 07")
    c.start()
    c.flat(5)
    c.turn(60, radius=5)
    c.ramp(5, 5)
    c.turn(-120, radius=5)
    c.ramp(5, -5)
    c.turn(120, radius=5)
    c.flat(4, tag="HighFriction")
    c.turn(-60, radius=5)
    c.weighed_bridge(plate=2.0, length=5.0)
    c.flat(3)
    c.ramp(6, 10)
    c.flat(3)
    c.steep_banks(6)
    c.ramp(6, -18)
    c.flat(4)
    c.gap(1.3)
    c.flat(4)
    c.drop(0.7)
    c.flat(8, tag="SpeedLimited")
    c.slalom(14, gates=2)
    c.finish()
    return c


def level_08():
    """The rink: a frictionless stretch, jumps between low-friction pads, a pontoon on a pool and
    a moving walkway."""
    c = Course("Level 08")
    c.start()
    c.flat(6)
    c.flat(6, tag="NoFriction")
    c.flat(4)
    c.gap(1.2)
    c.flat(5, tag="LowFriction")
    c.gap(1.5)
    c.flat(5)
    c.turn(-90, radius=5)
    c.ramp(6, 8.5)
    c.flat(3)
    c.ramp(6, -8.5)
    c.flat(3)
    c.pontoon(gap=4.6)
    c.flat(3)
    c.steep_banks(8)
    c.flat(8, tag="SpeedLimited")
    c.walkway(length=10.0)
    c.ramp(6, 5)
    c.flat(3)
    c.drop(1.0)
    c.flat(4)
    c.ramp(6, -22)
    c.flat(4)
    c.turn(90, radius=5)
    c.flat(6)
    c.finish()
    return c


def level_09():
    """The spiral: up a square spiral of ramps, crates crossing on a conveyor, then down again in
    one steep run."""
    c = Course("Level 09")
    c.start()
    c.flat(5)
    for i in range(3):
        c.ramp(7, 9)
        c.flat(2)
        c.turn(90, radius=4)
    c.flat(4, tag="SpeedLimited")
    c.spinner_sign(along=2.0)
    c.crate_crossing()
    c.steep_banks(6, sides=(1,))
    c.ramp(8, -18)
    c.flat(4)
    c.gap(1.6)
    c.flat(4)
    c.drop(0.8)
    c.flat(4, tag="HighFriction")
    c.ramp(6, 5)
    c.flat(4)
    c.turn(-90, radius=5)
    c.flat(6)
    c.finish()
    return c


def level_10():
    """The final: a long course with rolling obstacles to cross and a cannon on the way."""
    c = Course("Level 10")
    c.start()
    c.flat(5)
    c.ramp(6, 6)
    c.ramp(6, 11)
    c.flat(3)
    c.gap(1.6)
    c.flat(4)
    c.turn(90, radius=5)
    c.roll_crossing()
    c.flat(3, tag="LowFriction")
    c.steep_banks(8)
    c.ramp(8, -16)
    c.flat(4)
    c.drop(1.0)
    c.turn(-90, radius=5)
    c.flat(6)
    c.cannon_run(length=12.0, side=1)
    c.flat(6, tag="SpeedLimited")
    c.ramp(6, 5)
    c.flat(3, tag="HighFriction")
    c.ramp(6, -5)
    c.flat(3)
    c.turn(-90, radius=5)
    c.flat(4)
    # Short enough for the chair to coast across from the speed it has out of the turn.
    c.flat(4, tag="NoFriction")
    c.finish()
    return c


# Seconds after the level's start before the ferry of level 03 first sets off: it comes back to
# the near side just after the autopilot reaches it on either difficulty.
FERRY_START = 1.0

LEVELS = [level_01, level_02, level_03, level_04, level_05, level_06, level_07, level_08, level_09, level_10]

# One look per level; Hard plays the same place at a harsher hour or weather.
LOOKS = [
    ("morning", [1.0, 0.96, 0.88], [40, 120, 0], [0.75, 0.82, 0.9]),
    ("noon", [1.0, 1.0, 0.97], [70, 160, 0], [0.7, 0.8, 0.95]),
    ("afternoon", [1.0, 0.9, 0.75], [35, 220, 0], [0.8, 0.78, 0.72]),
    ("frost", [0.85, 0.92, 1.0], [30, 140, 0], [0.86, 0.9, 0.95]),
    ("hills", [1.0, 0.95, 0.85], [50, 100, 0], [0.72, 0.8, 0.86]),
    ("quarry", [0.95, 0.85, 0.7], [45, 260, 0], [0.78, 0.72, 0.65]),
    ("garden", [0.95, 1.0, 0.9], [55, 190, 0], [0.7, 0.85, 0.75]),
    ("rink", [0.8, 0.88, 1.0], [25, 300, 0], [0.8, 0.85, 0.92]),
    ("tower", [1.0, 0.85, 0.7], [20, 80, 0], [0.82, 0.7, 0.6]),
    ("final", [1.0, 0.8, 0.6], [15, 240, 0], [0.6, 0.55, 0.65]),
]


def sky_path(index, difficulty):
    return "environments/skies/%s_%s.asset.json" % (LOOKS[index][0], difficulty.lower())


def write_sky(content, index, difficulty):
    name, _, _, fog = LOOKS[index]
    dim = 0.6 if difficulty == "Hard" else 1.0
    zenith = [round(c * 0.55 * dim, 3) for c in fog] + [1]
    horizon = [round(c * dim, 3) for c in fog] + [1]
    game_content.write_json(os.path.join(content, sky_path(index, difficulty)), {
        "kind": "asset", "type": "Material", "name": "Sky %s %s" % (name, difficulty),
        "fields": {"shader": "Skybox/Gradient",
                   "colors": [{"name": "_SkyTint", "value": zenith}, {"name": "_HorizonColor", "value": horizon}]}})


WATER_MATERIAL = "environments/water.asset.json"


def write_water(content):
    game_content.write_json(os.path.join(content, WATER_MATERIAL), {
        "kind": "asset", "type": "Material", "name": "Water",
        "fields": {"shader": "Water", "colors": [
            {"name": "Color_F01C36BF", "value": [0.588, 0.855, 1.0, 1]},
            {"name": "Color_7D9A58EC", "value": [0.0, 0.604, 0.863, 0.984]},
            {"name": "_BaseColor", "value": [0.588, 0.855, 1.0, 1]}]}})


def look(index, difficulty):
    _, sun, rotation, fog = LOOKS[index]
    hard = difficulty == "Hard"
    dim = 0.7 if hard else 1.0
    return {
        "skyboxMaterial": {"path": sky_path(index, difficulty)},
        "directionalColor": [round(c * dim, 3) for c in sun] + [1],
        "primaryIntensity": 0.8 if hard else 1.1,
        "secondaryIntensity": 0.3 if hard else 0.5,
        "primaryLightRotation": rotation,
        "enableFog": True,
        "fogMode": "Exponential" if hard else "Linear",
        "fogColor": [round(c * (0.8 if hard else 1.0), 3) for c in fog] + [1],
        "fogStartDistance": 10,
        "fogEndDistance": 120 if hard else 220,
        "fogDensity": 0.02 if hard else 0.008,
        "ambientSource": "Trilight",
        "ambientSkyColor": [round(c * dim, 3) for c in fog] + [1],
        "ambientIntensity": 0.8 if hard else 1.0,
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--content", default=os.path.join(root, "content"))
    args = parser.parse_args()

    for name in object_pieces.MATERIALS:
        game_content.write_json(os.path.join(args.content, object_pieces.material(name)),
                                object_pieces.material_asset(name))
    level_paths, level_setups = [], []
    kinds = set()
    for i, make in enumerate(LEVELS):
        course = make()
        missing = REQUIRED_FEATURES - course.features
        if missing or not (course.features & FRICTION_TAGS):
            sys.exit("%s lacks %s" % (course.name, sorted(missing) or "a friction tag"))
        kinds |= course.kinds
        number = i + 1
        path = "scenes/level_%02d.scene.json" % number
        game_content.write_json(os.path.join(args.content, path), course.scene())
        level_paths.append(path)
        for difficulty in ("Easy", "Hard"):
            write_sky(args.content, i, difficulty)
            game_content.write_environment(args.content, number, difficulty, look(i, difficulty))
        easy, hard = REFERENCE_SECONDS[i]
        level_setups.append(game_content.level_setup(number, number, {"Easy": easy, "Hard": hard}))
        print("%s: %d objects, %.0f m of track, %d waypoints; %s" %
              (course.name, len(course.objects), course.length, len(course.waypoints),
               ", ".join(sorted(course.kinds)) or "no level objects"))
    if REQUIRED_KINDS - kinds:
        sys.exit("no level meets %s" % sorted(REQUIRED_KINDS - kinds))

    write_water(args.content)
    game_content.write_json(os.path.join(args.content, "environments/default.asset.json"),
                            {"kind": "asset", "type": "EnvironmentData", "name": "Default", "fields": look(0, "Easy")})
    game_content.write_json(os.path.join(args.content, "scenes/main_menu.scene.json"),
                            game_content.main_menu(level_setups, WATER_MATERIAL))
    game_content.write_json(os.path.join(args.content, in_game_screens.GRADE_CELL_TEMPLATE), in_game_screens.grade_cell())
    menu_content.write(args.content, game_content.write_json)
    game_content.write_json(os.path.join(args.content, "build.json"), game_content.build_list(level_paths))
    # The legacy flow plays the same levels from its own menu and build list.
    legacy_content.write(args.content, level_paths, [easy for easy, _ in REFERENCE_SECONDS], WATER_MATERIAL)


if __name__ == "__main__":
    main()
