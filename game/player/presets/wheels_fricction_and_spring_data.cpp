/*
 * Lists the record's six fields for the type registry; the strings are the keys that authored
 * presets use, unusual spellings included, so renaming one means changing the saved data too.
 */
#include "player/presets/wheels_fricction_and_spring_data.h"

#include "engine/core/type_registry.h"

void WheelsFricctionAndSpringData::Reflect(engine::TypeBuilder<WheelsFricctionAndSpringData>& t) {
  t.Field("defaultFriction", &WheelsFricctionAndSpringData::defaultFriction);
  t.Field("hightSlopesFricction", &WheelsFricctionAndSpringData::hightSlopesFricction);
  t.Field("slope", &WheelsFricctionAndSpringData::slope);
  t.Field("noFricction", &WheelsFricctionAndSpringData::noFricction);
  t.Field("lowFricction", &WheelsFricctionAndSpringData::lowFricction);
  t.Field("hightFricction", &WheelsFricctionAndSpringData::hightFricction);
}
