/*
 * Turns the events of a ten-levels run into screens, music and sounds. Each handler reaches the
 * audio manager and the screen manager through null-checked helpers, so a missing one drops its
 * share of the work and the rest goes on. The handlers share one piece of state, the handle of the
 * delayed result: OnLevelCompletedUI sets it, ShowResultLater empties it when done, and
 * CancelPendingResult stops the routine early. Ambience starts at scene load and music only when
 * the game starts.
 */
#include "ui/tenlevels/ten_levels_ui_manager.h"

#include <string>

#include "audio/audio_manager.h"
#include "audio/my_audio_source.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/scene/scene_manager.h"
#include "ui/core/base_ui_screen.h"
#include "ui/core/ui_manager_new.h"

namespace NewUIManager {

namespace {
void LogHandler(const std::string& name) {
  engine::Log("<color=green>[TenLevelsUIManager]</color> <color=white>" + name + "</color>");
}
}  // namespace

// The manager hands out its channel by reference, so the pointer refers to the manager's own
// source; it is fetched at each use and not stored.
GlobalAudio::MyAudioSource* TenLevelsUIManager::Ambience() const {
  GlobalAudio::AudioManager* audio = audioManager.get();
  return audio != nullptr ? &audio->Ambience() : nullptr;
}

GlobalAudio::MyAudioSource* TenLevelsUIManager::Music() const {
  GlobalAudio::AudioManager* audio = audioManager.get();
  return audio != nullptr ? &audio->Music() : nullptr;
}

GlobalAudio::MyAudioSource* TenLevelsUIManager::UISounds() const {
  GlobalAudio::AudioManager* audio = audioManager.get();
  return audio != nullptr ? &audio->UI() : nullptr;
}

void TenLevelsUIManager::StopAmbienceAndMusic() {
  if (GlobalAudio::MyAudioSource* ambience = Ambience()) ambience->StopMusic(true);
  if (GlobalAudio::MyAudioSource* music = Music()) music->StopMusic(true);
}

// An unset screen reference is passed on to the manager as null; only the manager itself is
// checked here.
void TenLevelsUIManager::ShowScreen(const engine::Ref<BaseUIScreen>& screen) {
  if (UIManagerNew* manager = uiManager.get()) manager->ShowScreen(screen.get());
}

BaseUIScreen* TenLevelsUIManager::GetStartScreenUI() { return difficultyAndStatsUI.get(); }

void TenLevelsUIManager::AwakeInitializeUI(UIManagerNew* getUIManager) {
  BaseMultiSceneGameModeUIManager::AwakeInitializeUI(getUIManager);
  // The token doubles as the "already subscribed" mark: a second call runs the base's wiring again
  // but adds no second listener.
  if (sceneLoadedToken_) return;
  sceneLoadedToken_ = engine::SceneManager::sceneLoaded().AddListener(
      *this, [this](engine::Scene&, engine::LoadSceneMode) { CancelPendingResult(); });
}

void TenLevelsUIManager::OnDestroy() {
  if (sceneLoadedToken_) engine::SceneManager::sceneLoaded().RemoveListener(sceneLoadedToken_);
  // Clearing the token after the removal means a later AwakeInitializeUI would subscribe again.
  sceneLoadedToken_ = {};
}

void TenLevelsUIManager::CancelPendingResult() {
  // With nothing pending this does nothing, so handlers may call it freely.
  if (!levelCompletedCoroutine) return;
  StopRoutine(levelCompletedCoroutine);
  // The handle is emptied after the stop, as the stop needs it. Left set, it would keep
  // ResultPending true and make OnLevelCompletedUI turn away the next finish.
  levelCompletedCoroutine = {};
}

void TenLevelsUIManager::OnSceneLoadedUI() {
  CancelPendingResult();
  if (UIManagerNew* manager = uiManager.get()) {
    // Hiding has to come before ShowScreen below, or the heads-up screen would be hidden along
    // with the others.
    manager->HideAll();
    // The level is driven with the gameplay map (the heads-up screen asks for it too).
    manager->SetInputState(EInputState::InputGameplay);
  }
  ShowScreen(gameplayUI);
  // The level opens with ambience alone; OnGameStartedUI brings the music in.
  if (GlobalAudio::MyAudioSource* music = Music()) music->StopMusic(true);
  if (GlobalAudio::MyAudioSource* ambience = Ambience()) ambience->PlayMusic(&ambienceSound, true, false);
  LogHandler("OnSceneLoadedUI()");
}

void TenLevelsUIManager::OnGameStartedUI() {
  if (GlobalAudio::MyAudioSource* music = Music()) music->PlayMusic(&gameplayMusic, true, false);
  LogHandler("OnStartGameUI()");
}

// Shows no screen itself: the heads-up screen comes back through OnSceneLoadedUI or
// OnLocalResumeUI.
void TenLevelsUIManager::OnRestartGameUI() {
  CancelPendingResult();
  StopAmbienceAndMusic();
  LogHandler("OnRestartGameUI()");
}

void TenLevelsUIManager::OnPlayerDeathUI() {
  if (GlobalAudio::MyAudioSource* ui = UISounds()) ui->PlayAudioClipElement(&failedSFX, false);
  StopAmbienceAndMusic();
  ShowScreen(playerDeathUI);
  LogHandler("OnPlayerDeathUI()");
}

void TenLevelsUIManager::OnChallengeCompletedUI() { LogHandler("OnChallengeCompletedUI()"); }

void TenLevelsUIManager::OnExitGameUI() {
  LogHandler("OnExitGameUIUI()");
  CancelPendingResult();
  StopAmbienceAndMusic();
  if (UIManagerNew* manager = uiManager.get()) {
    // ShowMainMenu hides every screen too, but does nothing at all without a main menu: the
    // level's screens must not stay up over the menu scene.
    manager->HideAll();
    manager->ShowMainMenu();
  }
}

void TenLevelsUIManager::OnLocalPauseUI() {
  // Both channels are paused and not stopped, so that OnLocalResumeUI can lift the pause without
  // starting the clips again.
  if (GlobalAudio::MyAudioSource* ambience = Ambience()) ambience->SetMusicPaused(true);
  if (GlobalAudio::MyAudioSource* music = Music()) music->SetMusicPaused(true);
  ShowScreen(pauseUI);
  LogHandler("OnLocalPauseUI()");
}

void TenLevelsUIManager::OnLocalResumeUI() {
  if (GlobalAudio::MyAudioSource* ambience = Ambience()) ambience->SetMusicPaused(false);
  if (GlobalAudio::MyAudioSource* music = Music()) music->SetMusicPaused(false);
  ShowScreen(gameplayUI);
  LogHandler("OnLocalResumeUI()");
}

void TenLevelsUIManager::OnLevelChangedUI(int level) {
  LogHandler(engine::Format("OnLevelChangedUI() = Level: {0}", level));
}

void TenLevelsUIManager::OnLevelCompletedUI(const GameManager::Score::IScoreData& /*scoreData*/, bool newRecord) {
  // The first finish wins: a second one while the result waits neither restarts the delay nor
  // changes which sound will play.
  if (levelCompletedCoroutine) {
    engine::LogWarning("[TenLevelsUIManager] levelCompletedCoroutine já está iniciada");
    return;
  }
  levelCompletedCoroutine = StartRoutine(ShowResultLater(newRecord));
}

// `newRecord` is taken by value, so the coroutine keeps its own copy across the wait, after
// OnLevelCompletedUI has returned.
engine::Routine TenLevelsUIManager::ShowResultLater(bool newRecord) {
  // A finish at 12.0 seconds of game time shows its result at about 13.0. If CancelPendingResult
  // stops the routine during this wait, nothing below runs, neither sound nor screen.
  co_await engine::WaitSeconds{kResultDelaySeconds};
  if (GlobalAudio::MyAudioSource* ui = UISounds()) ui->PlayAudioClipElement(newRecord ? &newRecordSFX : &defaultScoreSFX, false);
  StopAmbienceAndMusic();
  ShowScreen(levelsResultUI);
  // The routine empties its own handle once the result is up, which makes ResultPending false and
  // lets the next finish past the guard.
  levelCompletedCoroutine = {};
  LogHandler("OnLevelCompletedUI()");
}

void TenLevelsUIManager::Reflect(engine::TypeBuilder<TenLevelsUIManager>& t) {
  t.Base<BaseMultiSceneGameModeUIManager>();
  t.Field("difficultyAndStatsUI", &TenLevelsUIManager::difficultyAndStatsUI);
  t.Field("gameplayUI", &TenLevelsUIManager::gameplayUI);
  t.Field("pauseUI", &TenLevelsUIManager::pauseUI);
  t.Field("playerDeathUI", &TenLevelsUIManager::playerDeathUI);
  t.Field("levelsResultUI", &TenLevelsUIManager::levelsResultUI);
  t.Field("ambienceSound", &TenLevelsUIManager::ambienceSound);
  t.Field("gameplayMusic", &TenLevelsUIManager::gameplayMusic);
  t.Field("failedSFX", &TenLevelsUIManager::failedSFX);
  t.Field("defaultScoreSFX", &TenLevelsUIManager::defaultScoreSFX);
  t.Field("newRecordSFX", &TenLevelsUIManager::newRecordSFX);
}

}  // namespace NewUIManager
