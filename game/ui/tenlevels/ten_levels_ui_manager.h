#pragma once
// TenLevelsUIManager: the ten-levels mode's UI manager. It answers the mode's events with the
// in-game screens, music and sounds: the heads-up screen at each level load, pause and back, the
// death screen, and the result one second of game time after a finish (the result screen fills
// its texts at the finish itself). The lobby is the mode's start screen.
//
// Only one result is ever pending, and a restart, the way out to the menu and every scene load
// cancel it: a result never shows over the scene that follows.
#include "audio/audio_clip_element.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/type_builder_fwd.h"
#include "ui/core/base_multi_scene_game_mode_ui_manager.h"
#include "ui/tenlevels/ten_levels_lobby_ui_screen.h"

namespace GlobalAudio {
struct MyAudioSource;
}

namespace NewUIManager {

class TenLevelsUIManager final : public BaseMultiSceneGameModeUIManager {
 public:
  // Game time between a finish and its result screen, in seconds.
  static constexpr float kResultDelaySeconds = 1.0f;

  // --- authoring data
  // The lobby: the mode's start screen.
  engine::Ref<TenLevelsLobbyUIScreen> difficultyAndStatsUI;
  engine::Ref<BaseUIScreen> gameplayUI;
  engine::Ref<BaseUIScreen> pauseUI;
  engine::Ref<BaseUIScreen> playerDeathUI;
  engine::Ref<BaseUIScreen> levelsResultUI;
  GlobalAudio::AudioClipElement ambienceSound;
  GlobalAudio::AudioClipElement gameplayMusic;
  GlobalAudio::AudioClipElement failedSFX;
  GlobalAudio::AudioClipElement defaultScoreSFX;
  GlobalAudio::AudioClipElement newRecordSFX;

  // Whether a finish's result is waiting to be shown.
  bool ResultPending() const { return static_cast<bool>(levelCompletedCoroutine); }

  BaseUIScreen* GetStartScreenUI() override;
  // The base's wiring, and every scene load from then on cancels a pending result.
  void AwakeInitializeUI(UIManagerNew* getUIManager) override;
  void OnDestroy() override;
  void OnSceneLoadedUI() override;
  void OnGameStartedUI() override;
  void OnRestartGameUI() override;
  void OnPlayerDeathUI() override;
  void OnChallengeCompletedUI() override;
  void OnExitGameUI() override;
  void OnLocalPauseUI() override;
  void OnLocalResumeUI() override;
  void OnLevelChangedUI(int level) override;
  // Shows the result screen a second later, with the new-record or the default sound.
  void OnLevelCompletedUI(const GameManager::Score::IScoreData& scoreData, bool newRecord) override;

  static void Reflect(engine::TypeBuilder<TenLevelsUIManager>& t);

 private:
  engine::Routine ShowResultLater(bool newRecord);
  void CancelPendingResult();
  void ShowScreen(const engine::Ref<BaseUIScreen>& screen);
  // The audio manager's channel, or null without an audio manager (a silent game).
  GlobalAudio::MyAudioSource* Ambience() const;
  GlobalAudio::MyAudioSource* Music() const;
  GlobalAudio::MyAudioSource* UISounds() const;
  void StopAmbienceAndMusic();

  // The pending result's routine; empty while none waits.
  engine::RoutineHandle levelCompletedCoroutine;
  engine::ListenerToken sceneLoadedToken_;
};

}  // namespace NewUIManager
