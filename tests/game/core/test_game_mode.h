/*
 * Lets a test drive a game mode by hand and read the outcome from notes. TestMode owns the events
 * its accessors hand out, so listeners attached through the interface receive what RaiseLifecycle
 * or a direct Invoke sends. The UI classes turn each callback into a note that starts with their
 * object's name, which keeps several instances apart and shows the order of delivery. On
 * destruction the mode notes how many listeners remain on its events.
 */
#pragma once
// A multi-scene game mode and UI managers built on the core's bases, as the ten-levels mode and
// its UI manager are, recording what reaches them.
#include <string>

#include "core/game_modes/base_multi_scene_game_mode.h"
#include "core/game_modes/i_game_mode_ui.h"
#include "engine/core/type_registry.h"
#include "game_core_fixture.h"
#include "player/base_player_ref.h"
#include "score_records.h"

namespace gamecore_test {

class TestPlayerRef : public BasePlayerRef {
 public:
  void GetComponents() override {}
  static void Reflect(engine::TypeBuilder<TestPlayerRef>& t) { t.Base<BasePlayerRef>(); }
};

class TestMode : public GameManager::BaseMultiSceneGameMode<RunScore, RunStats> {
  using Base = GameManager::BaseMultiSceneGameMode<RunScore, RunStats>;

 public:
  void AwakeInitialize(GameManager::ModularGameManager* manager) override {
    NoteAndLog("TestMode.AwakeInitialize");
    // Read before the base runs, so it holds the platform the manager reports on entry. The
    // manager is dereferenced here and must not be null.
    platformAtAwakeInitialize = manager->CurrentPlatform();
    Base::AwakeInitialize(manager);
  }
  // Starts as Pc, so reading Pc later does not by itself prove that AwakeInitialize ran.
  GameManager::EPlatform platformAtAwakeInitialize = GameManager::EPlatform::Pc;
  void PlayButtonFirstSceneGameMode() override { Note("TestMode.PlayButtonFirstSceneGameMode"); }
  void SceneLoaded() override {}
  void GameStarted() override {}
  void RestartGame() override {}
  void ExitGame() override {}
  void PlayerDeath() override {}
  void ChallengeCompleted() override {}
  void LoadNextLevel() override {}
  void LoadPreviousLevel() override {}
  void LevelCompleted() override {}
  bool HasNextLevel() override { return false; }
  bool HasPreviousLevel() override { return false; }

  // This and the accessors below return the member itself, so a listener added through one stays
  // attached across calls.
  engine::Event<>& OnSceneLoaded() override { return sceneLoaded; }
  engine::Event<>& OnGameStarted() override { return gameStarted; }
  engine::Event<>& OnRestartGame() override { return restartGame; }
  engine::Event<>& OnExitGame() override { return exitGame; }
  engine::Event<>& OnPlayerDeath() override { return playerDeath; }
  engine::Event<>& OnChallengeCompleted() override { return challengeCompleted; }
  engine::Event<>& OnLocalPause() override { return localPause; }
  engine::Event<>& OnLocalResume() override { return localResume; }
  engine::Event<int>& OnLevelChanged() override { return levelChanged; }
  engine::Event<const RunScore&, bool>& OnLevelCompleted() override { return levelCompleted; }

  // Notes how many run-time listeners are left once the base's destroy hook has run.
  void OnDestroy() override {
    // Has to come first: counting earlier would include listeners that the base removes in its own
    // hook.
    Base::OnDestroy();
    size_t left = levelChanged.listenerCount() + levelCompleted.listenerCount();
    // The two events with arguments have other types and cannot join this list, hence the separate
    // sum above. With nothing attached the note ends in 0.
    for (engine::Event<>* e : {&sceneLoaded, &gameStarted, &restartGame, &playerDeath, &challengeCompleted, &exitGame,
                               &localPause, &localResume}) {
      left += e->listenerCount();
    }
    Note("TestMode.OnDestroy listeners left " + std::to_string(left));
  }

  // Raises every lifecycle event once, in wiring order.
  void RaiseLifecycle() {
    // levelChanged and levelCompleted carry arguments and are not raised here; a test invokes them
    // itself.
    for (engine::Event<>* e : {&sceneLoaded, &gameStarted, &restartGame, &playerDeath, &challengeCompleted, &exitGame,
                               &localPause, &localResume}) {
      e->Invoke();
    }
  }

  static void Reflect(engine::TypeBuilder<TestMode>& t) { t.Base<Base>(); }

  engine::Event<> sceneLoaded, gameStarted, restartGame, exitGame, playerDeath, challengeCompleted, localPause,
      localResume;
  engine::Event<int> levelChanged;
  // The record travels by reference, so a listener that needs it after the call must copy it.
  engine::Event<const RunScore&, bool> levelCompleted;
};

// A mode that is a component but no IGameMode, for the registry's refusal.
class NotAMode : public engine::Behaviour {};

// The virtual base lets a derived class that also reaches IGameModeUI virtually through another
// interface share one subobject, so these overrides serve both paths.
class SingleUI : public engine::Behaviour, public virtual NewUIManager::IGameModeUI {
 public:
  NewUIManager::BaseUIScreen* GetStartScreenUI() override { return nullptr; }
  void OnSceneLoadedUI() override { Note(name() + ".OnSceneLoadedUI"); }
  void OnGameStartedUI() override { Note(name() + ".OnGameStartedUI"); }
  void OnRestartGameUI() override { Note(name() + ".OnRestartGameUI"); }
  void OnPlayerDeathUI() override { Note(name() + ".OnPlayerDeathUI"); }
  void OnChallengeCompletedUI() override { Note(name() + ".OnChallengeCompletedUI"); }
  void OnExitGameUI() override { Note(name() + ".OnExitGameUI"); }
  void OnLocalPauseUI() override { Note(name() + ".OnLocalPauseUI"); }
  void OnLocalResumeUI() override { Note(name() + ".OnLocalResumeUI"); }
};

class MultiUI : public SingleUI, public NewUIManager::IMultiSceneGameModeUI {
 public:
  void OnLevelChangedUI(int level) override { Note(name() + ".OnLevelChangedUI " + std::to_string(level)); }
  void OnLevelCompletedUI(const GameManager::Score::IScoreData& scoreData, bool newRecord) override {
    // For an object named Hud and a beaten record the note reads "Hud.OnLevelCompletedUI new".
    Note(name() + ".OnLevelCompletedUI " + (newRecord ? "new" : "old"));
    // Keeps the address, not a copy. It can show which record arrived, but may be read only while
    // that record lives.
    lastRecord = &scoreData;
  }
  // Null until the first completed level is reported.
  const GameManager::Score::IScoreData* lastRecord = nullptr;
};

}  // namespace gamecore_test
