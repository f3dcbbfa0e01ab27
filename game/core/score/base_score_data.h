#pragma once
// BaseScoreData<TScore, TStats>: a score record of a score and the run's statistics. TScore is
// the concrete record type itself. A record owns its statistics: whatever it takes from outside
// it stores as a clone, so a caller changing its own statistics later leaves the record alone.
//
// Saved and authored as its named members "m_Score" and "m_Stats" (and those the concrete record
// adds); a concrete record's Reflect starts with t.Base<its base>().
#include <type_traits>

#include "core/score/i_score_data.h"
#include "core/score/i_stats_data.h"
#include "engine/core/log.h"
#include "engine/core/type_builder_fwd.h"

namespace GameManager::Score {

template <class TScore, class TStats>
class BaseScoreData : public IScoreData {
  static_assert(std::is_base_of_v<IStatsData<TStats>, TStats>, "TStats must be an IStatsData<TStats>");

 public:
  float m_Score = 0.0f;
  TStats m_Stats{};

  BaseScoreData() = default;
  BaseScoreData(const BaseScoreData&) = default;
  BaseScoreData& operator=(const BaseScoreData&) = default;
  ~BaseScoreData() override = default;

  float Score() const override { return m_Score; }
  const TStats& Stats() const { return m_Stats; }

  virtual void ResetValues() {
    m_Score = 0.0f;
    m_Stats.Reset();
  }

  // A detached copy: a new record with this score and a clone of the statistics.
  virtual TScore GetValues() const {
    TScore copy;
    copy.BaseScoreData::SetValues(m_Score, m_Stats);
    return copy;
  }

  virtual void SetValues(float score, const TStats& stats) {
    m_Score = score;
    m_Stats = stats.Clone();
  }

  // Takes the new score and a clone of its statistics only when the score is strictly greater.
  virtual bool UpdateIfGreater(const TScore& newScore) {
    const BaseScoreData& other = newScore;
    if (!(other.m_Score > m_Score)) return false;
    m_Score = other.m_Score;
    m_Stats = other.m_Stats.Clone();
    engine::Log("<color=green>===== RECORDE ATUALIZADO =====</color>");
    return true;
  }

  // Copies score and a clone of the statistics, whatever the scores.
  virtual void ForceSetValues(const TScore& newScore) {
    const BaseScoreData& other = newScore;
    m_Score = other.m_Score;
    m_Stats = other.m_Stats.Clone();
  }

  bool IsEmpty() const override = 0;

  static void Reflect(engine::TypeBuilder<BaseScoreData>& t) {
    t.Field("m_Score", &BaseScoreData::m_Score);
    t.Field("m_Stats", &BaseScoreData::m_Stats);
  }
};

}  // namespace GameManager::Score
