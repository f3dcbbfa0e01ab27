#pragma once
// GradeBgSetup: a grade badge inside a view: the grade's letter, the score and the grade's
// picture behind them.
#include <string>

#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "tenlevels/score/score_data.h"
#include "ui/tenlevels/grade_bg_data.h"

namespace NewUIManager {

struct GradeBgSetup {
  engine::Ref<engine::ui::Label> scoreTmp;
  engine::Ref<engine::ui::Label> gradeTmp;
  engine::Ref<engine::ui::Image> bgImage;
  engine::Ref<GradeBgData> gradeBgData;

  // The letter (`customGrade` when not empty), the score (`customScore` when not empty, else at
  // most two decimals: 97.5, 100) and the grade's picture; without a picture the image shows none.
  void Setup(const GameManager::TenLevelsManager::ScoreData& scoreData, const std::string& customScore = {},
             const std::string& customGrade = {});
  void SetTextColor(engine::Color newColor);

  static void Reflect(engine::TypeBuilder<GradeBgSetup>& t);
};

}  // namespace NewUIManager
