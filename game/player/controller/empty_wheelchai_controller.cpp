/*
 * Registers EmptyWheelchaiController as a BaseWheelchairController with no added fields.
 */
#include "player/controller/empty_wheelchai_controller.h"

#include "engine/core/type_registry.h"

void EmptyWheelchaiController::Reflect(engine::TypeBuilder<EmptyWheelchaiController>& t) {
  t.Base<BaseWheelchairController>();
}
