/*
 * Registers just the shared preset values, since this type adds no fields of its own.
 */
#include "player/presets/temp_wheel_chair_data_preset.h"

#include "engine/core/type_registry.h"
#include "player/shared_record.h"

void TempWheelChairDataPreset::Reflect(engine::TypeBuilder<TempWheelChairDataPreset>& t) {
  WheelchairPresetValues::ReflectValues(t);
}
