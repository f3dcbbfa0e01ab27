#include "tenlevels/stats/global_stats.h"

namespace GameManager::TenLevelsManager {

void GlobalStats::AddJump() {
  ++jumps;
  OnValueChanged.Invoke(Clone());
}

void GlobalStats::AddFall() {
  ++falls;
  OnValueChanged.Invoke(Clone());
}

void GlobalStats::SetMetersTraveled(float getMetersTraveled) {
  metersTraveled = getMetersTraveled;
  OnValueChanged.Invoke(Clone());
}

void GlobalStats::AddFrom(const GlobalStats& other) {
  jumps += other.jumps;
  falls += other.falls;
  metersTraveled += other.metersTraveled;
}

void GlobalStats::CopyFrom(const GlobalStats& other) {
  jumps = other.jumps;
  falls = other.falls;
  metersTraveled = other.metersTraveled;
}

void GlobalStats::Reset() {
  jumps = 0;
  falls = 0;
  metersTraveled = 0.0f;
  OnValueChanged.RemoveAllListeners();
}

}  // namespace GameManager::TenLevelsManager
