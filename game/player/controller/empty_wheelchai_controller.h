#pragma once
// A controller that does nothing: the chair gets no torque, brake or steering from it.
#include "player/controller/base_wheelchair_controller.h"

class EmptyWheelchaiController : public BaseWheelchairController {
 public:
  void Awake() override {}
  void OnValidate() override {}
  void Update() override {}
  void FixedUpdate() override {}
  void ProcessInput(float&, float&, bool&) override {}
  bool GetTurnAroundInput() override { return false; }

  static void Reflect(engine::TypeBuilder<EmptyWheelchaiController>& t);
};
