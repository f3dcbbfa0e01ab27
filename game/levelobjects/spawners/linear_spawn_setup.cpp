/*
 * Exposes one conveyor item's body, gap and released flag to the type registry under their field
 * names.
 */
#include "levelobjects/spawners/linear_spawn_setup.h"

#include "engine/core/type_registry.h"
#include "engine/physics/rigidbody.h"

void LinearSpawnSetup::Reflect(engine::TypeBuilder<LinearSpawnSetup>& t) {
  t.Field("rb", &LinearSpawnSetup::rb);
  t.Field("gapToSpawn", &LinearSpawnSetup::gapToSpawn);
  t.Field("spawned", &LinearSpawnSetup::spawned);
}
