/*
 * Rebuilds a table of score rows for the level in play whenever the screen is shown. Data runs
 * from the mode found in AwakeSetup to its current level, from there to the score calculation for
 * the current difficulty, and so to one cloned cell per entry. The clones are remembered in cells,
 * which lets the next ClearTable destroy them before new ones are made.
 */
#include "ui/tenlevels/grade_parameters_manager_ui_screen.h"

#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/type_registry.h"
#include "engine/ui/layout_engine.h"
#include "tenlevels/mode/ten_levels_game_mode.h"
#include "ui/tenlevels/pause_ui_screen.h"
#include "ui/tenlevels/screen_links.h"

namespace NewUIManager {

void GradeParametersManagerUIScreen::AwakeSetup() {
  tenLevels = TenLevelsModeOf(UIManager());
  BindButton(closeButton, static_cast<BaseUIScreen*>(this), &BaseUIScreen::Hide);
  if (PauseUIScreen* pause = pauseUI.get()) {
    // The listener looks the table up through a Ref when the event fires, so a pause screen that
    // hides after the table is gone changes nothing.
    const engine::Ref<GradeParametersManagerUIScreen> self(this);
    pause->OnScreenHiddenEvent.AddListener(*this, [self] {
      if (GradeParametersManagerUIScreen* table = self.get()) table->Hide();
    });
  }
}

void GradeParametersManagerUIScreen::OnScreenShow() {
  Populate();
  // The layout is forced after Populate because the rows it has to place are new.
  if (engine::ui::LayoutEngine* layout = engine::ui::LayoutEngine::instance()) (void)layout->ForceUpdateLayout();
}

void GradeParametersManagerUIScreen::Populate() {
  GameManager::TenLevelsManager::TenLevelsGameMode* mode = tenLevels.get();
  // Without a mode the return comes before ClearTable, so rows already there stay; with a mode but
  // no level or calculation the table ends up empty.
  if (mode == nullptr) return;
  GameManager::TenLevelsManager::LevelSetup* level = mode->CurrentLevel();
  const auto difficulty = mode->currentDifficulty;
  ClearTable();
  const GameManager::TenLevelsManager::ScoreCalculation* calculation =
      level != nullptr ? level->GetScoreCalculation(difficulty) : nullptr;
  if (calculation == nullptr) return;
  paramsData = calculation->GetAllScoreParamsData();
  CellGradeParametersUI* prefab = cellPrefab.get();
  engine::Transform* parent = container.get();
  if (prefab != nullptr && parent != nullptr) {
    for (const auto& row : paramsData) {
      // Setup receives a local copy, which keeps the entry in paramsData as the calculation gave
      // it.
      GameManager::TenLevelsManager::ScoreParamsData data = row;
      engine::GameObject& copy = engine::Instantiate(prefab->gameObject(), parent);
      auto* cell = copy.GetComponent<CellGradeParametersUI>();
      if (cell == nullptr) continue;
      cell->Setup(data);
      cells.emplace_back(cell);
    }
  }
  // 1 is the top of the scroll range. It is set after the rows are added, since the position is
  // relative to the content's height.
  if (engine::ui::ScrollRect* scroll = scrollRect.get()) scroll->set_verticalNormalizedPosition(1.0f);
}

void GradeParametersManagerUIScreen::ClearTable() {
  for (const auto& cell : cells) {
    if (CellGradeParametersUI* live = cell.get()) engine::Destroy(&live->gameObject());
  }
  cells.clear();
  if (engine::Transform* parent = container.get()) {
    // Counts down so that the indexes still to visit stay valid if a child leaves the list: three
    // children are visited as 2, 1, 0. Children without a cell component are kept.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
      engine::GameObject& child = parent->GetChild(i)->gameObject();
      if (child.GetComponent<CellGradeParametersUI>() != nullptr) engine::Destroy(&child);
    }
  }
  paramsData.clear();
}

void GradeParametersManagerUIScreen::Reflect(engine::TypeBuilder<GradeParametersManagerUIScreen>& t) {
  t.Base<BaseUIScreen>();
  t.Field("pauseUI", &GradeParametersManagerUIScreen::pauseUI);
  t.Field("cellPrefab", &GradeParametersManagerUIScreen::cellPrefab);
  t.Field("container", &GradeParametersManagerUIScreen::container);
  t.Field("scrollRect", &GradeParametersManagerUIScreen::scrollRect);
  t.Field("closeButton", &GradeParametersManagerUIScreen::closeButton);
  t.Operation("Populate", &GradeParametersManagerUIScreen::Populate);
  t.Operation("ClearTable", &GradeParametersManagerUIScreen::ClearTable);
}

}  // namespace NewUIManager
