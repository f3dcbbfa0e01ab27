#include "engine/render/reflection_probe.h"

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

}  // namespace engine
