/*
 * Runs the stopwatch of an attempt and feeds the current level's totals. ResetAndInitialize has to
 * come first, since it finds the player and the totals and attaches the jump and fall listeners.
 * Start, pause, resume and stop then switch the timer and the distance counting together, and
 * Update measures movement from lastPlayerPosition while counting is on.
 */
#include "tenlevels/stats/stats_collector.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "player/root/player_ref_ten_levels.h"
#include "tenlevels/mode/ten_levels_game_mode.h"

namespace GameManager::TenLevelsManager {

// Only the stored statistics are taken over; with copied tokens, two collectors would claim the
// same listeners.
StatsCollector::StatsCollector(const StatsCollector& other)
    : IStatsCollector(other), onCollecting(false), timer(), stats(other.stats) {}

StatsCollector& StatsCollector::operator=(const StatsCollector& other) {
  if (this != &other) stats = other.stats;
  return *this;
}

void StatsCollector::DetachCounters() {
  // The event is looked up again because the chair may be gone by now. Clearing the handles
  // afterwards makes a repeated call harmless.
  if (engine::Event<>* jump = jumpEvent_.get()) jump->RemoveListener(jumpToken_);
  jumpEvent_ = {};
  jumpToken_ = {};
  if (deathEvent_ != nullptr) deathEvent_->RemoveListener(fallToken_);
  deathEvent_ = nullptr;
  fallToken_ = {};
}

void StatsCollector::ResetAndInitialize(TenLevelsGameMode& gameMode) {
  // Must precede the lookup of the totals, because it sets currentGlobalStats to null.
  ResetStats();
  player = gameMode.PlayerRefTenLevels();
  LevelSetup* level = gameMode.CurrentLevel();
  currentGlobalStats = level != nullptr ? level->GetGlobalStats(gameMode.currentDifficulty) : nullptr;

  // Only the level being played counts: the counters of the level fed before go first.
  DetachCounters();
  // The listeners capture this pointer by value, so they keep feeding these totals even after
  // ResetStats clears the member. Only DetachCounters ends that, and the totals must live until
  // then.
  GlobalStats* totals = currentGlobalStats;
  if (totals != nullptr) {
    if (PlayerRefTenLevels* root = player.get()) {
      jumpEvent_ = PlayerLink::JumpEvent(*root);
      if (engine::Event<>* jump = jumpEvent_.get()) {
        jumpToken_ = jump->AddListener(gameMode, [totals] { totals->AddJump(); });
      }
    }
    deathEvent_ = &gameMode.OnPlayerDeath();
    fallToken_ = deathEvent_->AddListener([totals] { totals->AddFall(); });
  }
  engine::Log("INICIALIZADO");
}

Stats StatsCollector::GetCurrentStats() {
  // The time is fetched from the timer on request; between calls the stored value can lag behind.
  stats.SetTimeCompleted(timer.GetCurrentTimeFloat());
  return stats.Clone();
}

void StatsCollector::StartStatsCollection() {
  timer.StartTimer();
  // Without this the first Update would count the way from an old reference point.
  if (PlayerRefTenLevels* root = player.get()) lastPlayerPosition = root->transform().position();
  onCollecting = true;
}

void StatsCollector::StopStatsCollection() {
  timer.StopTimer();
  onCollecting = false;
}

void StatsCollector::PauseStatsCollection() {
  timer.PauseTimer();
  // Movement too small to have been counted is dropped here, and counting continues from this
  // spot.
  if (PlayerRefTenLevels* root = player.get()) lastPlayerPosition = root->transform().position();
  onCollecting = false;
}

void StatsCollector::ResumeStatsCollection() {
  timer.ResumeTimer();
  onCollecting = true;
}

void StatsCollector::ResetStats() {
  timer.ResetTimer();
  stats.SetTimeCompleted(0.0f);
  currentGlobalStats = nullptr;
  onCollecting = false;
  engine::Log("[StatsCollector] - ResetStats()");
}

void StatsCollector::Update() {
  if (!onCollecting || currentGlobalStats == nullptr) return;
  PlayerRefTenLevels* root = player.get();
  if (root == nullptr) return;
  CountDistance(root->transform().position(), PlayerLink::IsGrounded(*root));
}

void StatsCollector::CountDistance(engine::Vector3 position, bool grounded) {
  if (currentGlobalStats == nullptr) return;
  const float d = engine::Vector3::Distance(position, lastPlayerPosition);
  // The reference point stays put for small steps: at 0.0004 m a frame, the third frame reaches
  // 0.0012 m and is counted whole.
  if (d <= kMinCountedStep) return;
  if (grounded) currentGlobalStats->SetMetersTraveled(currentGlobalStats->metersTraveled + d);
  lastPlayerPosition = position;
}

void StatsCollector::Reflect(engine::TypeBuilder<StatsCollector>& t) { (void)t; }

}  // namespace GameManager::TenLevelsManager
