/*
 * Resets, copies and formats a run's four statistics and names them for the engine.
 */
#include "legacy/score/player_stats_data.h"

#include "engine/core/type_registry.h"
#include "tenlevels/stats/stats.h"

namespace OldGameManager {

// The defaults come from the header's initializers, so a new field is reset without a change here.
void PlayerStatsData::Reset() { *this = PlayerStatsData(); }

// Fields are copied by hand: a new one needs its own line here, unlike in Clone.
void PlayerStatsData::CopyFrom(const PlayerStatsData& other) {
  timeCompleted = other.timeCompleted;
  timeStopped = other.timeStopped;
  metersTraveled = other.metersTraveled;
  numberOfJumps = other.numberOfJumps;
}

std::string PlayerStatsData::GetTimeString() const {
  return GameManager::TenLevelsManager::FormatRecordTime(timeCompleted);
}

void PlayerStatsData::Reflect(engine::TypeBuilder<PlayerStatsData>& t) {
  t.Field("timeCompleted", &PlayerStatsData::timeCompleted);
  t.Field("timeStopped", &PlayerStatsData::timeStopped);
  t.Field("metersTraveled", &PlayerStatsData::metersTraveled);
  t.Field("numberOfJumps", &PlayerStatsData::numberOfJumps);
}

}  // namespace OldGameManager
