#pragma once
// The jump: on `Jump` while the chair stands on its rear wheels and the cool-down has run out,
// the chair is launched (impulse, or new velocity with `zerarInertia`), the wheels' suspension
// drops to 0.01 m for 0.1 s so they do not absorb the launch, OnJump is raised, and the chair is
// levelled while the jump lasts. Times in seconds of game time.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/vector2.h"
#include "engine/physics/wheel_collider.h"

class PlayerRefTenLevels;
class BaseWheelchairController;

class WcJumpFeatureTenLevels : public engine::Behaviour {
 public:
  float jumpForce = 500.0f;
  bool zerarInertia = false;
  // x: forward or backward share; y: up share in the local-axis mode.
  engine::Vector2 jumpDirection;
  bool isJumping = false;
  bool canJump = false;
  bool jumpBack = false;
  bool localUpAxis = false;
  bool planeChair = true;
  float planeSmooth = 4.0f;  // per second
  float seconds = 0.0f;      // cool-down counter
  engine::Ref<PlayerRefTenLevels> player;
  std::vector<engine::Ref<engine::WheelCollider>> wheelColliders;
  engine::Event<> OnJump;  // authored on the template

  void Awake() override;
  void Start() override;
  void Update() override;

  void SetPlaneChair(bool value) { planeChair = value; }
  void SetLocalUpAxis(bool value) { localUpAxis = value; }
  void JumpSetup();
  void JumpUp();
  void PlaneChair();
  void DisableWheelsSuspension();
  engine::Routine RestauraSuspensao();

  static constexpr float kLaunchSuspension = 0.01f;    // metres, during the launch
  static constexpr float kRestoredSuspension = 0.1f;   // metres, after it
  static constexpr float kSuspensionDelay = 0.1f;      // seconds
  static constexpr float kCooldown = 0.2f;             // seconds

  static void Reflect(engine::TypeBuilder<WcJumpFeatureTenLevels>& t);

 private:
  BaseWheelchairController* Controller() const;
  // The controller with its rigid body, or null: the step is skipped, and the first miss (at
  // creation, or later when a part is destroyed) is reported.
  BaseWheelchairController* DrivenController();
  bool hasParts_ = false;
  bool missingReported_ = false;
};
