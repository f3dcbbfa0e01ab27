/*
 * Gives the legacy screen enumerations their names in the engine's enum registry.
 */
#include "legacy/screens/legacy_ui_enums.h"

#include "engine/core/enum_names.h"

namespace OldUIManager {

// Called from the Reflect functions that describe fields of these types and from the screen
// manager's Awake, so the names are there whichever runs first.
void RegisterLegacyUIEnums() {
  // A function-local static is initialised once, so the lambda runs on the first call and later
  // calls skip it.
  static const bool registered = [] {
    // Each name is paired with its enumerator by hand; a new enumerator needs its own entry here.
    engine::RegisterEnum<SetUI>("SetUI", {{"FallenUI", SetUI::FallenUI},
                                          {"LevelResultUI", SetUI::LevelResultUI},
                                          {"GraphicsSettingsUI", SetUI::GraphicsSettingsUI},
                                          {"PauseMenuUI", SetUI::PauseMenuUI},
                                          {"MainMenuPanelUI", SetUI::MainMenuPanelUI}});
    engine::RegisterEnum<GameplayState>("GameplayState",
                                        {{"MainMenu", GameplayState::MainMenu}, {"Gameplay", GameplayState::Gameplay}});
    engine::RegisterEnum<InputState>("InputState", {{"InGame", InputState::InGame}, {"UI", InputState::UI}});
    // These are the names for the authored `loadSceneType` of each button.
    engine::RegisterEnum<LoadSceneType>("LoadSceneType", {{"NextScene", LoadSceneType::NextScene},
                                                          {"PreviousScene", LoadSceneType::PreviousScene},
                                                          {"MainMenu", LoadSceneType::MainMenu},
                                                          {"ReloadScene", LoadSceneType::ReloadScene},
                                                          {"ExitGame", LoadSceneType::ExitGame},
                                                          {"Other", LoadSceneType::Other}});
    return true;
  }();
  (void)registered;
}

}  // namespace OldUIManager
