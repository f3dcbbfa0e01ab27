/*
 * Counts pad entries during a run and judges them when the level is completed. AwakeSetup connects
 * three events: a pad entry raises pumpsUsed, a game start clears it, and a level completion asks
 * the virtual Earned. Subclasses supply just that comparison, and both include the limit itself:
 * with minPumpsUse at 2, exactly 2 entries satisfy either rule.
 */
#include "achievements/tenlevels/pump_count_achievement.h"

#include "achievements/tenlevels/ten_levels_mode_lookup.h"
#include "engine/core/type_registry.h"
#include "levelobjects/boost/ground_boost.h"
#include "tenlevels/mode/ten_levels_game_mode.h"

namespace Achievements::Scripts::TenLevels {

using GameManager::TenLevelsManager::GroundBoost;
using GameManager::TenLevelsManager::ScoreData;
using GameManager::TenLevelsManager::TenLevelsGameMode;

void PumpCountAchievement::AwakeSetup() {
  pumpsUsed = 0;
  gameMode = FindTenLevelsMode(*this);
  TenLevelsGameMode* mode = gameMode.get();
  // Leaving here also keeps the pads unconnected, as without a mode nothing would reset or judge
  // the count.
  if (mode == nullptr) return;
  for (const auto& pad : groundBoosts) {
    if (GroundBoost* boost = pad.get()) boost->OnPlayerEnter().AddListener(this, &PumpCountAchievement::PumpUsed);
  }
  mode->OnGameStarted().AddListener(this, &PumpCountAchievement::StartLevel);
  mode->OnLevelCompleted().AddListener(this, &PumpCountAchievement::CheckLevelsCompleted);
}

// The verdict has to wait for the completion: Minimalista's condition already holds at 0 entries
// and can still be lost later in the run.
void PumpCountAchievement::CheckLevelsCompleted(const ScoreData&, bool) {
  if (Earned()) UnlockAchievement();
}

void PumpCountAchievement::Reflect(engine::TypeBuilder<PumpCountAchievement>& t) {
  t.Base<SingleAchievementElement>();
  t.Field("groundBoosts", &PumpCountAchievement::groundBoosts);
  t.Field("gameMode", &PumpCountAchievement::gameMode);
  t.Field("minPumpsUse", &PumpCountAchievement::minPumpsUse);
  t.Field("pumpsUsed", &PumpCountAchievement::pumpsUsed);
}

void Minimalista::Reflect(engine::TypeBuilder<Minimalista>& t) { t.Base<PumpCountAchievement>(); }

void Trapaceiro::Reflect(engine::TypeBuilder<Trapaceiro>& t) { t.Base<PumpCountAchievement>(); }

}  // namespace Achievements::Scripts::TenLevels
