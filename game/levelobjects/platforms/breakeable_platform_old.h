#pragma once
// The older breakable platform: as soon as its weighing area carries any mass it counts
// `secondsToBreak` down (and keeps counting after the weight has left), then falls as the new
// platform does.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace engine {
class Rigidbody;
}

class TriggerWeight;

class BreakeablePlatformOld : public engine::Behaviour {
 public:
  float secondsToBreak = 1.0f;  // counted down in place
  bool breakPlatform = false;   // latched by the first weight
  engine::Ref<TriggerWeight> triggerWeight;
  engine::Ref<engine::Rigidbody> rb;

  void Awake() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<BreakeablePlatformOld>& t);

 private:
  bool broken_ = false;
};
