#pragma once
// A wheelchair tuning as a data asset; the ten-levels mode keeps one per difficulty and applies
// it to the spawned chair's controller and friction component.
#include "engine/core/data_asset.h"
#include "engine/core/type_builder_fwd.h"
#include "player/controller/wheelchair_enums.h"
#include "player/presets/wheelchair_preset_values.h"

class WheelChairDataPreset : public engine::DataAsset, public WheelchairPresetValues {
 public:
  AccelerationMode accelerationMode = AccelerationMode::allWheels;
  ESteerType steerType = ESteerType::Old;

  static void Reflect(engine::TypeBuilder<WheelChairDataPreset>& t);
};
