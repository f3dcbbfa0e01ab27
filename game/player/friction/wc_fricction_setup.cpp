/*
 * Registers the three members of a tagged friction setup with the engine's type builder.
 */
#include "player/friction/wc_fricction_setup.h"

#include "engine/core/type_registry.h"

void WcFricctionSetup::Reflect(engine::TypeBuilder<WcFricctionSetup>& t) {
  t.Field("tag", &WcFricctionSetup::tag);
  t.Field("data", &WcFricctionSetup::data);
  t.Field("movePlayer", &WcFricctionSetup::movePlayer);
}
