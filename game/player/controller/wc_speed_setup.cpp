/*
 * Registers the fields of WcSpeedSetup by name; with no Base call, it is described as a plain
 * record.
 */
#include "player/controller/wc_speed_setup.h"

#include "engine/core/type_registry.h"

void WcSpeedSetup::Reflect(engine::TypeBuilder<WcSpeedSetup>& t) {
  t.Field("maxSpeedLimit", &WcSpeedSetup::maxSpeedLimit);
  t.Field("maxSlope", &WcSpeedSetup::maxSlope);
  t.Field("maxTorque", &WcSpeedSetup::maxTorque);
  t.Field("minTorque", &WcSpeedSetup::minTorque);
  t.Field("slopeTorqueAdjust", &WcSpeedSetup::slopeTorqueAdjust);
}
