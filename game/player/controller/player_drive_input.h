#pragma once
// The player's driving input through the shared input set: throttle and steering from the
// `Movement` action of map `Global`, brake held on `Brake` of `Global`, and the turn-around as
// `TurnOff` of map `WheelchairFreeMove` pressed this frame. A disabled map reports nothing.
namespace PlayerDriveInput {

void Read(float& vertical, float& horizontal, bool& isBraking);
bool TurnAroundPressed();

}  // namespace PlayerDriveInput
