/*
 * Sums the completed-difficulty counts of the main levels at each level completion and hands
 * SetStats the whole sum, not an increment. Debugar logs the same sum.
 */
#include "achievements/tenlevels/meio_caminho_andado.h"

#include <string>

#include "achievements/tenlevels/ten_levels_mode_lookup.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "tenlevels/mode/ten_levels_game_mode.h"

namespace Achievements::Scripts::TenLevels {

using GameManager::TenLevelsManager::LevelSetup;
using GameManager::TenLevelsManager::ScoreData;
using GameManager::TenLevelsManager::TenLevelsGameMode;

void MeioCaminhoAndado::AwakeSetup() {
  gameMode =
      WatchLevelCompletions(*this, [this](const ScoreData& score, bool isNew) { CheckLevelsCompleted(score, isNew); });
}

// Three levels with 2, 0 and 1 completed difficulties give 3. A missing mode or an empty level
// list gives 0.
int MeioCaminhoAndado::CompletedCount() const {
  int sum = 0;
  if (TenLevelsGameMode* mode = gameMode.get()) {
    for (LevelSetup& level : mode->MainLevelsSetupList()) sum += level.GetCompletedCount();
  }
  return sum;
}

// The sum is read afresh from all the levels, so nothing has to be carried over from the previous
// call.
void MeioCaminhoAndado::CheckLevelsCompleted(const ScoreData&, bool) { SetStats(CompletedCount()); }

void MeioCaminhoAndado::Debugar() {
  engine::Log("[MeioCaminhoAndado] Levels Completados" + std::to_string(CompletedCount()), this);
}

void MeioCaminhoAndado::Reflect(engine::TypeBuilder<MeioCaminhoAndado>& t) {
  t.Base<ProgressiveAchievementElement>();
  t.Field("gameMode", &MeioCaminhoAndado::gameMode);
  t.Operation("Debugar", &MeioCaminhoAndado::Debugar);
}

}  // namespace Achievements::Scripts::TenLevels
