/*
 * Ties a list row to its level by index and difficulty, and looks the level up again at each use
 * instead of keeping a pointer. Level does the lookup silently, and CurrentLevelSetup adds a log
 * entry for callers that expect a level. RowsFor builds the whole list, and SetupElement passes a
 * row on to its view.
 */
#include "ui/tenlevels/level_stats_data_ui.h"

#include "engine/core/log.h"
#include "tenlevels/mode/ten_levels_game_mode.h"

namespace NewUIManager {

using GameManager::TenLevelsManager::ETenLevelsDifficulty;
using GameManager::TenLevelsManager::LevelSetup;
using GameManager::TenLevelsManager::TenLevelsGameMode;

LevelStatsDataUI::LevelStatsDataUI(TenLevelsGameMode* mode, int levelIndex, ETenLevelsDifficulty difficulty) {
  Initialize(mode, levelIndex, difficulty);
}

void LevelStatsDataUI::Initialize(TenLevelsGameMode* mode, int levelIndex, ETenLevelsDifficulty difficulty) {
  mode_ = mode;
  levelIndex_ = levelIndex;
  currentDifficulty = difficulty;
}

TenLevelsGameMode* LevelStatsDataUI::Mode() const { return mode_.get(); }

LevelSetup* LevelStatsDataUI::Level() const {
  TenLevelsGameMode* mode = mode_.get();
  // With ten levels, indexes 0 to 9 pass, while 10 and the default -1 give null. The result points
  // at the entry in the mode's list, not at a copy.
  if (mode == nullptr || levelIndex_ < 0 || levelIndex_ >= mode->TotalLevels()) return nullptr;
  return &mode->MainLevelsSetupList()[static_cast<size_t>(levelIndex_)];
}

LevelSetup* LevelStatsDataUI::CurrentLevelSetup() const {
  LevelSetup* level = Level();
  if (level == nullptr) engine::LogError("currentLevelSetup == null");
  return level;
}

std::string LevelStatsDataUI::GetDisplayName() const {
  const LevelSetup* level = Level();
  // Uses the silent lookup, so a row without a level simply has an empty name.
  return level != nullptr ? std::to_string(level->SceneID) : std::string();
}

void LevelStatsDataUI::SetupElement(LevelStatsElementUI* view) {
  if (Level() == nullptr) {
    engine::LogError("currentLevelSetup == null em LevelStatsData");
    return;
  }
  if (view == nullptr) return;
  // The view receives this very row, not a copy, because it writes the selectable flag back to it.
  view->SetupElement(*this);
}

std::vector<LevelStatsDataUI> LevelStatsDataUI::RowsFor(TenLevelsGameMode* mode, ETenLevelsDifficulty difficulty) {
  std::vector<LevelStatsDataUI> rows;
  // A null mode counts as zero levels, so the result is an empty list and the loop never touches
  // the pointer.
  const int count = mode != nullptr ? mode->TotalLevels() : 0;
  rows.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) rows.emplace_back(mode, i, difficulty);
  return rows;
}

}  // namespace NewUIManager
