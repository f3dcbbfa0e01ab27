/*
 * Reads the shared input actions afresh on each call and keeps no state between calls.
 */
#include "player/controller/player_drive_input.h"

#include "engine/input/input_action.h"
#include "input/InputGetKeys.h"

namespace PlayerDriveInput {

void Read(float& vertical, float& horizontal, bool& isBraking) {
  const engine::Vector3 move = InputGetKeys::MoveWASD();
  vertical = move.y;
  horizontal = move.x;
  const engine::input::InputAction* brake = InputGetKeys::Global().Brake();
  // A null action counts as a released brake.
  isBraking = brake != nullptr && brake->IsPressed();
}

bool TurnAroundPressed() {
  const engine::input::InputAction* turn = InputGetKeys::WheelchairFreeMove().TurnOff();
  // True only in the frame of the press, so holding the key asks once.
  return turn != nullptr && turn->WasPressedThisFrame();
}

}  // namespace PlayerDriveInput
