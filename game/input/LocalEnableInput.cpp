/*
 * Ties the shared input set to a component's lifetime: Awake creates or re-enables it, OnDestroy
 * disables it but leaves it stored.
 */
#include "input/LocalEnableInput.h"

#include "engine/core/type_registry.h"
#include "input/InputGetKeys.h"

void LocalEnableInput::Awake() { InputGetKeys::CreateOrReEnable(); }

void LocalEnableInput::OnDestroy() {
  if (InputGetKeys::Maps) InputGetKeys::Maps->Disable();
}

void LocalEnableInput::Reflect(engine::TypeBuilder<LocalEnableInput>& t) {
  t.Base<engine::Behaviour>();
  t.Field("mapsState", &LocalEnableInput::mapsState);
}
