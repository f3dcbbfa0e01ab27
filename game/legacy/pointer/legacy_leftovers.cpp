/*
 * Supplies the reflection functions of three leftover types: two declare only their Behaviour
 * base, and LevelsManagerOld declares nothing at all.
 */
#include "legacy/pointer/legacy_leftovers.h"

#include "engine/core/type_registry.h"

namespace OldUIManager {

void ButtonSetupManagerSceneOld::Reflect(engine::TypeBuilder<ButtonSetupManagerSceneOld>& t) {
  t.Base<engine::Behaviour>();
}

void LevelsManagerOld::Reflect(engine::TypeBuilder<LevelsManagerOld>&) {}

void LevelScoreSetupUI::Reflect(engine::TypeBuilder<LevelScoreSetupUI>& t) { t.Base<engine::Behaviour>(); }

}  // namespace OldUIManager
