/*
 * Drives the jump from key press to landing. Awake finds the player and settles whether the
 * feature runs at all; Start collects the wheels whose suspension is changed later. Each frame
 * Update advances the cool-down, and JumpSetup launches through JumpUp on a press and calls
 * PlaneChair while isJumping holds. Other features can read isJumping as the sign of a flight in
 * progress. Steps that need the rigid body get the controller through DrivenController, which
 * returns it only when the body exists too.
 */
#include "player/jump/wc_jump_feature_ten_levels.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/input/input_action.h"
#include "engine/math/quaternion.h"
#include "input/InputGetKeys.h"
#include "player/controller/base_wheelchair_controller.h"
#include "player/jump/jump_direction.h"
#include "player/root/player_ref_ten_levels.h"

namespace {

bool JumpPressed() {
  const engine::input::InputAction* jump = InputGetKeys::Global().Jump();
  return jump != nullptr && jump->WasPressedThisFrame();
}

}  // namespace

BaseWheelchairController* WcJumpFeatureTenLevels::Controller() const {
  const PlayerRefTenLevels* root = player.get();
  return root != nullptr ? root->wcController.get() : nullptr;
}

BaseWheelchairController* WcJumpFeatureTenLevels::DrivenController() {
  BaseWheelchairController* controller = Controller();
  if (controller != nullptr && controller->rb.get() != nullptr) return controller;
  // Several steps can ask in every frame; the flag keeps a lasting loss from filling the log.
  if (!missingReported_) {
    missingReported_ = true;
    engine::LogError(engine::Format("{0} em {1}: player, wcController ou rigidbody não referenciado; o pulo fica desligado.",
                                    typeName(), gameObject().name()),
                     this);
  }
  return nullptr;
}

void WcJumpFeatureTenLevels::Awake() {
  if (player.get() == nullptr) player = GetComponent<PlayerRefTenLevels>();
  // Decided once: if a part is missing now, assigning it later does not enable the jump.
  hasParts_ = DrivenController() != nullptr;
}

void WcJumpFeatureTenLevels::Start() {
  if (!hasParts_) return;
  const BaseWheelchairController* controller = DrivenController();
  if (controller == nullptr) return;
  wheelColliders.clear();
  for (engine::WheelCollider* wheel : controller->wheels.GetWheelsList()) wheelColliders.emplace_back(wheel);
}

void WcJumpFeatureTenLevels::Update() {
  if (!hasParts_) return;
  if (seconds < 1.0f) seconds += engine::Time::deltaTime();
  // JumpUp sets the counter to -0.2, so about 0.2 s of frame time must pass before this turns true
  // again.
  canJump = seconds > 0.0f;
  JumpSetup();
}

void WcJumpFeatureTenLevels::JumpSetup() {
  const BaseWheelchairController* controller = DrivenController();
  if (controller == nullptr) return;
  // The rpm test blocks only when jumpBack is off: -5 rpm is then refused and -4 accepted. While
  // the whole condition fails, isJumping stays as it was, which carries it through the flight; the
  // first passing frame without a press clears it.
  if (canJump && controller->isGrounded && !(controller->currentRPM <= -5.0f && !jumpBack)) {
    const bool pressed = JumpPressed();
    if (pressed) JumpUp();
    isJumping = pressed;
  }
  if (isJumping) PlaneChair();
}

void WcJumpFeatureTenLevels::JumpUp() {
  BaseWheelchairController* controller = DrivenController();
  if (controller == nullptr) return;
  engine::Vector3 direction;
  // The throttle is tested apart from the wheels' rpm: a chair still rolling forward with negative
  // throttle is refused here when jumpBack is off, before suspension, cool-down or event are
  // touched.
  if (!JumpLaunchDirection(controller->transform(), controller->verticalInput, jumpDirection, localUpAxis, jumpBack,
                           direction)) {
    return;
  }
  // Comes before the push so the wheels are already short when the body starts to rise.
  DisableWheelsSuspension();
  engine::Rigidbody& body = *controller->rb;
  if (zerarInertia) {
    // Here jumpForce acts as a speed in m/s and earlier motion is lost; in the other branch it is
    // an impulse in N s, where 500 changes a 100 kg body's speed by 5 m/s. Retune the value when
    // switching.
    body.set_velocity(direction * jumpForce);
  } else {
    body.AddForce(direction * jumpForce, engine::ForceMode::Impulse);
  }
  seconds = -kCooldown;
  OnJump.Invoke();
  StartRoutine(RestauraSuspensao());
}

void WcJumpFeatureTenLevels::PlaneChair() {
  if (!planeChair) return;
  BaseWheelchairController* controller = DrivenController();
  if (controller == nullptr) return;
  engine::Rigidbody& body = *controller->rb;
  const engine::Quaternion current = body.rotation();
  // The target keeps the heading and drops pitch and roll. With planeSmooth 4 and 0.02 s frames,
  // each call turns 8% of the way that is left.
  const engine::Quaternion level = engine::Quaternion::Euler(0.0f, current.eulerAngles().y, 0.0f);
  body.MoveRotation(engine::Quaternion::Slerp(current, level, planeSmooth * engine::Time::deltaTime()));
}

void WcJumpFeatureTenLevels::DisableWheelsSuspension() {
  for (const auto& wheel : wheelColliders) {
    if (engine::WheelCollider* w = wheel.get()) w->set_suspensionDistance(kLaunchSuspension);
  }
}

engine::Routine WcJumpFeatureTenLevels::RestauraSuspensao() {
  // The wait is shorter than kCooldown; raising it above that would let this routine lengthen the
  // suspension during a following launch.
  co_await engine::WaitSeconds{kSuspensionDelay};
  for (const auto& wheel : wheelColliders) {
    if (engine::WheelCollider* w = wheel.get()) w->set_suspensionDistance(kRestoredSuspension);
  }
}

// Only settings, the player reference and the event are registered; the counter, jump flags and
// wheel list are run-time state that the methods above rebuild.
void WcJumpFeatureTenLevels::Reflect(engine::TypeBuilder<WcJumpFeatureTenLevels>& t) {
  t.Base<engine::Behaviour>();
  t.Field("jumpForce", &WcJumpFeatureTenLevels::jumpForce);
  t.Field("zerarInertia", &WcJumpFeatureTenLevels::zerarInertia);
  t.Field("jumpDirection", &WcJumpFeatureTenLevels::jumpDirection);
  t.Field("jumpBack", &WcJumpFeatureTenLevels::jumpBack);
  t.Field("localUpAxis", &WcJumpFeatureTenLevels::localUpAxis);
  t.Field("planeChair", &WcJumpFeatureTenLevels::planeChair);
  t.Field("planeSmooth", &WcJumpFeatureTenLevels::planeSmooth);
  t.Field("player", &WcJumpFeatureTenLevels::player);
  t.Field("OnJump", &WcJumpFeatureTenLevels::OnJump);
  t.Operation("SetPlaneChair", &WcJumpFeatureTenLevels::SetPlaneChair);
  t.Operation("SetLocalUpAxis", &WcJumpFeatureTenLevels::SetLocalUpAxis);
}
