#pragma once
// One horizontal boost per flight: `Boost` pressed while the jump lasts pushes the chair along
// its flattened forward axis, once until a frame finds it on the ground again.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

class PlayerRefTenLevels;

class WcAirBoostFeatureTenLevels : public engine::Behaviour {
 public:
  enum class AirBoostType : int { PhysicsImpulse = 0, DirectVelocity = 1 };

  static engine::Ref<WcAirBoostFeatureTenLevels> instance;

  float boostForce = 2500.0f;  // N s as an impulse, m/s as a direct velocity
  AirBoostType boostType = AirBoostType::PhysicsImpulse;
  bool zerarInerciaAntes = true;  // clear velocity and spin first (direct velocity)
  bool canUseBoost = false;
  bool boostUsed = false;
  engine::Ref<PlayerRefTenLevels> player;
  engine::Event<> OnAirBoost;  // authored on the template

  void Awake() override;
  // Reports a missing player, jump feature or controller once (all parts are awake by now).
  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<WcAirBoostFeatureTenLevels>& t);

 private:
  void BoostStep();
  bool hasParts_ = false;
};

void RegisterAirBoostTypeEnum();
