#pragma once
// One run's result: its time in seconds of game time, paused spans left out.
#include <string>

#include "core/score/i_stats_data.h"
#include "engine/core/type_builder_fwd.h"

namespace GameManager::TenLevelsManager {

class Stats : public GameManager::Score::IStatsData<Stats> {
 public:
  float timeCompleted = 0.0f;

  Stats() = default;
  Stats(const Stats&) = default;
  Stats& operator=(const Stats&) = default;
  ~Stats() override = default;

  void Reset() override { timeCompleted = 0.0f; }
  void CopyFrom(const Stats& other) override { timeCompleted = other.timeCompleted; }
  Stats Clone() const override { return *this; }

  void SetTimeCompleted(float newTime) { timeCompleted = newTime; }
  // The time in seconds, unchanged (not truncated).
  float GetTimeInt() const { return timeCompleted; }
  // "mm:ss.hh", minutes not wrapped. The time is rounded to hundredths before it is split, so
  // 59.996 s reads "01:00.00" (never "00:60.00").
  std::string GetTimeString() const;

  static void Reflect(engine::TypeBuilder<Stats>& t);
};

// The "mm:ss.hh" text of a time in seconds, rounded to hundredths first; negative and
// non-finite times read as 0.
std::string FormatRecordTime(float seconds);

}  // namespace GameManager::TenLevelsManager
