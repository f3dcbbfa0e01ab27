/*
 * Registers WcControllerTenLevels as a BaseWheelchairController with no added fields.
 */
#include "player/controller/wc_controller_ten_levels.h"

#include "engine/core/type_registry.h"

void WcControllerTenLevels::Reflect(engine::TypeBuilder<WcControllerTenLevels>& t) {
  t.Base<BaseWheelchairController>();
}
