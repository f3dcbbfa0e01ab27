#pragma once
// A tuning held outside the asset (tuning tools): the preset's values without the drive and
// steering modes.
#include "engine/core/type_builder_fwd.h"
#include "player/presets/wheelchair_preset_values.h"

struct TempWheelChairDataPreset : WheelchairPresetValues {
  static void Reflect(engine::TypeBuilder<TempWheelChairDataPreset>& t);
};
