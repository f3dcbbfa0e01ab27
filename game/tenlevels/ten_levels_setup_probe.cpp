/*
 * Runs a reflection probe through a short routine that switches it to per-frame refresh, waits a
 * fixed number of frames, then switches it to scripted refresh with one last capture. The other
 * two entry points are single calls that can also be triggered by name.
 */
#include "tenlevels/ten_levels_setup_probe.h"

#include "engine/core/type_registry.h"
#include "engine/render/render_settings.h"

namespace GameManager::TenLevelsManager {

void TenLevelsSetupProbe::Awake() { StartRoutine(WarmUp()); }

engine::Routine TenLevelsSetupProbe::WarmUp() {
  if (engine::ReflectionProbe* probe = reflectionProbe.get()) {
    probe->refreshMode = engine::ReflectionProbeRefreshMode::EveryFrame;
  }
  for (int i = 0; i < kWarmUpFrames; ++i) co_await engine::NextFrame{};
  // The probe may have gone with its scene while we waited: look it up again.
  if (engine::ReflectionProbe* probe = reflectionProbe.get()) {
    // Under scripted refresh the probe updates only when asked, hence the explicit capture right
    // after the switch.
    probe->refreshMode = engine::ReflectionProbeRefreshMode::ViaScripting;
    probe->RenderProbe();
  }
}

void TenLevelsSetupProbe::Bake() {
  if (engine::ReflectionProbe* probe = reflectionProbe.get()) probe->RenderProbe();
}

void TenLevelsSetupProbe::UpdateEnvironment() { engine::DynamicGI::UpdateEnvironment(); }

void TenLevelsSetupProbe::Reflect(engine::TypeBuilder<TenLevelsSetupProbe>& t) {
  t.Field("reflectionProbe", &TenLevelsSetupProbe::reflectionProbe);
  t.Operation("Bake", &TenLevelsSetupProbe::Bake);
  t.Operation("UpdateEnvironment", &TenLevelsSetupProbe::UpdateEnvironment);
}

}  // namespace GameManager::TenLevelsManager
