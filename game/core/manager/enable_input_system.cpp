#include "core/manager/enable_input_system.h"

#include "input/InputGetKeys.h"

namespace GameManager {

void EnableInputSystem::Enable() { InputGetKeys::CreateOrReEnable(); }

void EnableInputSystem::Disable() {
  if (InputGetKeys::Maps) InputGetKeys::AllMapSetState(false);
}

}  // namespace GameManager
