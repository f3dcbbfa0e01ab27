#pragma once
// BaseSingleSceneGameMode<TScore, TStats>: the generic base of a game mode. It keeps the game
// manager, spawns the player from its template, pauses and resumes through the pause manager,
// and wires the mode's eight lifecycle events (which the concrete mode owns) to the mode's UI
// manager, removing them again when the mode is destroyed or wired anew.
//
// TPlayerRef is the player root type; it stays BasePlayerRef (game/player), named here only so
// the core does not need the player's declaration until a concrete mode is built.
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/game_modes/i_game_mode_ui.h"
#include "core/game_modes/i_single_scene_game_mode.h"
#include "core/manager/modular_game_manager.h"
#include "core/score/base_score_data.h"
#include "core/seams/interface_ref.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace GameManager {

template <class TScore, class TStats, class TPlayerRef = ::BasePlayerRef>
class BaseSingleSceneGameMode : public engine::Behaviour, public virtual ISingleSceneGameMode {
 public:
  // --- authoring data
  // The player template; its root carries the player root component.
  engine::Ref<TPlayerRef> playerPrefab;
  // Spawn at the object tagged "PlayerPosSpawn" rather than at the origin.
  bool posPlayerAwake = true;

  ::BasePlayerRef* PlayerInstance() const override { return playerInstance.get(); }
  ModularGameManager* GameManagerRef() const { return gameManager.get(); }
  NewUIManager::IGameModeUI* m_GmUIManager() const { return gmUIManager.get(); }

  void AwakeInitialize(ModularGameManager* manager) override { gameManager = manager; }

  void InstantiatePlayer() override {
    engine::Log("<color=green>=============== PLAYER INSTANCIADO ===============</color>");
    TPlayerRef* prefab = playerPrefab.get();
    if (prefab == nullptr) {
      engine::LogError("REFERENCIE O PREFAB DO PLAYER");
      return;
    }
    engine::Vector3 position = engine::Vector3::zero();
    if (posPlayerAwake) {
      if (engine::GameObject* spawn = engine::FindWithTag("PlayerPosSpawn")) {
        position = spawn->transform().position();
      } else {
        engine::LogError("Tag 'PlayerPosSpawn' não encontrada na cena!");
      }
    }
    // Always upright: the spawn point's rotation is not used.
    playerInstance = &engine::Instantiate(*prefab, position, engine::Quaternion::identity());
  }

  void PlayButtonFirstSceneGameMode() override = 0;
  void SceneLoaded() override = 0;

  // The mode's lifecycle events; the concrete mode creates them.
  virtual engine::Event<>& OnSceneLoaded() = 0;
  virtual engine::Event<>& OnGameStarted() = 0;
  virtual engine::Event<>& OnRestartGame() = 0;
  virtual engine::Event<>& OnExitGame() = 0;
  virtual engine::Event<>& OnPlayerDeath() = 0;
  virtual engine::Event<>& OnChallengeCompleted() = 0;
  virtual engine::Event<>& OnLocalPause() = 0;
  virtual engine::Event<>& OnLocalResume() = 0;

  void GameStarted() override = 0;
  void RestartGame() override = 0;
  void ExitGame() override = 0;
  void PlayerDeath() override = 0;
  void ChallengeCompleted() override = 0;

  void LocalPause() override {
    if (ModularGameManager* manager = ManagerOrError()) manager->PauseManager().PauseGame();
  }
  void LocalResume() override {
    if (ModularGameManager* manager = ManagerOrError()) manager->PauseManager().ResumeGame();
  }

  void SetupUIEvents(NewUIManager::IGameModeUI* getGmUIManager) override {
    if (getGmUIManager == nullptr) {
      engine::LogError("GameModeUIManager não referenciado");
      return;
    }
    // Wiring again must not call the UI twice per event.
    RemoveListeners();
    gmUIManager = InterfaceRef<NewUIManager::IGameModeUI>::FromInterface(getGmUIManager);
    NewUIManager::IGameModeUI* ui = getGmUIManager;
    engine::Object* owner = gmUIManager.object();
    lifecycleTokens_ = {
        Listen(OnSceneLoaded(), owner, [ui] { ui->OnSceneLoadedUI(); }),
        Listen(OnGameStarted(), owner, [ui] { ui->OnGameStartedUI(); }),
        Listen(OnRestartGame(), owner, [ui] { ui->OnRestartGameUI(); }),
        Listen(OnPlayerDeath(), owner, [ui] { ui->OnPlayerDeathUI(); }),
        Listen(OnChallengeCompleted(), owner, [ui] { ui->OnChallengeCompletedUI(); }),
        Listen(OnExitGame(), owner, [ui] { ui->OnExitGameUI(); }),
        Listen(OnLocalPause(), owner, [ui] { ui->OnLocalPauseUI(); }),
        Listen(OnLocalResume(), owner, [ui] { ui->OnLocalResumeUI(); }),
    };
    engine::Log("<color=cyan>GameModeUIManager configurado com sucesso!</color>", this);
  }

  // Removes the eight lifecycle listeners, in the order they were added.
  virtual void RemoveListeners() {
    if (lifecycleTokens_.empty()) return;
    engine::Event<>* events[] = {&OnSceneLoaded(),        &OnGameStarted(), &OnRestartGame(), &OnPlayerDeath(),
                                 &OnChallengeCompleted(), &OnExitGame(),    &OnLocalPause(),  &OnLocalResume()};
    for (size_t i = 0; i < lifecycleTokens_.size(); ++i) events[i]->RemoveListener(lifecycleTokens_[i]);
    lifecycleTokens_.clear();
  }

  void OnDestroy() override { RemoveListeners(); }

  static void Reflect(engine::TypeBuilder<BaseSingleSceneGameMode>& t) {
    t.template Base<engine::Behaviour>();
    t.Field("playerPrefab", &BaseSingleSceneGameMode::playerPrefab);
    t.Field("posPlayerAwake", &BaseSingleSceneGameMode::posPlayerAwake);
  }

 protected:
  // Adds `call` to `event`; with an owner (a UI manager that is a scene object) the listener is
  // skipped once the owner is destroyed.
  template <class... Args>
  static engine::ListenerToken Listen(engine::Event<Args...>& event, engine::Object* owner,
                                      std::type_identity_t<std::function<void(Args...)>> call) {
    if (owner != nullptr) return event.AddListener(*owner, std::move(call));
    return event.AddListener(std::move(call));
  }

  ModularGameManager* ManagerOrError() const {
    ModularGameManager* manager = gameManager.get();
    if (manager == nullptr) engine::LogError("ModularGameManager não referenciado");
    return manager;
  }

  engine::Ref<ModularGameManager> gameManager;
  engine::Ref<TPlayerRef> playerInstance;
  InterfaceRef<NewUIManager::IGameModeUI> gmUIManager;

 private:
  std::vector<engine::ListenerToken> lifecycleTokens_;
};

}  // namespace GameManager
