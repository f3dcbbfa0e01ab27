/*
 * Gathers the core's type registration in one function, enumerations first, then the game's own
 * types, then the developers' tools; a new core type joins one of these lists.
 */
#include "core/register_types.h"

#include "core/devtools/limit_fps.h"
#include "core/devtools/show_fps_display_debug.h"
#include "core/game_modes/base_scene_setup.h"
#include "core/manager/controller_manager.h"
#include "core/manager/enable_input_system.h"
#include "core/manager/game_mode_enums.h"
#include "input/MapStateDebug.h"
#include "core/manager/modular_game_manager.h"
#include "core/scene_management/scene_loader_manager.h"
#include "core/utils/pause_manager.h"
#include "core/utils/timer_setup.h"
#include "engine/core/objects.h"

namespace GameManager {

void RegisterTypes() {
  // ModularGameManager's constructor registers the same enumerations, so this call has to stay
  // harmless when repeated, whichever comes first.
  RegisterGameManagerEnums();
  engine::RegisterTypes<ModularGameManager, SceneLoaderManager, PauseManager, ControllerManager, EnableInputSystem,
                        MapStateDebug, TimerSetup, BaseSceneSetup, BaseSimpleLevelSetup>();
  // The developers' tools that scenes may hold.
  engine::RegisterTypes<LimitFPS, ShowFpsDisplayDebug>();
}

}  // namespace GameManager
