/*
 * Tracks how many main levels are completed at the one difficulty a subclass returns from
 * Difficulty. Set-up subscribes to level completions and takes the target from the mode; each
 * completion then recounts the whole list and sends the result to SetStats. A level finished again
 * therefore does not raise the progress a second time.
 */
#include "achievements/tenlevels/levels_completed_at_difficulty.h"

#include "achievements/tenlevels/ten_levels_mode_lookup.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "tenlevels/mode/ten_levels_game_mode.h"

namespace Achievements::Scripts::TenLevels {

using GameManager::TenLevelsManager::LevelSetup;
using GameManager::TenLevelsManager::ScoreData;
using GameManager::TenLevelsManager::TenLevelsGameMode;

void LevelsCompletedAtDifficulty::AwakeSetup() {
  // Without a mode nothing listens, and targetValue keeps the value it had.
  gameMode =
      WatchLevelCompletions(*this, [this](const ScoreData& score, bool isNew) { CheckLevelsCompleted(score, isNew); });
  // The list's length at set-up, not its later changes.
  if (TenLevelsGameMode* mode = gameMode.get()) targetValue = mode->TotalLevels();
}

// Each level adds 1 or 0, so three levels with two of them completed give 2. A missing mode gives
// 0.
int LevelsCompletedAtDifficulty::CompletedLevels() const {
  int count = 0;
  if (TenLevelsGameMode* mode = gameMode.get()) {
    for (LevelSetup& level : mode->MainLevelsSetupList()) {
      count += level.CheckCompletedByDifficulty(Difficulty()) ? 1 : 0;
    }
  }
  return count;
}

// Both arguments are ignored: the progress covers all the main levels, while the score describes a
// single completion.
void LevelsCompletedAtDifficulty::CheckLevelsCompleted(const ScoreData&, bool) { SetStats(CompletedLevels()); }

void LevelsCompletedAtDifficulty::Debugar() {
  engine::Log(engine::Format("[{0}] Levels completados na dificuldade {1}: {2}", typeName(),
                             GameManager::TenLevelsManager::DifficultyName(Difficulty()), CompletedLevels()),
              this);
}

void LevelsCompletedAtDifficulty::Reflect(engine::TypeBuilder<LevelsCompletedAtDifficulty>& t) {
  t.Base<ProgressiveAchievementElement>();
  t.Field("gameMode", &LevelsCompletedAtDifficulty::gameMode);
  t.Operation("Debugar", &LevelsCompletedAtDifficulty::Debugar);
}

void Campeaobrenzo::Reflect(engine::TypeBuilder<Campeaobrenzo>& t) { t.Base<LevelsCompletedAtDifficulty>(); }

void DomadorDeRodas::Reflect(engine::TypeBuilder<DomadorDeRodas>& t) { t.Base<LevelsCompletedAtDifficulty>(); }

}  // namespace Achievements::Scripts::TenLevels
