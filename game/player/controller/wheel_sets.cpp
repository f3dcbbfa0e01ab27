/*
 * Registers both wheel sets under the same four names, though WC refers to colliders and WT to
 * transforms.
 */
#include "player/controller/wheel_sets.h"

#include "engine/core/type_registry.h"

void WC::Reflect(engine::TypeBuilder<WC>& t) {
  t.Field("wheelFL", &WC::wheelFL);
  t.Field("wheelFR", &WC::wheelFR);
  t.Field("wheelRL", &WC::wheelRL);
  t.Field("wheelRR", &WC::wheelRR);
}

void WT::Reflect(engine::TypeBuilder<WT>& t) {
  t.Field("wheelFL", &WT::wheelFL);
  t.Field("wheelFR", &WT::wheelFR);
  t.Field("wheelRL", &WT::wheelRL);
  t.Field("wheelRR", &WT::wheelRR);
}
