/*
 * Draws one level row and decides whether its level can be played. SetupElement fills the texts
 * and badge from the row's record, keeps a copy of the row, and then calls CanPlaySetup, which
 * works from that copy. The answer sets the lock and the selectable flag on both the copy and the
 * caller's row. Colours come separately, through SetupStyle, and do not depend on a bound row.
 */
#include "ui/tenlevels/level_stats_element_ui.h"

#include <string>

#include "core/manager/modular_game_manager.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "tenlevels/mode/ten_levels_game_mode.h"
#include "tenlevels/score/score_data.h"
#include "ui/tenlevels/difficulty_data.h"

namespace NewUIManager {

using GameManager::TenLevelsManager::LevelSetup;
using GameManager::TenLevelsManager::ScoreData;
using GameManager::TenLevelsManager::TenLevelsGameMode;

void LevelStatsElementUI::SetupElement(LevelStatsDataUI& levelStatsData) {
  LevelSetup* level = levelStatsData.CurrentLevelSetup();
  if (level == nullptr) return;
  if (engine::ui::Label* index = indexTmp.get()) index->set_text(std::to_string(level->SceneID));
  const ScoreData* stored = level->GetRecord(levelStatsData.CurrentDifficulty());
  // A level with no stored record is drawn from a default ScoreData, so the time and badge are
  // still rewritten and a reused view does not keep the values of its former row.
  const ScoreData record = stored != nullptr ? *stored : ScoreData();
  if (engine::ui::Label* time = timeTmp.get()) time->set_text(record.m_Stats.GetTimeString());
  gradeSetup.Setup(record);
  // The copy and hasRow_ must be set before CanPlaySetup, which reads both; called earlier, it
  // would judge the former row or report that none is bound.
  currentLevelStatsDataUI = levelStatsData;
  hasRow_ = true;
  // CanPlaySetup marks just the view's copy, so the result is also written to the caller's row
  // here.
  levelStatsData.SetSelectable(CanPlaySetup());
}

bool LevelStatsElementUI::CanPlaySetup() {
  TenLevelsGameMode* tenLevels = currentLevelStatsDataUI.Mode();
  // The row's own mode comes first; the running game manager is asked only when the row has none,
  // as with a default row or one that outlived its mode.
  if (tenLevels == nullptr) {
    GameManager::ModularGameManager* manager = GameManager::ModularGameManager::instance.get();
    tenLevels = manager != nullptr ? manager->GetGameModeByType<TenLevelsGameMode>() : nullptr;
  }
  if (tenLevels == nullptr) {
    engine::LogWarning("Ten Levels nao foi atribuido");
    return false;
  }
  // The row is held by value and cannot be null, so this flag tells a bound row from the default
  // one.
  if (!hasRow_) {
    engine::LogError("currentLevelStatsDataUI == null");
    return false;
  }
  LevelSetup* level = currentLevelStatsDataUI.CurrentLevelSetup();
  const auto difficulty = currentLevelStatsDataUI.CurrentDifficulty();
  // The null test comes first and stops the evaluation, so the previous level and the difficulty
  // parameters are not looked up for a missing level. Whether the level is open is decided from
  // those two and the difficulty.
  canPlay = level != nullptr &&
            level->CheckCanPlay(tenLevels->GetPreviousLevel(level), tenLevels->GetDifficultyParameters2(difficulty), difficulty);
  currentLevelStatsDataUI.SetSelectable(canPlay);
  // The lock is the inverse of the result: a playable level switches it off.
  if (engine::GameObject* lock = nonSelectable.get()) lock->SetActive(!canPlay);
  return canPlay;
}

// Spreads the card's colours over the row: the time and the badge text share levelsTextColor,
// while the number has its own text and background colours. Null data is logged and leaves the
// present colours.
void LevelStatsElementUI::SetupStyle(const DifficultyData* selectedData) {
  if (selectedData == nullptr) {
    engine::LogError("data null");
    return;
  }
  if (engine::ui::Image* image = indexBg.get()) image->set_color(selectedData->mainColor);
  if (engine::ui::Label* label = indexTmp.get()) label->set_color(selectedData->descriptionColor);
  if (engine::ui::Label* label = timeTmp.get()) label->set_color(selectedData->levelsTextColor);
  gradeSetup.SetTextColor(selectedData->levelsTextColor);
  if (engine::ui::Image* image = mainBg.get()) image->set_color(selectedData->levelsBgColor);
}

void LevelStatsElementUI::ShowOutline() {
  BaseSelectableElementUI::ShowOutline();
  // The icon follows the base outline, on here and off in HideOutline, so the two overrides must
  // stay a pair.
  if (engine::GameObject* icon = selectedIcon.get()) icon->SetActive(true);
}

void LevelStatsElementUI::HideOutline() {
  BaseSelectableElementUI::HideOutline();
  if (engine::GameObject* icon = selectedIcon.get()) icon->SetActive(false);
}

// currentLevelStatsDataUI, canPlay and hasRow_ are not registered, since binding a row sets them
// at run time.
void LevelStatsElementUI::Reflect(engine::TypeBuilder<LevelStatsElementUI>& t) {
  t.Base<BaseSelectableElementUI>();
  t.Field("gradeSetup", &LevelStatsElementUI::gradeSetup);
  t.Field("indexTmp", &LevelStatsElementUI::indexTmp);
  t.Field("timeTmp", &LevelStatsElementUI::timeTmp);
  t.Field("selectedIcon", &LevelStatsElementUI::selectedIcon);
  t.Field("nonSelectable", &LevelStatsElementUI::nonSelectable);
  t.Field("mainBg", &LevelStatsElementUI::mainBg);
  t.Field("indexBg", &LevelStatsElementUI::indexBg);
}

}  // namespace NewUIManager
