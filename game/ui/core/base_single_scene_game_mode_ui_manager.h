#pragma once
// BaseSingleSceneGameModeUIManager: the bridge through which a game mode's events reach its
// screens. The screen manager finds every such manager at start-up and hands itself over
// (AwakeInitializeUI): the manager then looks its mode up in the game manager's registry and asks
// the mode to wire its events to it (IGameMode::SetupUIEvents), before any screen is set up, so
// on every event of the mode this manager is the first listener added at run time.
#include "core/game_modes/i_game_mode_ui.h"
#include "core/manager/game_mode_enums.h"
#include "core/manager/i_game_mode.h"
#include "core/seams/interface_ref.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace GameManager {
class ModularGameManager;
}

namespace GlobalAudio {
class AudioManager;
}

namespace NewUIManager {

class UIManagerNew;

class BaseSingleSceneGameModeUIManager : public engine::Behaviour, public virtual IGameModeUI {
 public:
  // --- authoring data: which registered mode this manager serves
  GameManager::EGameMode gameMode = GameManager::EGameMode::None;

  // --- properties
  GameManager::EGameMode EGameMode() const { return gameMode; }
  UIManagerNew* UIManager() const;
  GameManager::ModularGameManager* GameManager() const;
  GlobalAudio::AudioManager* AudioManager() const;
  // The mode found at start-up, or null (none registered for `gameMode`, or destroyed since).
  GameManager::IGameMode* GameModeScript() const { return gameModeScript.get(); }

  // Takes the screen manager, the game manager and audio manager through it and the mode from
  // the registry, then registers for the mode's events (skipped when no mode was found).
  virtual void AwakeInitializeUI(UIManagerNew* getUIManager);
  // Asks the mode to wire its events to this manager.
  virtual void RegisterEventsUI();

  static void Reflect(engine::TypeBuilder<BaseSingleSceneGameModeUIManager>& t);

 protected:
  engine::Ref<UIManagerNew> uiManager;
  engine::Ref<GameManager::ModularGameManager> gameManager;
  engine::Ref<GlobalAudio::AudioManager> audioManager;
  GameManager::InterfaceRef<GameManager::IGameMode> gameModeScript;
};

}  // namespace NewUIManager
