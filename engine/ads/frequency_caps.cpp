/*
 * Keeps the times of recent shows per placement and compares their number within a sliding period
 * with the cap. Times must come from one clock that does not run backwards, because trimming stops
 * at the first recent entry.
 */
#include "frequency_caps.h"

#include <algorithm>

namespace engine::ads {

const FrequencyCap* FrequencyCaps::CapOf(const std::string& placement) const {
  // With two caps for one placement the first in the list counts.
  for (const FrequencyCap& cap : caps_) {
    if (cap.placement == placement) return &cap;
  }
  return nullptr;
}

void FrequencyCaps::Record(const std::string& placement, double now) {
  const FrequencyCap* cap = CapOf(placement);
  if (cap == nullptr || cap->periodSeconds <= 0.0f) return;
  std::deque<double>& times = shown_[placement];
  times.push_back(now);
  // Only the shows within one period matter.
  const double since = now - static_cast<double>(cap->periodSeconds);
  while (!times.empty() && times.front() <= since) times.pop_front();
}

int FrequencyCaps::ShownWithinPeriod(const std::string& placement, double now) const {
  const FrequencyCap* cap = CapOf(placement);
  auto it = shown_.find(placement);
  if (cap == nullptr || it == shown_.end()) return 0;
  const double since = now - static_cast<double>(cap->periodSeconds);
  // With a period of 60 s, a show at 100 s still counts at 159 s but not at 160 s, where since is
  // exactly 100.
  return static_cast<int>(std::count_if(it->second.begin(), it->second.end(), [since](double t) { return t > since; }));
}

bool FrequencyCaps::IsCapped(const std::string& placement, double now) const {
  const FrequencyCap* cap = CapOf(placement);
  if (cap == nullptr || cap->periodSeconds <= 0.0f) return false;
  // A count of zero or less blocks the placement from the start, as 0 >= 0 holds.
  return ShownWithinPeriod(placement, now) >= std::max(cap->count, 0);
}

}  // namespace engine::ads
