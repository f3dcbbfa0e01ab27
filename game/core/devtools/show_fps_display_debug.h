#pragma once
// The measured frame rate across the bottom tenth of the screen, through the debug GUI: the
// frame time smoothed over about ten frames, shown once a second as "60 FPS", green from 30,
// yellow from 20, red below. Its creation sets the target frame rate to 120.
#include "engine/core/component.h"
#include "engine/core/type_builder_fwd.h"

class ShowFpsDisplayDebug : public engine::Behaviour {
 public:
  float deltaTime = 0.0f;            // smoothed frame time, seconds
  float fps = 0.0f;                  // the rate shown, frames per second
  float updateInterval = 1.0f;       // seconds between refreshes of the shown rate
  float timeSinceLastUpdate = 0.0f;  // seconds

  void Awake() override;
  void Update() override;
  void OnDebugGui() override;

  static void Reflect(engine::TypeBuilder<ShowFpsDisplayDebug>& t);
};
