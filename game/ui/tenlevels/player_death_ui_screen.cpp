/*
 * Wires the buttons of the screen shown when a level is lost. AwakeSetup looks the mode up once,
 * then hands each button a callback that goes to the mode, the options hook or the grade table.
 */
#include "ui/tenlevels/player_death_ui_screen.h"

#include "engine/core/type_registry.h"
#include "tenlevels/mode/ten_levels_game_mode.h"
#include "ui/core/options_hook.h"
#include "ui/tenlevels/grade_parameters_manager_ui_screen.h"
#include "ui/tenlevels/screen_links.h"

namespace NewUIManager {

using GameManager::TenLevelsManager::TenLevelsGameMode;

void PlayerDeathUIScreen::AwakeSetup() {
  // This must come before the bindings. Without a mode, BindButton returns at its null target, so
  // restart and main menu keep the listeners they had.
  tenLevels = TenLevelsModeOf(UIManager());
  BindButton(restartButton, tenLevels.get(), &TenLevelsGameMode::RestartGame);
  BindButton(toMainMenuButton, tenLevels.get(), &TenLevelsGameMode::ExitGame);
  BindButton(optionsButton, [] { OptionsHook::Open(); });
  // The cast makes the target's type match the class of `Show`; with the derived pointer the
  // template would deduce two different types for T and not compile.
  BindButton(gradeParametersButton, static_cast<BaseUIScreen*>(gradeParametersUI.get()), &BaseUIScreen::Show);
}

void PlayerDeathUIScreen::Reflect(engine::TypeBuilder<PlayerDeathUIScreen>& t) {
  t.Base<BaseUIScreen>();
  t.Field("tenLevelsUIManager", &PlayerDeathUIScreen::tenLevelsUIManager);
  t.Field("restartButton", &PlayerDeathUIScreen::restartButton);
  t.Field("toMainMenuButton", &PlayerDeathUIScreen::toMainMenuButton);
  t.Field("optionsButton", &PlayerDeathUIScreen::optionsButton);
  t.Field("gradeParametersButton", &PlayerDeathUIScreen::gradeParametersButton);
  t.Field("gradeParametersUI", &PlayerDeathUIScreen::gradeParametersUI);
}

}  // namespace NewUIManager
