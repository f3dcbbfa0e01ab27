/*
 * Passes both switches on to the shared input-action set in InputGetKeys.
 */
#include "core/manager/enable_input_system.h"

#include "engine/core/type_registry.h"
#include "input/InputGetKeys.h"

namespace GameManager {

void EnableInputSystem::Enable() { InputGetKeys::CreateOrReEnable(); }

void EnableInputSystem::Disable() {
  // Disable tests for the set first and does not create one.
  if (InputGetKeys::Maps) InputGetKeys::AllMapSetState(false);
}

void EnableInputSystem::Reflect(engine::TypeBuilder<EnableInputSystem>& t) {
  t.Field("mapsState", &EnableInputSystem::mapsState);
}

}  // namespace GameManager
