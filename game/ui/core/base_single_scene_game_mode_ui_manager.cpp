/*
 * Connects a UI manager to its game mode: AwakeInitializeUI stores the screen manager, follows it
 * to the game manager, and from there fetches the audio manager and the mode. Each link depends on
 * the one before, so a missing game manager ends the chain early, with the audio and mode
 * references left as they were. RegisterEventsUI then passes this object to the mode.
 */
#include "ui/core/base_single_scene_game_mode_ui_manager.h"

#include "audio/audio_manager.h"
#include "core/manager/modular_game_manager.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "ui/core/ui_manager_new.h"

namespace NewUIManager {

UIManagerNew* BaseSingleSceneGameModeUIManager::UIManager() const { return uiManager.get(); }

GameManager::ModularGameManager* BaseSingleSceneGameModeUIManager::GameManager() const { return gameManager.get(); }

GlobalAudio::AudioManager* BaseSingleSceneGameModeUIManager::AudioManager() const { return audioManager.get(); }

void BaseSingleSceneGameModeUIManager::AwakeInitializeUI(UIManagerNew* getUIManager) {
  uiManager = getUIManager;
  gameManager = getUIManager != nullptr ? getUIManager->GameManager() : nullptr;
  GameManager::ModularGameManager* manager = gameManager.get();
  if (manager == nullptr) {
    // The screen manager's authoring reference is what the mode lookup goes through.
    engine::LogError("[" + typeName() + "] gameManager não referenciado no UIManagerNew: eventos do modo ignorados",
                     this);
    return;
  }
  // The cast gives null for an object of another type, so AudioManager() can return null even when
  // the game manager is present.
  audioManager = dynamic_cast<GlobalAudio::AudioManager*>(manager->AudioManager());
  gameModeScript = GameManager::InterfaceRef<GameManager::IGameMode>::FromInterface(manager->GetIGameMode(gameMode));
  if (gameModeScript) RegisterEventsUI();
}

void BaseSingleSceneGameModeUIManager::RegisterEventsUI() {
  if (GameManager::IGameMode* mode = gameModeScript.get()) mode->SetupUIEvents(this);
}

void BaseSingleSceneGameModeUIManager::Reflect(engine::TypeBuilder<BaseSingleSceneGameModeUIManager>& t) {
  t.Base<engine::Behaviour>();
  t.Field("gameMode", &BaseSingleSceneGameModeUIManager::gameMode);
}

}  // namespace NewUIManager
