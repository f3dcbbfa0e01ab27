/*
 * Listens for level completions and, at each one, goes through the main levels and unlocks for
 * those that are completed. It keeps no count of its own, since a single completed level is
 * enough.
 */
#include "achievements/tenlevels/primeiros_passos.h"

#include "achievements/tenlevels/ten_levels_mode_lookup.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "tenlevels/mode/ten_levels_game_mode.h"

namespace Achievements::Scripts::TenLevels {

using GameManager::TenLevelsManager::LevelSetup;
using GameManager::TenLevelsManager::ScoreData;
using GameManager::TenLevelsManager::TenLevelsGameMode;

void PrimeirosPassos::AwakeSetup() {
  gameMode =
      WatchLevelCompletions(*this, [this](const ScoreData& score, bool isNew) { CheckLevelsCompleted(score, isNew); });
}

void PrimeirosPassos::CheckLevelsCompleted(const ScoreData&, bool) {
  TenLevelsGameMode* mode = gameMode.get();
  if (mode == nullptr) return;
  // The loop runs to the end even after a hit; stopping at the first completed level would leave
  // the later ones out of the log.
  for (LevelSetup& level : mode->MainLevelsSetupList()) {
    const bool completed = level.CheckCompleted();
    engine::Log(engine::Format("LEVEL {0} - COMPLETED STATE = {1}", level.SceneID, completed), this);
    if (completed) UnlockAchievement();
  }
}

void PrimeirosPassos::Reflect(engine::TypeBuilder<PrimeirosPassos>& t) {
  t.Base<SingleAchievementElement>();
  t.Field("gameMode", &PrimeirosPassos::gameMode);
}

}  // namespace Achievements::Scripts::TenLevels
