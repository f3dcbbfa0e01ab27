#pragma once
// RecordElementSetupUI: a record row of the pause and result screens: a header over the row, the
// record's grade badge and its time.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "tenlevels/score/score_data.h"
#include "ui/tenlevels/grade_bg_setup.h"
#include "ui/tenlevels/record_element_data_ui.h"

namespace NewUIManager {

class RecordElementSetupUI : public engine::Behaviour {
 public:
  // --- authoring data
  engine::Ref<engine::ui::Label> headerTmp;
  engine::Ref<engine::ui::Graphic> headerBg;
  GradeBgSetup gradeSetup;
  engine::Ref<engine::ui::Label> timeTmp;
  engine::Ref<engine::ui::Graphic> mainBg;

  GradeBgSetup& GradeSetup() { return gradeSetup; }

  // The badge and time of `score`; the header shows `HeadText` unless it is empty (then it keeps
  // what it shows).
  void Setup(const GameManager::TenLevelsManager::ScoreData& score, const std::string& HeadText);
  void SetStyle(const RecordElementDataUI& data);
  // Activate and deactivate the row's own object.
  void Show();
  void Hide();

  static void Reflect(engine::TypeBuilder<RecordElementSetupUI>& t);
};

}  // namespace NewUIManager
