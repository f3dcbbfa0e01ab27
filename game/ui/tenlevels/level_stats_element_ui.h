#pragma once
// LevelStatsElementUI: the view of one level row: the level's number, its record time and grade
// badge, and a lock over it while the level is not open at the row's difficulty.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/selectable/base_selectable_element_ui.h"
#include "ui/tenlevels/grade_bg_setup.h"
#include "ui/tenlevels/level_stats_data_ui.h"

namespace NewUIManager {

class DifficultyData;

class LevelStatsElementUI : public BaseSelectableElementUI {
 public:
  // --- state
  // The row shown (a copy of the bound record).
  LevelStatsDataUI currentLevelStatsDataUI;
  bool canPlay = false;

  // --- authoring data
  GradeBgSetup gradeSetup;
  engine::Ref<engine::ui::Label> indexTmp;
  engine::Ref<engine::ui::Label> timeTmp;
  engine::Ref<engine::GameObject> selectedIcon;
  // The lock, active exactly while the level is not open.
  engine::Ref<engine::GameObject> nonSelectable;
  engine::Ref<engine::ui::Image> mainBg;
  engine::Ref<engine::ui::Image> indexBg;

  // Shows the row's level: number, record time, badge and lock; the record takes the lock
  // state as its selectable flag.
  void SetupElement(LevelStatsDataUI& levelStatsData);
  // Whether the row's level is open; false (logged) without a mode or a bound row.
  bool CanPlaySetup();
  // The difficulty card's colours.
  void SetupStyle(const DifficultyData* selectedData);
  void ShowOutline() override;
  void HideOutline() override;

  static void Reflect(engine::TypeBuilder<LevelStatsElementUI>& t);

 private:
  bool hasRow_ = false;
};

}  // namespace NewUIManager
