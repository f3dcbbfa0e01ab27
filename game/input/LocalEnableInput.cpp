#include "input/LocalEnableInput.h"

#include "input/InputGetKeys.h"

void LocalEnableInput::Awake() { InputGetKeys::CreateOrReEnable(); }

void LocalEnableInput::OnDestroy() {
  if (InputGetKeys::Maps) InputGetKeys::Maps->Disable();
}
