#pragma once
// A platform that gives way under the player: once the grounded chair's main collider stays in
// its trigger box, it leaves its parent, falls `timeToBreake` seconds of game time later and is
// destroyed 3 s after that. It breaks once.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/type_builder_fwd.h"

namespace engine {
class BoxCollider;
class Collider;
class Rigidbody;
}  // namespace engine

class BreakeablePlatformNew : public engine::Behaviour {
 public:
  float timeToBreake = 1.0f;  // seconds
  engine::Ref<engine::BoxCollider> boxCollider;  // its trigger; its own when not set
  engine::Ref<engine::Rigidbody> rb;              // the platform's body (authored)
  bool playerTrigger = false;                    // the break has begun

  void Awake() override;
  void OnTriggerStay(engine::Collider& other) override;

  static void Reflect(engine::TypeBuilder<BreakeablePlatformNew>& t);

 private:
  engine::Routine Break();
};
