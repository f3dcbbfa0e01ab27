/*
 * Measures a run through two flags: isCollecting opens it and isPaused suspends it. Update adds
 * the distance between the player's position and lastPosition, which serves as the baseline and is
 * set anew whenever collecting starts, resumes or is reset. Start looks up the current ten-levels
 * mode once, and OnPlayerFinishLine uses that reference later.
 */
#include "legacy/score/level_stats_manager_old.h"

#include "core/manager/modular_game_manager.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "player/root/player_ref_ten_levels.h"
#include "tenlevels/mode/ten_levels_game_mode.h"

namespace OldGameManager {

// Falling back to lastPosition makes the step length 0 while there is no player, so the total
// stays as it is.
engine::Vector3 LevelStatsManagerOld::PlayerPosition() const {
  const PlayerRefTenLevels* root = player.get();
  return root != nullptr ? root->transform().position() : lastPosition;
}

void LevelStatsManagerOld::Start() {
  GameManager::ModularGameManager* manager = GameManager::ModularGameManager::instance.get();
  if (manager == nullptr) {
    engine::LogError("[LevelStatsManager] ModularGameManager não encontrado na cena!", this);
    return;
  }
  // In other modes tenLevelsMode keeps its initial value, as the lookup is made for ten levels
  // only.
  if (manager->GetGameModeEnum() == GameManager::EGameMode::TenLevels) {
    tenLevelsMode = manager->GetGameModeByType<GameManager::TenLevelsManager::TenLevelsGameMode>();
    if (!tenLevelsMode) engine::LogError("TenLevelsGameMode é Nulo", this);
  }
  lastPosition = PlayerPosition();
}

void LevelStatsManagerOld::Update() {
  if (!isCollecting || isPaused) return;
  const engine::Vector3 position = PlayerPosition();
  // Height counts too: a step from (0, 0, 0) to (3, 0, 4) adds 5, and a jump adds its rise and
  // fall.
  playerStatsData.metersTraveled += engine::Vector3::Distance(position, lastPosition);
  lastPosition = position;
}

// Starting again discards the previous run's numbers, so they must be read before this call.
void LevelStatsManagerOld::StartStatsCollection() {
  playerStatsData.Reset();
  lastPosition = PlayerPosition();
  isCollecting = true;
  isPaused = false;
  engine::Log("[LevelStatsManager] Coleta de stats iniciada.", this);
}

// The statistics stay, so GetCurrentStats still returns the finished run.
void LevelStatsManagerOld::StopStatsCollection() {
  isCollecting = false;
  isPaused = false;
  engine::Log("[LevelStatsManager] Coleta de stats parada.", this);
}

void LevelStatsManagerOld::PauseStatsCollection() {
  if (!isCollecting) return;
  isPaused = true;
  engine::Log("[LevelStatsManager] Coleta de stats pausada.", this);
}

void LevelStatsManagerOld::ResumeStatsCollection() {
  if (!isCollecting) return;
  isPaused = false;
  // Movement during the pause must not count. Paused at x = 10 and resumed at x = 50, a next frame
  // at x = 51 adds 1; with the old baseline it would add 41.
  lastPosition = PlayerPosition();
  engine::Log("[LevelStatsManager] Coleta de stats resumida.", this);
}

// The flags are left alone: a running collection goes on from zero.
void LevelStatsManagerOld::ResetStats() {
  playerStatsData.Reset();
  lastPosition = PlayerPosition();
  engine::Log("[LevelStatsManager] Stats resetadas.", this);
}

void LevelStatsManagerOld::AddJump() {
  if (isCollecting && !isPaused) ++playerStatsData.numberOfJumps;
}

void LevelStatsManagerOld::OnPlayerFinishLine() {
  // The reference is checked on each call, so the finish line does nothing without a ten-levels
  // mode.
  if (GameManager::TenLevelsManager::TenLevelsGameMode* mode = tenLevelsMode.get()) mode->LevelCompleted();
}

// tenLevelsMode is not listed because Start finds it at run time.
void LevelStatsManagerOld::Reflect(engine::TypeBuilder<LevelStatsManagerOld>& t) {
  t.Base<engine::Behaviour>();
  t.Field("stopThreshold", &LevelStatsManagerOld::stopThreshold);
  t.Field("isCollecting", &LevelStatsManagerOld::isCollecting);
  t.Field("isPaused", &LevelStatsManagerOld::isPaused);
  t.Field("playerStatsData", &LevelStatsManagerOld::playerStatsData);
  t.Field("player", &LevelStatsManagerOld::player);
  t.Field("lastPosition", &LevelStatsManagerOld::lastPosition);
  t.Operation("StartStatsCollection", &LevelStatsManagerOld::StartStatsCollection);
  t.Operation("StopStatsCollection", &LevelStatsManagerOld::StopStatsCollection);
  t.Operation("PauseStatsCollection", &LevelStatsManagerOld::PauseStatsCollection);
  t.Operation("ResumeStatsCollection", &LevelStatsManagerOld::ResumeStatsCollection);
  t.Operation("ResetStats", &LevelStatsManagerOld::ResetStats);
  t.Operation("AddJump", &LevelStatsManagerOld::AddJump);
  t.Operation("OnPlayerFinishLine", &LevelStatsManagerOld::OnPlayerFinishLine);
}

}  // namespace OldGameManager
