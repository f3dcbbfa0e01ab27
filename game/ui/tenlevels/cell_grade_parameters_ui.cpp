/*
 * Fills one grade table row by handing the converted score to the badge and writing the time limit
 * itself.
 */
#include "ui/tenlevels/cell_grade_parameters_ui.h"

#include "engine/core/format.h"
#include "engine/core/type_registry.h"

namespace NewUIManager {

void CellGradeParametersUI::Setup(const GameManager::TenLevelsManager::ScoreParamsData& paramData) {
  // The row's own score text replaces the number; when it is empty, the badge formats the
  // converted score.
  gradeSetup.Setup(paramData.GetScoreConverted(), paramData.scoreString);
  if (engine::ui::Label* time = timeTmp.get()) time->set_text(engine::Format("<{0:F0}s", paramData.maxSeconds));
}

void CellGradeParametersUI::Reflect(engine::TypeBuilder<CellGradeParametersUI>& t) {
  t.Base<engine::Behaviour>();
  t.Field("gradeSetup", &CellGradeParametersUI::gradeSetup);
  t.Field("timeTmp", &CellGradeParametersUI::timeTmp);
}

}  // namespace NewUIManager
