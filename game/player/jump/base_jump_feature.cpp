/*
 * Runs a chair jump whose steps derived classes can replace. Each frame Update advances the
 * cool-down counter and refreshes canJump, then JumpSetup asks GetJumpInput for a press, launches
 * through JumpUp and levels the chair while isJumping holds. JumpUp shortens the suspension of the
 * wheels collected in Start, pushes the rigid body, restarts the cool-down, raises OnJump and
 * leaves a routine to restore the suspension. ForceJump enters the same path without input.
 */
#include "player/jump/base_jump_feature.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/input/input_action.h"
#include "engine/math/quaternion.h"
#include "input/InputGetKeys.h"
#include "player/base_player_ref.h"
#include "player/controller/base_wheelchair_controller.h"
#include "player/jump/jump_direction.h"

namespace {
// Distances in metres, then times in seconds. The cool-down outlasts the suspension delay, so
// unless it is reset early, the next jump starts with the wheels' travel restored.
constexpr float kLaunchSuspension = 0.01f;
constexpr float kRestoredSuspension = 0.1f;
constexpr float kSuspensionDelay = 0.1f;
constexpr float kCooldown = 0.2f;
}  // namespace

BaseWheelchairController* BaseJumpFeature::Controller() const {
  const BasePlayerRef* root = player.get();
  return root != nullptr ? root->wcController.get() : nullptr;
}

void BaseJumpFeature::Awake() {
  if (player.get() == nullptr) player = GetComponent<BasePlayerRef>();
  // This only reports; Update and JumpUp test the same parts again, so parts assigned later still
  // enable the jump.
  if (Controller() == nullptr || Controller()->rb.get() == nullptr) {
    engine::LogError(engine::Format("{0} em {1}: player, wcController ou rigidbody não referenciado; o pulo fica desligado.",
                                    typeName(), gameObject().name()),
                     this);
  }
}

void BaseJumpFeature::Start() {
  wheelColliders.clear();
  if (const BaseWheelchairController* controller = Controller()) {
    for (engine::WheelCollider* wheel : controller->wheels.GetWheelsList()) wheelColliders.emplace_back(wheel);
  }
}

void BaseJumpFeature::Update() {
  if (Controller() == nullptr || Controller()->rb.get() == nullptr) return;
  // Counts up from -0.2 after a jump and stops once it reaches 1. With 0.03 s frames the seventh
  // gives 0.01, the first value above 0, and canJump returns.
  if (seconds < 1.0f) seconds += engine::Time::deltaTime();
  canJump = seconds > 0.0f;
  JumpSetup();
}

bool BaseJumpFeature::IsPlayerMovingForward() const {
  const BaseWheelchairController* controller = Controller();
  // With jumpBack off, -4 rpm still passes and -5 does not.
  return jumpBack || (controller != nullptr && controller->currentRPM > -5.0f);
}

bool BaseJumpFeature::CanPerformJump() const {
  const BaseWheelchairController* controller = Controller();
  return canJump && controller != nullptr && controller->isGrounded;
}

void BaseJumpFeature::JumpSetup() {
  // In the air or during the cool-down isJumping keeps its value, so levelling lasts through the
  // flight; the first frame that passes this test without a press ends it.
  if (CanPerformJump() && IsPlayerMovingForward()) {
    const bool pressed = GetJumpInput();
    if (pressed) JumpUp();
    isJumping = pressed;
  }
  if (isJumping) PlaneChair();
}

void BaseJumpFeature::ForceJump() {
  if (!CanPerformJump()) return;
  JumpUp();
  isJumping = true;
}

void BaseJumpFeature::ResetJumpCooldown() {
  seconds = 1.0f;
  // Set here too, since Update would refresh it only on its next run; a ForceJump right after this
  // call can then pass.
  canJump = true;
}

