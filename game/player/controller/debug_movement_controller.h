#pragma once
// A free-flight helper for debugging scenes; it removes itself when it starts, so it has no
// effect in play.
#include "engine/core/component.h"
#include "engine/core/objects.h"
#include "engine/core/type_builder_fwd.h"

class DebugMovementController : public engine::Behaviour {
 public:
  void Start() override { engine::Destroy(this); }

  static void Reflect(engine::TypeBuilder<DebugMovementController>& t);
};
