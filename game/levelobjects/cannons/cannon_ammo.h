#pragma once
// A cannon's projectile: it never flies faster than `maxVelocity` (checked every physics step)
// and removes itself once it falls below y = -5.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace engine {
class Rigidbody;
}

class CannonAmmo : public engine::Behaviour {
 public:
  engine::Ref<engine::Rigidbody> rb;
  float maxVelocity = 100.0f;  // m/s

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;

  // Projectiles below this height are removed, metres.
  static constexpr float kRemoveBelowY = -5.0f;

  static void Reflect(engine::TypeBuilder<CannonAmmo>& t);
};
