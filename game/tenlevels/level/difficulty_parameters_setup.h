#pragma once
// What a difficulty sets for every level: the wheelchair preset and the grades that open the
// next level.
#include <algorithm>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "player/presets/wheel_chair_data_preset.h"
#include "tenlevels/ten_levels_enums.h"

namespace GameManager::TenLevelsManager {

class DifficultyParametersSetup {
 public:
  engine::Ref<WheelChairDataPreset> wcPreset;
  std::vector<EGrade> allowedGrades;

  bool Allows(EGrade grade) const {
    return std::find(allowedGrades.begin(), allowedGrades.end(), grade) != allowedGrades.end();
  }

  static void Reflect(engine::TypeBuilder<DifficultyParametersSetup>& t);
};

}  // namespace GameManager::TenLevelsManager
