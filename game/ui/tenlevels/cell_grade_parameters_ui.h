#pragma once
// CellGradeParametersUI: one row of the grade table: the grade's badge with the row's points and
// the row's time limit ("<15s").
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/ui/label.h"
#include "tenlevels/score/score_params_data.h"
#include "ui/tenlevels/grade_bg_setup.h"

namespace NewUIManager {

class CellGradeParametersUI : public engine::Behaviour {
 public:
  // --- authoring data
  GradeBgSetup gradeSetup;
  engine::Ref<engine::ui::Label> timeTmp;

  void Setup(const GameManager::TenLevelsManager::ScoreParamsData& paramData);

  static void Reflect(engine::TypeBuilder<CellGradeParametersUI>& t);
};

}  // namespace NewUIManager
