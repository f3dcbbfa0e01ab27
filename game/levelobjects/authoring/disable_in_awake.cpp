/*
 * Disables the listed behaviours during Awake; the cast gives null for empty entries and other
 * component types alike, so one test covers both.
 */
#include "levelobjects/authoring/disable_in_awake.h"

#include "engine/core/type_registry.h"

void DisableInAwake::Awake() {
  for (const auto& script : scripts) {
    if (auto* behaviour = dynamic_cast<engine::Behaviour*>(script.get())) behaviour->set_enabled(false);
  }
}

void DisableInAwake::Reflect(engine::TypeBuilder<DisableInAwake>& t) {
  t.Base<engine::Behaviour>();
  t.Field("scripts", &DisableInAwake::scripts);
}
