/*
 * Registers DebugMovementController with the type registry as an engine::Behaviour.
 */
#include "player/controller/debug_movement_controller.h"

#include "engine/core/type_registry.h"

void DebugMovementController::Reflect(engine::TypeBuilder<DebugMovementController>& t) {
  t.Base<engine::Behaviour>();
}
