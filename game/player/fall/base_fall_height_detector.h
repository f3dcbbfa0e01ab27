/*
 * Holds a landing detector's settings and flight state, with the landing reaction left
 * overridable.
 */
#pragma once
// The generic landing detector: the ten-levels landing rule, reading its own controller.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "player/fall/fall_rules.h"

class BaseWheelchairController;

class BaseFallHeightDetector : public engine::Behaviour {
 public:
  float minFallDistance = 0.0f;  // metres
  // Peak of the current flight, back to 0 while grounded; `peak_` writes it.
  float floorDistance = 0.0f;
  // Ground contact in the previous late frame. Starting false does not fake a landing, because
  // `peak_` also requires a flight.
  bool wasGrounded = false;
  engine::Ref<BaseWheelchairController> wcController;
  engine::Event<> FallImpact;

  void LateUpdate() override;
  virtual void FallImpactSetup();

  static void Reflect(engine::TypeBuilder<BaseFallHeightDetector>& t);

 protected:
  float height_ = 0.0f;

 private:
  FallRules::FlightPeak peak_;
};

class DefaultFallHeightDetector : public BaseFallHeightDetector {
 public:
  static void Reflect(engine::TypeBuilder<DefaultFallHeightDetector>& t);
};
