/*
 * Feeds the level objects' types to the engine's type registration from one function. The engine's
 * own physics, render and tween types go first, then the enums, then the level objects in groups
 * that follow the source folders. The types live in several namespaces, which is why some names
 * are spelled out in full and others are not.
 */
#include "levelobjects/register_types.h"

#include "engine/core/objects.h"
#include "engine/physics/physics.h"
#include "engine/render/render.h"
#include "engine/tween/tween_types.h"
#include "levelobjects/authoring/bone_renderer_setup.h"
#include "levelobjects/authoring/disable_in_awake.h"
#include "levelobjects/authoring/search_dynimic_objects.h"
#include "levelobjects/boost/ground_boost.h"
#include "levelobjects/boost/local_jump_manager_ten_levels.h"
#include "levelobjects/boost/trigger_enter_velna.h"
#include "levelobjects/cannons/canhao_enemy.h"
#include "levelobjects/cannons/cannon_ammo.h"
#include "levelobjects/cannons/cannon_manager.h"
#include "levelobjects/movers/get_axis_direction.h"
#include "levelobjects/movers/rb_tavro_move.h"
#include "levelobjects/movers/rb_tavro_move_sequence.h"
#include "levelobjects/movers/rb_tavro_rote.h"
#include "levelobjects/movers/rb_tavro_scale.h"
#include "levelobjects/platforms/auto_rotation_test.h"
#include "levelobjects/platforms/breakeable_platform_new.h"
#include "levelobjects/platforms/breakeable_platform_old.h"
#include "levelobjects/platforms/limit_rb_rotation.h"
#include "levelobjects/platforms/only_one_on_scale.h"
#include "levelobjects/platforms/rb_platform_movement.h"
#include "levelobjects/platforms/switch_objects_with_time.h"
#include "levelobjects/platforms/trigger_weight.h"
#include "levelobjects/platforms/water_float_and_bobbing.h"
#include "levelobjects/spawners/dynimic_spawn_system.h"
#include "levelobjects/spawners/linear_spawn_setup.h"
#include "levelobjects/spawners/linear_spawn_system.h"
#include "levelobjects/spawners/roll_manager.h"

namespace LevelObjects {

void RegisterTypes() {
  engine::RegisterPhysicsTypes();
  engine::RegisterRenderTypes();
  engine::RegisterTweenTypes();
  // The enums are registered ahead of the RegisterTypes calls below; keep a new enum in this
  // block, before the types that use it as a field.
  GameManager::TenLevelsManager::RegisterBoostEnums();
  RegisterAxisDirectionEnum();
  RegisterMovementDirectionEnum();
  // The first two types sit in GameManager::TenLevelsManager and need the qualified name;
  // TriggerEnterVelna resolves from here without one.
  engine::RegisterTypes<GameManager::TenLevelsManager::GroundBoost,
                        GameManager::TenLevelsManager::LocalJumpManagerTenLevels, TriggerEnterVelna>();
  engine::RegisterTypes<RbTavroMove, RbToMoveSetup, RbTavroMoveSequence, RbTavroRote, RbTavroScale>();
  engine::RegisterTypes<AxisToRotate, RbPlatformMovement, AutoRotationTest, LimitRbRotation, OnlyOneOnScale,
                        SwitchObjectsWithTime, BreakeablePlatformNew, BreakeablePlatformOld, TriggerWeight,
                        GameManager::TenLevelsManager::WaterFloatAndBobbing>();
  // LinearSpawnSetup is a plain struct, not a Behaviour, yet it is listed because both conveyors
  // reflect a vector of it. These spawner types are declared in the global namespace, which
  // unqualified lookup reaches from LevelObjects.
  engine::RegisterTypes<LinearSpawnSetup, LinearSpawnSystem, DynimicSpawnSystem, RollManager>();
  // ShootOrigin is nested in CannonManager and is registered as a type of its own, ahead of its
  // enclosing class.
  engine::RegisterTypes<CannonAmmo, CannonManager::ShootOrigin, CannonManager, CanhaoEnemy>();
  // The authors' helpers that level scenes may hold.
  engine::RegisterTypes<SearchDynimicObjects, BoneRendererSetup, DisableInAwake>();
}

}  // namespace LevelObjects
