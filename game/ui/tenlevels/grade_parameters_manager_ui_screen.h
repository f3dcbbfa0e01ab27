#pragma once
// GradeParametersManagerUIScreen: the grade table of the level being played, at its difficulty:
// one row per grade, S to F, with the row's time limit. The pause, death and result screens open
// it over themselves; leaving the pause screen closes it.
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/ui/scroll_rect.h"
#include "tenlevels/score/score_params_data.h"
#include "ui/core/base_ui_screen.h"
#include "ui/tenlevels/cell_grade_parameters_ui.h"
#include "ui/widgets/button_settings_ui.h"

namespace GameManager::TenLevelsManager {
class TenLevelsGameMode;
}

namespace NewUIManager {

class PauseUIScreen;

class GradeParametersManagerUIScreen : public BaseUIScreen {
 public:
  // --- authoring data
  engine::Ref<PauseUIScreen> pauseUI;
  // The row template.
  engine::Ref<CellGradeParametersUI> cellPrefab;
  // The rows' parent.
  engine::Ref<engine::Transform> container;
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  engine::Ref<ButtonSettingsUI> closeButton;

  // --- state
  std::vector<GameManager::TenLevelsManager::ScoreParamsData> paramsData;
  std::vector<engine::Ref<CellGradeParametersUI>> cells;

  // The mode; the close button and the pause screen's hiding close the table.
  void AwakeSetup() override;
  // The rows afresh, then the layout.
  void OnScreenShow() override;
  // The current level's rows at the current difficulty, from the top.
  void Populate();
  // Destroys every row (the remembered ones, then any other under the container).
  void ClearTable();

  static void Reflect(engine::TypeBuilder<GradeParametersManagerUIScreen>& t);

 private:
  engine::Ref<GameManager::TenLevelsManager::TenLevelsGameMode> tenLevels;
};

}  // namespace NewUIManager
