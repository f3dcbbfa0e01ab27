#pragma once
// One level attempt's statistics: the level stopwatch and, while collecting, the metres the
// grounded wheelchair drives, counted into the current level's totals. It also feeds the current
// level's jump and fall counters, and only the current level's.
#include <string>

#include "core/score/i_stats_collector.h"
#include "core/utils/timer_setup.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/vector3.h"
#include "tenlevels/mode/player_link.h"
#include "tenlevels/stats/global_stats.h"
#include "tenlevels/stats/stats.h"

class PlayerRefTenLevels;

namespace GameManager::TenLevelsManager {

class TenLevelsGameMode;

class StatsCollector : public GameManager::Score::IStatsCollector<Stats> {
 public:
  // Movements up to this many metres per frame are not counted yet: they add up until the
  // chair is this far from where distance was last counted.
  static constexpr float kMinCountedStep = 0.001f;

  StatsCollector() = default;
  // Listener wiring belongs to one collector; a copy starts unwired.
  StatsCollector(const StatsCollector& other);
  StatsCollector& operator=(const StatsCollector& other);
  // The counters need no detaching here: the death event belongs to the mode that owns this
  // collector, and the jump event dies with its chair.
  ~StatsCollector() override = default;

  bool OnCollecting() const { return onCollecting; }
  GameManager::TimerSetup& Timer() { return timer; }
  GlobalStats* CurrentGlobalStats() const { return currentGlobalStats; }

  // At every level load, after the player has spawned: reset, take the mode's player and the
  // current level's totals, and move the jump and fall counters to those totals.
  void ResetAndInitialize(TenLevelsGameMode& gameMode);

  Stats GetCurrentStats() override;
  void StartStatsCollection() override;
  void StopStatsCollection() override;
  void PauseStatsCollection() override;
  void ResumeStatsCollection() override;
  void ResetStats() override;
  std::string GetCurrentTimeString() const { return timer.GetCurrentTimeString(); }

  // Once per frame (the mode's update): distance driven on the ground.
  void Update();
  // The distance step for a player at `position`: movements beyond kMinCountedStep are counted
  // when grounded and always move the reference point, so distance covered in the air is lost.
  void CountDistance(engine::Vector3 position, bool grounded);

  // The collector's settings; its state is rebuilt at every level load.
  static void Reflect(engine::TypeBuilder<StatsCollector>& t);

 private:
  void DetachCounters();

  bool onCollecting = false;
  GameManager::TimerSetup timer;
  Stats stats;
  engine::Ref<PlayerRefTenLevels> player;
  GlobalStats* currentGlobalStats = nullptr;
  engine::Vector3 lastPlayerPosition;

  // The counters this collector attached, so the next level load can take them back.
  PlayerLink::PartEvent jumpEvent_;
  engine::ListenerToken jumpToken_;
  engine::Event<>* deathEvent_ = nullptr;
  engine::ListenerToken fallToken_;
};

}  // namespace GameManager::TenLevelsManager
