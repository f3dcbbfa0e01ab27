/*
 * Hands the base controller's input hooks to PlayerDriveInput and leaves the driving itself to the
 * base class.
 */
#pragma once
// The shipped player's controller: input from the player's controls.
#include "player/controller/base_wheelchair_controller.h"
#include "player/controller/player_drive_input.h"

class WcControllerTenLevels : public BaseWheelchairController {
 public:
  void ProcessInput(float& vertical, float& horizontal, bool& isBraking) override {
    PlayerDriveInput::Read(vertical, horizontal, isBraking);
  }
  // A press while isTurning is set is dropped, not queued.
  bool GetTurnAroundInput() override { return PlayerDriveInput::TurnAroundPressed() && !isTurning; }

  static void Reflect(engine::TypeBuilder<WcControllerTenLevels>& t);
};
