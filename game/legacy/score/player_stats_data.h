#pragma once
// One legacy run's statistics: its completion time (the only input of the grading), the time
// spent stopped, the distance driven and the jumps made.
#include <string>

#include "core/score/i_stats_data.h"
#include "engine/core/type_builder_fwd.h"

namespace OldGameManager {

class PlayerStatsData : public GameManager::Score::IStatsData<PlayerStatsData> {
 public:
  float timeCompleted = 0.0f;   // seconds
  float timeStopped = 0.0f;     // seconds
  float metersTraveled = 0.0f;  // metres
  int numberOfJumps = 0;

  PlayerStatsData() = default;
  PlayerStatsData(const PlayerStatsData&) = default;
  PlayerStatsData& operator=(const PlayerStatsData&) = default;
  ~PlayerStatsData() override = default;

  void Reset() override;
  void CopyFrom(const PlayerStatsData& other) override;
  PlayerStatsData Clone() const override { return *this; }
  // "mm:ss.hh" of the completion time, rounded to hundredths before it is split (59.996 s reads
  // "01:00.00").
  std::string GetTimeString() const;

  static void Reflect(engine::TypeBuilder<PlayerStatsData>& t);
};

}  // namespace OldGameManager
