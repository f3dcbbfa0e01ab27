#pragma once
// Steering in the air: while the chair is off the ground, the steering input pushes it
// sideways along the camera's right axis (only the input's sign counts), at most once per
// physics step and at least `interval` seconds of frame time apart.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

class PlayerRefTenLevels;

class WcAirControlTenLevels : public engine::Behaviour {
 public:
  float airControlForce = 5.0f;  // m/s^2 (an acceleration, whatever the mass)
  float interval = 0.01f;        // seconds
  float seconds = 0.0f;
  engine::Ref<PlayerRefTenLevels> player;
  // The scene's main camera (the object tagged "MainCamera"), taken at start.
  engine::Ref<engine::GameObject> mainCamera;

  // Takes the main camera; reports a missing player or controller once.
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  static void Reflect(engine::TypeBuilder<WcAirControlTenLevels>& t);

 private:
  bool hasParts_ = false;
};
