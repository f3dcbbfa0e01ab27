#pragma once
// A boost pad: a trigger box that pushes or launches the player's chair while it is on it.
// A constant pad moves the chair along its direction on every physics step the chair's main
// collider is inside; an impulse pad launches it when it enters grounded, and again on every
// step it stays grounded inside, until it leaves. The pad reaches the player only through
// PlayerRefTenLevels::instance and does nothing while there is none.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/vector3.h"

namespace engine {
class BoxCollider;
class Collider;
class Rigidbody;
}  // namespace engine

namespace GameManager::TenLevelsManager {

// How `direction` is read: its x and z in the chair's frame (y as given), in the chair's frame,
// in the world, or in the pad's frame.
enum class EDirectionType { XZDirection = 0, PlayerDirection = 1, WorldDirection = 2, ThisTransform = 3 };
enum class EImpulseType { ConstantMovement = 0, Impulse = 1 };

class GroundBoost : public engine::Behaviour {
 public:
  float boostForce = 1.5f;  // m/s (constant pads), or see SetBoost
  bool zerarInercia = false;  // stop the chair before each boost
  engine::Vector3 direction;
  EDirectionType directionType = EDirectionType::XZDirection;
  EImpulseType impulseType = EImpulseType::ConstantMovement;
  bool useVelocityChange = false;  // constant pads: add velocity instead of moving the body
  bool allowNewImpulse = true;     // false from the player's entry into an impulse pad to its exit
  engine::Ref<engine::BoxCollider> boxCollider;  // the pad's trigger; its own when not set
  engine::Event<> onPlayerEnter;  // impulse pads: every entry of the player's main collider
  float lastPumpUpTime = -1.0f;   // game time of the last pump-up sound

  EImpulseType ImpulseType() const { return impulseType; }
  engine::Event<>& OnPlayerEnter() { return onPlayerEnter; }

  // One boost of the player's body, as the pad's settings say.
  void SetBoost(engine::Rigidbody& playerBody);
  // The unit boost direction for the player's body (zero when `direction` gives none).
  engine::Vector3 CalculateBoostDirection(const engine::Rigidbody& playerBody) const;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // The pump-up sound plays at most once per this many seconds of game time.
  static constexpr float kPumpUpInterval = 0.5f;

  static void Reflect(engine::TypeBuilder<GroundBoost>& t);

 private:
  void PlayPumpUp();
};

void RegisterBoostEnums();

}  // namespace GameManager::TenLevelsManager
