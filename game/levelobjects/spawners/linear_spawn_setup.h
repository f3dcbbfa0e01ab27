#pragma once
// One item of a conveyor: its clone's body, the gap its predecessor must open before it is
// released, and whether it has been released.
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace engine {
class Rigidbody;
}

struct LinearSpawnSetup {
  engine::Ref<engine::Rigidbody> rb;
  float gapToSpawn = 1.0f;  // metres (LinearSpawnSystem) or item lengths (DynimicSpawnSystem)
  bool spawned = false;

  static void Reflect(engine::TypeBuilder<LinearSpawnSetup>& t);
};
