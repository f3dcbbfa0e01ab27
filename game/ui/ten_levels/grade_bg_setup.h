#pragma once
// GradeBgSetup: a grade badge inside a view: the grade's letter, the score under it and the
// grade's picture behind them.
#include <string>

#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "tenlevels/score/score_data.h"
#include "ui/ten_levels/grade_bg_data.h"

namespace NewUIManager {

struct GradeBgSetup {
  engine::Ref<engine::ui::Label> scoreTmp;
  engine::Ref<engine::ui::Label> gradeTmp;
  engine::Ref<engine::ui::Image> bgImage;
  engine::Ref<GradeBgData> gradeBgData;

  // The record's letter ("--" without a grade) and score ("0.##": 97.5, 100), unless a custom
  // text is given for either; the picture of the record's grade.
  void Setup(const GameManager::TenLevelsManager::ScoreData& scoreData, const std::string& customScore = {},
             const std::string& customGrade = {});
  // The score text's colour.
  void SetTextColor(engine::Color newColor);

  static void Reflect(engine::TypeBuilder<GradeBgSetup>& t);
};

}  // namespace NewUIManager
