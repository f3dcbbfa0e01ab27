/*
 * Registers the map's name and enabled flag as fields; the color is computed from them and not
 * registered.
 */
#include "input/MapStateDebug.h"

#include "engine/core/type_registry.h"

namespace GameManager {

void MapStateDebug::Reflect(engine::TypeBuilder<MapStateDebug>& t) {
  t.Field("actionName", &MapStateDebug::actionName);
  t.Field("isEnabled", &MapStateDebug::isEnabled);
}

}  // namespace GameManager
