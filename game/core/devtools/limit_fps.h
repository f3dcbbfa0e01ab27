#pragma once
// Forces the engine's target frame rate to `targetFPS` at start and again every frame, over
// whatever else set it (the game manager's 60 at start-up, the frame-rate display's 120), and
// logs the change each time.
#include "engine/core/component.h"
#include "engine/core/type_builder_fwd.h"

class LimitFPS : public engine::Behaviour {
 public:
  int targetFPS = 60;  // frames per second; authors keep it within 1 to 300
  int lastLimit = 0;   // the limit applied last

  void Start() override;
  void Update() override;
  void SetLimit();

  static void Reflect(engine::TypeBuilder<LimitFPS>& t);
};
