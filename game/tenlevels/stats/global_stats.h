#pragma once
// Cumulative statistics of one level at one difficulty over all plays: jumps, falls and metres
// driven while the chair touched the ground.
#include "core/score/i_stats_data.h"
#include "engine/core/event.h"
#include "engine/core/type_builder_fwd.h"

namespace GameManager::TenLevelsManager {

class GlobalStats : public GameManager::Score::IStatsData<GlobalStats> {
 public:
  int jumps = 0;
  int falls = 0;
  float metersTraveled = 0.0f;
  // Raised after each counted change with a copy of the totals. Not part of the saved data.
  engine::Event<GlobalStats> OnValueChanged;

  GlobalStats() = default;
  ~GlobalStats() override = default;
  // Copies carry the values and none of the listeners.
  GlobalStats(const GlobalStats& other)
      : IStatsData(other), jumps(other.jumps), falls(other.falls), metersTraveled(other.metersTraveled) {}
  GlobalStats& operator=(const GlobalStats& other) {
    CopyFrom(other);
    return *this;
  }

  int Jumps() const { return jumps; }
  int Falls() const { return falls; }
  float MetersTraveled() const { return metersTraveled; }

  void AddJump();
  void AddFall();
  void SetMetersTraveled(float getMetersTraveled);
  // Adds the other's three values; raises nothing.
  void AddFrom(const GlobalStats& other);
  // Copies the other's three values; raises nothing.
  void CopyFrom(const GlobalStats& other) override;
  GlobalStats Clone() const override { return GlobalStats(*this); }
  // Zeroes the values and removes every listener; raises nothing.
  void Reset() override;

  static void Reflect(engine::TypeBuilder<GlobalStats>& t);
};

}  // namespace GameManager::TenLevelsManager
