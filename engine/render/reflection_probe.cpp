/*
 * Counts a probe's refreshes: scripted ones at each RenderProbe call, automatic ones once in Start
 * or at each LateUpdate, depending on what refreshMode holds at that moment.
 */
#include "engine/render/reflection_probe.h"

#include "engine/core/type_registry.h"

namespace engine {

int ReflectionProbe::RenderProbe() {
  ++scriptedRenders_;
  return refreshCount();
}

void ReflectionProbe::Start() {
  if (refreshMode == ReflectionProbeRefreshMode::OnAwake) ++automaticRefreshes_;
}

void ReflectionProbe::LateUpdate() {
  if (refreshMode == ReflectionProbeRefreshMode::EveryFrame) ++automaticRefreshes_;
}

void ReflectionProbe::Reflect(TypeBuilder<ReflectionProbe>& t) {
  t.Field("refreshMode", &ReflectionProbe::refreshMode);
}

}  // namespace engine
