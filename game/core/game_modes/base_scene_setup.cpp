/*
 * Registers SceneID once, on the base setup; the simple level setup adds no field and names that
 * base.
 */
#include "core/game_modes/base_scene_setup.h"

#include "engine/core/type_registry.h"

namespace GameManager {

void BaseSceneSetup::Reflect(engine::TypeBuilder<BaseSceneSetup>& t) {
  t.Field("SceneID", &BaseSceneSetup::SceneID);
}

void BaseSimpleLevelSetup::Reflect(engine::TypeBuilder<BaseSimpleLevelSetup>& t) {
  t.Base<BaseSceneSetup>();
}

}  // namespace GameManager
