/*
 * Registers the wheelchair preset reference and the list of passing grades with the type registry,
 * under the string names given here.
 */
#include "tenlevels/level/difficulty_parameters_setup.h"

#include "engine/core/type_registry.h"

namespace GameManager::TenLevelsManager {

void DifficultyParametersSetup::Reflect(engine::TypeBuilder<DifficultyParametersSetup>& t) {
  t.Field("wcPreset", &DifficultyParametersSetup::wcPreset);
  t.Field("allowedGrades", &DifficultyParametersSetup::allowedGrades);
}

}  // namespace GameManager::TenLevelsManager
