/*
 * Starts the menu music and hands out the start screen on request; showing that screen is left to
 * the caller. The two jobs are independent, so the screen is available even when there is no audio
 * manager.
 */
#include "ui/main_menu/main_menu_manager_ui.h"

#include "audio/audio_manager.h"
#include "engine/core/type_registry.h"
#include "ui/core/base_ui_screen.h"
#include "ui/core/ui_manager_new.h"

namespace NewUIManager {

// Null when no start screen is set in the authoring data.
BaseUIScreen* MainMenuManagerUI::GetStartScreenUI() const { return startScreenUI.get(); }

void MainMenuManagerUI::Start() {
  audioManager = GlobalAudio::AudioManager::instance;
  // Without an audio manager the menu is silent.
  if (GlobalAudio::AudioManager* audio = audioManager.get()) audio->Music().PlayMusic(&mainMenuMusic, true, false);
}

void MainMenuManagerUI::Reflect(engine::TypeBuilder<MainMenuManagerUI>& t) {
  t.Base<engine::Behaviour>();
  t.Field("startScreenUI", &MainMenuManagerUI::startScreenUI);
  t.Field("gameModeSelectionUI", &MainMenuManagerUI::gameModeSelectionUI);
  t.Field("uiManager", &MainMenuManagerUI::uiManager);
  t.Field("mainMenuMusic", &MainMenuManagerUI::mainMenuMusic);
}

}  // namespace NewUIManager
