#pragma once
// Lets a level's reflection probe capture every frame while the level settles in (lights,
// moving props and the sky are applied over the first frames), then keeps the last capture.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/render/reflection_probe.h"

namespace GameManager::TenLevelsManager {

class TenLevelsSetupProbe final : public engine::Behaviour {
 public:
  engine::Ref<engine::ReflectionProbe> reflectionProbe;

  // Frames of per-frame captures after creation.
  static constexpr int kWarmUpFrames = 60;

  void Awake() override;
  // Captures the probe once.
  void Bake();
  // Asks the renderer to refresh the environment lighting.
  void UpdateEnvironment();

  static void Reflect(engine::TypeBuilder<TenLevelsSetupProbe>& t);

 private:
  engine::Routine WarmUp();
};

}  // namespace GameManager::TenLevelsManager
