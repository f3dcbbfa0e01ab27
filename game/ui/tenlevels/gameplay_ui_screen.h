#pragma once
// GameplayUIScreen: the heads-up screen of a level: the running time, and the pause key, which
// pauses the level while the game runs.
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/ui/label.h"
#include "ui/core/base_ui_screen.h"

namespace GameManager {
class ModularGameManager;
}
namespace GameManager::TenLevelsManager {
class TenLevelsGameMode;
}

namespace NewUIManager {

class GameplayUIScreen : public BaseUIScreen {
 public:
  // --- authoring data
  engine::Ref<engine::ui::Label> timerTmp;

  void AwakeSetup() override {}
  // The game manager and its ten-levels mode.
  void StartSetup() override;
  // The time; the pause key pauses the mode (only while this screen shows, see TakePauseKey).
  void Update() override;

  static void Reflect(engine::TypeBuilder<GameplayUIScreen>& t);

 private:
  engine::Ref<GameManager::TenLevelsManager::TenLevelsGameMode> tenLevels;
  engine::Ref<GameManager::ModularGameManager> gameManager;
};

}  // namespace NewUIManager
