#pragma once
// The push the chair takes from marked obstacles: on first contact with an object carrying
// ObstaclePumpSetup, an impulse along the contact normal (and a tipping torque that grows with
// the impact speed), then a cool-down of `minTimeToCollision` seconds of game time.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/physics/physics_types.h"

class PlayerRefTenLevels;

class CollisionAddImpulse : public engine::Behaviour {
 public:
  float minTimeToCollision = 0.1f;  // seconds
  float seconds = 0.0f;             // cool-down counter; a push may happen at 0 or above
  engine::Ref<PlayerRefTenLevels> player;
  engine::Event<> OnCollision;  // raised on every push

  void Awake() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  static void Reflect(engine::TypeBuilder<CollisionAddImpulse>& t);

 private:
  bool hasParts_ = false;
};
