/*
 * Changes the totals and reports each counted change. The counting methods update first and then
 * raise the event with a clone, so listeners see the new value and cannot alter the totals through
 * it.
 */
#include "tenlevels/stats/global_stats.h"

#include "engine/core/type_registry.h"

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
  // Takes the new total, not a step; the caller adds the distance beforehand.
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
  // Whoever still wants changes after a reset has to subscribe again.
  OnValueChanged.RemoveAllListeners();
}

void GlobalStats::Reflect(engine::TypeBuilder<GlobalStats>& t) {
  t.Field("jumps", &GlobalStats::jumps);
  t.Field("falls", &GlobalStats::falls);
  t.Field("metersTraveled", &GlobalStats::metersTraveled);
}

}  // namespace GameManager::TenLevelsManager
