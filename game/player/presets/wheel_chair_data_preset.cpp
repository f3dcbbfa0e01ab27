/*
 * Registers the two mode fields first, then the shared preset values, so one asset type exposes
 * both.
 */
#include "player/presets/wheel_chair_data_preset.h"

#include "engine/core/type_registry.h"
#include "player/shared_record.h"

void WheelChairDataPreset::Reflect(engine::TypeBuilder<WheelChairDataPreset>& t) {
  t.Field("accelerationMode", &WheelChairDataPreset::accelerationMode);
  t.Field("steerType", &WheelChairDataPreset::steerType);
  WheelchairPresetValues::ReflectValues(t);
}
