#pragma once
// The generic jump: the ten-levels jump as overridable steps, always an impulse, with its input
// left to the concrete class and a few helpers for tools (force a jump, reset the cool-down).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics/wheel_collider.h"

class BasePlayerRef;
class BaseWheelchairController;

class BaseJumpFeature : public engine::Behaviour {
 public:
  float jumpForce = 2500.0f;  // N s
  engine::Vector2 jumpDirection{0.2f, 1.0f};
  bool isJumping = false;
  bool canJump = false;
  bool jumpBack = true;
  bool localUpAxis = false;
  bool planeChair = true;
  float planeSmooth = 6.0f;
  float seconds = 0.0f;
  engine::Ref<BasePlayerRef> player;
  std::vector<engine::Ref<engine::WheelCollider>> wheelColliders;
  engine::Event<> OnJump;

  float JumpForce() const { return jumpForce; }
  engine::Vector2 JumpDirection() const { return jumpDirection; }
  bool IsJumping() const { return isJumping; }
  bool CanJump() const { return canJump; }
  bool JumpBackEnabled() const { return jumpBack; }
  bool LocalUpAxis() const { return localUpAxis; }
  bool PlaneChairEnabled() const { return planeChair; }
  float PlaneSmooth() const { return planeSmooth; }
  float Seconds() const { return seconds; }
  BasePlayerRef* Player() const { return player.get(); }
  engine::Event<>& OnJumpEvent() { return OnJump; }
  const std::vector<engine::Ref<engine::WheelCollider>>& WheelColliders() const { return wheelColliders; }

  void Awake() override;
  void Start() override;
  void Update() override;
  virtual void JumpSetup();
  virtual bool GetJumpInput() = 0;
  virtual void PlaneChair();
  virtual void JumpUp();
  virtual void DisableWheelsSuspension();
  virtual engine::Routine RestauraSuspensao();
  virtual void SetPlaneChair(bool value) { planeChair = value; }
  virtual void SetLocalUpAxis(bool value) { localUpAxis = value; }
  // Jumps now when the cool-down has run out and the chair is grounded, whatever the wheels' rpm.
  virtual void ForceJump();
  virtual bool CanPerformJump() const;
  virtual void ResetJumpCooldown();

  // The launch direction for this frame's throttle, normalised.
  engine::Vector3 GetJumpDirectionVector() const;
  bool IsPlayerMovingForward() const;

  static void Reflect(engine::TypeBuilder<BaseJumpFeature>& t);

 protected:
  BaseWheelchairController* Controller() const;
};

// The generic jump on `Jump` of map `Global`.
class DefaultJumpFeature : public BaseJumpFeature {
 public:
  bool GetJumpInput() override;

  static void Reflect(engine::TypeBuilder<DefaultJumpFeature>& t);
};