engine::Vector3 BaseJumpFeature::GetJumpDirectionVector() const {
  const BaseWheelchairController* controller = Controller();
  if (controller == nullptr) return engine::Vector3::up();
  engine::Vector3 direction = engine::Vector3::up();
  // Passing true for jumpBack guarantees a direction even where JumpUp would refuse a backward
  // jump.
  JumpLaunchDirection(controller->transform(), controller->verticalInput, jumpDirection, localUpAxis, true, direction);
  return direction.normalized();
}

void BaseJumpFeature::JumpUp() {
  BaseWheelchairController* controller = Controller();
  if (controller == nullptr || controller->rb.get() == nullptr) return;
  engine::Vector3 direction;
  if (!JumpLaunchDirection(controller->transform(), controller->verticalInput, jumpDirection, localUpAxis, jumpBack,
                           direction)) {
    return;
  }
  DisableWheelsSuspension();
  // The direction keeps its length: with shares (0.2, 1), forward throttle, level ground and force
  // 2500, the impulse is 2500 up and 500 forward.
  controller->rb->AddForce(direction * jumpForce, engine::ForceMode::Impulse);
  // Set before OnJump, so a listener that calls ResetJumpCooldown is not overruled.
  seconds = -kCooldown;
  OnJump.Invoke();
  StartRoutine(RestauraSuspensao());
}

void BaseJumpFeature::PlaneChair() {
  BaseWheelchairController* controller = Controller();
  if (!planeChair || controller == nullptr || controller->rb.get() == nullptr) return;
  engine::Rigidbody& body = *controller->rb;
  const engine::Quaternion current = body.rotation();
  // Keeping only the yaw removes pitch and roll. With planeSmooth 6 and 0.02 s frames, each call
  // closes 12% of the remaining tilt.
  const engine::Quaternion level = engine::Quaternion::Euler(0.0f, current.eulerAngles().y, 0.0f);
  body.MoveRotation(engine::Quaternion::Slerp(current, level, planeSmooth * engine::Time::deltaTime()));
}

void BaseJumpFeature::DisableWheelsSuspension() {
  for (const auto& wheel : wheelColliders) {
    if (engine::WheelCollider* w = wheel.get()) w->set_suspensionDistance(kLaunchSuspension);
  }
}

engine::Routine BaseJumpFeature::RestauraSuspensao() {
  co_await engine::WaitSeconds{kSuspensionDelay};
  for (const auto& wheel : wheelColliders) {
    // The wheels get a fixed distance, not the one they had before the launch.
    if (engine::WheelCollider* w = wheel.get()) w->set_suspensionDistance(kRestoredSuspension);
  }
}

void BaseJumpFeature::Reflect(engine::TypeBuilder<BaseJumpFeature>& t) {
  t.Base<engine::Behaviour>();
  t.Field("jumpForce", &BaseJumpFeature::jumpForce);
  t.Field("jumpDirection", &BaseJumpFeature::jumpDirection);
  t.Field("jumpBack", &BaseJumpFeature::jumpBack);
  t.Field("localUpAxis", &BaseJumpFeature::localUpAxis);
  t.Field("planeChair", &BaseJumpFeature::planeChair);
  t.Field("planeSmooth", &BaseJumpFeature::planeSmooth);
  t.Field("player", &BaseJumpFeature::player);
  t.Field("OnJump", &BaseJumpFeature::OnJump);
  t.Operation("SetPlaneChair", &BaseJumpFeature::SetPlaneChair);
  t.Operation("SetLocalUpAxis", &BaseJumpFeature::SetLocalUpAxis);
  t.Operation("ForceJump", &BaseJumpFeature::ForceJump);
  t.Operation("ResetJumpCooldown", &BaseJumpFeature::ResetJumpCooldown);
}

bool DefaultJumpFeature::GetJumpInput() {
  const engine::input::InputAction* jump = InputGetKeys::Global().Jump();
  // Holding the key does not repeat the jump; a missing action counts as no press.
  return jump != nullptr && jump->WasPressedThisFrame();
}

void DefaultJumpFeature::Reflect(engine::TypeBuilder<DefaultJumpFeature>& t) {
  t.Base<BaseJumpFeature>();
}
