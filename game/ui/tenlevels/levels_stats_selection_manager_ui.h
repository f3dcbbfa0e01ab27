#pragma once
// LevelsStatsSelectionManagerUI: the lobby's level list, one row per level of the mode's list at
// the selected difficulty, in a scroll view.
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/ui/scroll_rect.h"
#include "tenlevels/level/level_setup.h"
#include "ui/selectable/base_element_selectable.h"
#include "ui/tenlevels/level_stats_data_ui.h"

namespace NewUIManager {

class LevelsStatsSelectionManagerUI : public BaseElementSelectable<LevelStatsDataUI, LevelStatsElementUI> {
 public:
  engine::Ref<engine::ui::ScrollRect> scrollRect;

  void OnElementSelected(LevelStatsDataUI&, int) override {}
  // The selected row's level, or null.
  GameManager::TenLevelsManager::LevelSetup* GetSelectedLevel() const;

  static void Reflect(engine::TypeBuilder<LevelsStatsSelectionManagerUI>& t);
};

}  // namespace NewUIManager
