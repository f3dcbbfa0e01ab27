/*
 * Registers DefaultWheelchairController as a BaseWheelchairController, with no fields of its own.
 */
#include "player/controller/default_wheelchair_controller.h"

#include "engine/core/type_registry.h"

void DefaultWheelchairController::Reflect(engine::TypeBuilder<DefaultWheelchairController>& t) {
  t.Base<BaseWheelchairController>();
}
