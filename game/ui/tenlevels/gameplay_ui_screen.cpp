/*
 * Drives the in-level screen: StartSetup stores the game manager and the ten-levels mode, and
 * Update reads both to write the running time and answer the pause key.
 */
#include "ui/tenlevels/gameplay_ui_screen.h"

#include "core/manager/modular_game_manager.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "tenlevels/mode/ten_levels_game_mode.h"
#include "ui/core/ui_manager_new.h"
#include "ui/tenlevels/pause_key.h"
#include "ui/tenlevels/screen_links.h"

namespace NewUIManager {

void GameplayUIScreen::StartSetup() {
  gameManager = UIManager() != nullptr ? UIManager()->GameManager() : nullptr;
  tenLevels = TenLevelsModeOf(UIManager());
}

void GameplayUIScreen::Update() {
  GameManager::TenLevelsManager::TenLevelsGameMode* mode = tenLevels.get();
  if (mode == nullptr) {
    engine::LogWarning("Ten Levels null em GameplayUIScreen", this);
    return;
  }
  // Written before the pause check, so the label is still refreshed while the game is paused.
  if (engine::ui::Label* timer = timerTmp.get()) timer->set_text(mode->StatsCollector().GetCurrentTimeString());
  GameManager::ModularGameManager* manager = gameManager.get();
  // The order matters: TakePauseKey is called only with a manager present and the game running, so
  // this screen doesn't take the key during a pause.
  if (manager != nullptr && !manager->PauseManager().IsPaused() && TakePauseKey(*this, manager)) mode->LocalPause();
}

void GameplayUIScreen::Reflect(engine::TypeBuilder<GameplayUIScreen>& t) {
  t.Base<BaseUIScreen>();
  t.Field("timerTmp", &GameplayUIScreen::timerTmp);
}

}  // namespace NewUIManager
