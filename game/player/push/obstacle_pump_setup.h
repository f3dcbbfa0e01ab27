#pragma once
// The marker of an obstacle that bounces the player, with the strength of the push.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/physics/rigidbody.h"

class ObstaclePumpSetup : public engine::Behaviour {
 public:
  bool isKinematic = true;
  float forceMultiplier = 5000.0f;  // impulse along the contact normal, N s
  float randomTorque = 8000.0f;     // tipping torque impulse cap and factor, N m s
  engine::Ref<engine::Rigidbody> rb;

  // Takes its own rigid body, sets its kinematic flag and a mass of 1.
  void Awake() override;

  static void Reflect(engine::TypeBuilder<ObstaclePumpSetup>& t);
};
