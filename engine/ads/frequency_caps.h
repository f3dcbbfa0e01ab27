#pragma once
// How often each placement has shown an ad lately, against its cap (count per period of real
// time). Placements without a cap are never capped.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/ads/house_ads_settings.h"

namespace engine::ads {

class FrequencyCaps {
 public:
  void Configure(const std::vector<FrequencyCap>& caps) { caps_ = caps; }
  // An ad appeared at `placement` at `now` (seconds).
  void Record(const std::string& placement, double now);
  bool IsCapped(const std::string& placement, double now) const;
  // Ads shown at `placement` within its cap's period before `now`.
  int ShownWithinPeriod(const std::string& placement, double now) const;
  const std::vector<FrequencyCap>& caps() const { return caps_; }

 private:
  const FrequencyCap* CapOf(const std::string& placement) const;

  std::vector<FrequencyCap> caps_;
  std::map<std::string, std::deque<double>> shown_;
};

}  // namespace engine::ads
