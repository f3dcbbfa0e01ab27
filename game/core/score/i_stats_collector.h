#pragma once
// Collects the statistics of one attempt.
#include <type_traits>

#include "core/score/i_stats_data.h"

namespace GameManager::Score {

template <class TStats>
class IStatsCollector {
  static_assert(std::is_base_of_v<IStatsData<TStats>, TStats>, "TStats must be an IStatsData<TStats>");

 public:
  virtual ~IStatsCollector() = default;
  // A copy of the statistics collected so far.
  virtual TStats GetCurrentStats() = 0;
  virtual void StartStatsCollection() = 0;
  virtual void StopStatsCollection() = 0;
  virtual void PauseStatsCollection() = 0;
  virtual void ResumeStatsCollection() = 0;
  virtual void ResetStats() = 0;
};

}  // namespace GameManager::Score
