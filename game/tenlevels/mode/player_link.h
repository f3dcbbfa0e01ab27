#pragma once
// How the mode and its statistics reach the parts of a spawned wheelchair: the preset, the
// controller's first-movement event and grounded flag, the fall detector's event and the jump
// event. A part the player lacks is logged and its step skipped, never dereferenced.
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class BasePlayerRef;
class PlayerRefTenLevels;
class WheelChairDataPreset;

namespace GameManager::TenLevelsManager::PlayerLink {

// An event living on a part of the player, with that part's liveness: once the part is
// destroyed (its level unloaded) the event must not be touched.
struct PartEvent {
  engine::Event<>* event = nullptr;
  engine::RefBase owner;

  engine::Event<>* get() const { return owner.GetObject() != nullptr ? event : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
};

// The root as the ten-levels player root, or null when it is another kind of root.
PlayerRefTenLevels* AsTenLevelsRoot(BasePlayerRef* root);

// Applies a difficulty's preset to the chair controller and then to the friction component.
void ApplyPreset(PlayerRefTenLevels& root, WheelChairDataPreset* preset);

// The controller's one-time first-movement event.
PartEvent FirstMovementEvent(PlayerRefTenLevels& root);
// The fall detector's event.
PartEvent FallenEvent(PlayerRefTenLevels& root);
// The jump feature's event.
PartEvent JumpEvent(PlayerRefTenLevels& root);
// Whether the chair's wheels touch the ground; false without a controller.
bool IsGrounded(const PlayerRefTenLevels& root);

}  // namespace GameManager::TenLevelsManager::PlayerLink
