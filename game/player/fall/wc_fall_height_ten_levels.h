#pragma once
// Measures each airborne phase late in the frame and raises FallImpact on a landing from more
// than `minFallDistance` metres below the flight's peak.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "player/fall/fall_rules.h"

class PlayerRefTenLevels;

class WcFallHeightTenLevels : public engine::Behaviour {
 public:
  float minFallDistance = 0.0f;  // metres
  float floorDistance = 0.0f;    // highest height of the current flight, metres
  bool wasGrounded = false;
  engine::Ref<PlayerRefTenLevels> player;
  engine::Event<> FallImpact;  // authored on the template

  void Awake() override;
  void LateUpdate() override;
  void FallImpactSetup();

  static void Reflect(engine::TypeBuilder<WcFallHeightTenLevels>& t);

 private:
  FallRules::FlightPeak peak_;
  float height_ = 0.0f;  // the chair's height this frame
  bool hasParts_ = false;
};
