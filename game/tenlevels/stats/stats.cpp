/*
 * Turns a run's time into display text and registers its one field.
 */
#include "tenlevels/stats/stats.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/type_registry.h"

namespace GameManager::TenLevelsManager {

std::string FormatRecordTime(float seconds) {
  // Infinity and NaN have no integer value, so they must be replaced before the rounding below.
  if (!std::isfinite(seconds) || seconds < 0.0f) seconds = 0.0f;
  // 83.456 s gives 8346 hundredths: 1 minute and a rest of 2346, shown as "01:23.46".
  const long long hundredths = std::llround(static_cast<double>(seconds) * 100.0);
  const long long minutes = hundredths / 6000;
  const long long rest = hundredths % 6000;
  return engine::Format("{0:00}:{1:00}.{2:00}", minutes, rest / 100, rest % 100);
}

std::string Stats::GetTimeString() const { return FormatRecordTime(timeCompleted); }

void Stats::Reflect(engine::TypeBuilder<Stats>& t) {
  t.Field("timeCompleted", &Stats::timeCompleted);
}

}  // namespace GameManager::TenLevelsManager
