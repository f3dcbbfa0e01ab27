/*
 * Publishes the three look sensitivities as registered fields of a plain class without a base,
 * each under its member's name.
 */
#include "core/manager/controller_manager.h"

#include "engine/core/type_registry.h"

namespace GameManager {

void ControllerManager::Reflect(engine::TypeBuilder<ControllerManager>& t) {
  t.Field("mouseSensitivity", &ControllerManager::mouseSensitivity);
  t.Field("gamepadSensitivity", &ControllerManager::gamepadSensitivity);
  t.Field("mobileSensitivity", &ControllerManager::mobileSensitivity);
}

}  // namespace GameManager
