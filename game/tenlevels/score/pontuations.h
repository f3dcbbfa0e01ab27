#pragma once
// The point target of a grade row and its points (110 down to 75).
#include <cstdint>

namespace GameManager::TenLevelsManager {

enum class Pontuations : std::int32_t {
  scoreMax = 0,
  score100 = 1,
  score95 = 2,
  score90 = 3,
  score85 = 4,
  score80 = 5,
  score75 = 6,
};

// The points of a target; 0 for a value outside the enumeration.
int PontuationPoints(Pontuations p);

}  // namespace GameManager::TenLevelsManager
