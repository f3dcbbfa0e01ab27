/*
 * Drives a four-wheeled chair by setting motor torque, brake torque and steering angle on its
 * wheel colliders. Update gathers input and handles the turn-around; FixedUpdate first measures
 * speed, wheel RPM, slope and ground contact, then lets DriveSetup choose braking and a direction
 * from those values. Forward or Reverse sets currentTorque and currentSpeedLimit before
 * ApplyTorque and SteerSetup act on the wheels. Without a rigidbody, four wheels and both speed
 * setups, hasParts_ stays false and the physics step does nothing.
 */
#include "player/controller/base_wheelchair_controller.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"

namespace {

// One metre per second is 3600 metres per hour, so 10 m/s reads as 36 km/h.
constexpr float kKmhPerMs = 3.6f;

// a / b, with 0 for a limit that is not positive (a speed limit of 0 gives no share, not NaN).
float Share(float a, float b) { return b > 0.0f ? a / b : 0.0f; }

}  // namespace

BaseWheelchairController::BaseWheelchairController()
    : forwardSpeed(std::make_shared<WcSpeedSetup>(14.0f, 45.0f, 800.0f, 500.0f, true)),
      reverseSpeed(std::make_shared<WcSpeedSetup>(10.0f, 16.0f, 800.0f, 500.0f, true)) {}

// --- creation and validation

bool BaseWheelchairController::CheckParts() {
  // Names are gathered first so that a single message lists everything missing.
  std::string missing;
  if (rb.get() == nullptr) missing += " Rigidbody";
  if (wheels.wheelFL.get() == nullptr) missing += " wheelFL";
  if (wheels.wheelFR.get() == nullptr) missing += " wheelFR";
  if (wheels.wheelRL.get() == nullptr) missing += " wheelRL";
  if (wheels.wheelRR.get() == nullptr) missing += " wheelRR";
  if (!forwardSpeed) missing += " forwardSpeed";
  if (!reverseSpeed) missing += " reverseSpeed";
  if (missing.empty()) return true;
  engine::LogError(engine::Format("{0} em {1}: faltando{2}; o controle da cadeira fica parado.", typeName(),
                                  gameObject().name(), missing),
                   this);
  return false;
}

void BaseWheelchairController::Awake() {
  // Fetched before CheckParts, which counts a missing rigidbody as a missing part.
  rb = GetComponent<engine::Rigidbody>();
  onFirstMovementInvoked = false;
  hasParts_ = CheckParts();
  if (rb.get() != nullptr) {
    SetCenterMass();
    initialForwardCenterMass = rb->centerOfMass().z;
  }
  // Gives the limits usable values before the first DriveSetup replaces speed limit and torque.
  if (forwardSpeed) {
    currentSpeedLimit = forwardSpeed->maxSpeedLimit;
    currentTorque = forwardSpeed->maxTorque;
    // Allows 15 RPM per km/h, so a limit of 20 km/h gives 300 RPM. OnValidate uses the same factor
    // and the two must agree.
    maxAllowedRPM = forwardSpeed->maxSpeedLimit * 15.0f;
  }
}

void BaseWheelchairController::OnValidate() {
  if (forwardSpeed) maxAllowedRPM = forwardSpeed->maxSpeedLimit * 15.0f;
}

// --- per frame

void BaseWheelchairController::Update() {
  ProcessInput(verticalInput, horizontalInput, isBrakingInput);
  // Input of 0.01 or less on both axes does not count as movement. The flag makes the event fire
  // once until Awake clears it.
  if (!onFirstMovementInvoked && (std::fabs(verticalInput) > 0.01f || std::fabs(horizontalInput) > 0.01f)) {
    OnFirstMovement.Invoke();
    onFirstMovementInvoked = true;
    engine::Log("=== PRIMEIRO MOVIMENTO ===");
  }
  if (enableTurnArrow) {
    // A request made during a turn is ignored; the running turn carries on.
    if (GetTurnAroundInput() && !isTurning) StartTurnAround();
    if (isTurning) PerformTurnAround();
  }
}

// --- per physics step

void BaseWheelchairController::FixedUpdate() {
  // The calls below use the rigidbody, wheels and speed setups without null checks, so this guard
  // must stay first.
  if (!hasParts_) return;
  const engine::Vector3 velocity = rb->velocity();
  getCurrentRbSpeed = velocity.magnitude() * kKmhPerMs;
  getRbLinearVelocity = velocity;
  getCurrentWheelsSpeed = std::fabs(GetCurrentWheelSpeed());
  getCurrentTorque = GetMaxAppliedTorque();
  getCurrentBrakeTorque = GetMaxAppliedBrakeTorque();
  // DriveSetup runs later in this step, so reversing still holds the previous step's direction
  // here.
  const WcSpeedSetup& limits = reversing ? *reverseSpeed : *forwardSpeed;
  getCurrentMaxTorqueLimit = limits.maxTorque;
  getCurrentMinTorqueLimit = limits.minTorque;

  // These three readings must come before DriveSetup, which bases its braking, direction and
  // torque choices on them.
  currentRPM = GetMaxRearWheelRPM();
  getCurrentSlope = GetGroundSlope();
  isGrounded = GetIsGroundedState();

  AllignWheels();
  DriveSetup();
  AntiOverturning();
  SetupCenterOfMass();

  const float step = engine::Time::deltaTime();
  // Follows speed as a share of the current limit, not a change in velocity, and falls toward 0 in
  // the air. At 10 of 20 km/h the target is 0.5; starting from 0, a 0.02 s step blends in 0.3 of
  // it and gives 0.15.
  const float target = isGrounded ? engine::Mathf::Clamp01(Share(getCurrentRbSpeed, currentSpeedLimit)) : 0.0f;
  currentAcceleration += (target - currentAcceleration) * engine::Mathf::Clamp01(step * 15.0f);

  if (limitSpeed && (!isGroundOnly || isGrounded)) {
    // Velocity is read again so that changes made during this step count. Here maxSpeedLimit is in
    // m/s, while the speed setups hold km/h. Scaling keeps the direction: 20 m/s under a limit of
    // 10 halves each component.
    const engine::Vector3 v = rb->velocity();
    const float speed = v.magnitude();
    if (speed > maxSpeedLimit) {
      rb->set_velocity(speed > 0.00001f ? v / speed * maxSpeedLimit : engine::Vector3::zero());
    }
  }
}

// --- driving

void BaseWheelchairController::DriveSetup() {
  const float step = engine::Time::deltaTime();
  // The order sets the priority: braking input, then lost ground contact, then drive input, then a
  // steep slope, and last the gradual slowing on gentle ground.
  if (isBrakingInput) {
    HardBreak(1.0f);
  } else if (!isGrounded) {
    HardBreak(1000.0f);
    currentDecelerationTorque = 0.0f;
  } else if (verticalInput != 0.0f) {
    // Eases the coasting brake out at twice the rate it builds up, so a brief tap of drive input
    // does not fully reset it. With a smooth speed of 2 and a 0.02 s step, 0.08 of it goes per
    // step, against 0.04 of the gap gained when coasting.
    currentDecelerationTorque = engine::Mathf::Lerp(currentDecelerationTorque, 0.0f,
                                                    engine::Mathf::Clamp01(2.0f * decelerationSmoothSpeed * step));
    SetBrakeOnAll(0.0f);
  } else if (getCurrentSlope > 8.0f) {
    // Free wheels: without input the chair rolls down slopes steeper than 8 degrees.
    SetBrakeOnAll(0.0f);
    banguelaState = true;
    currentDecelerationTorque = 0.0f;
  } else {
    // Coasting brake torque grows gradually toward desacelerationTorque, so releasing the input
    // does not jerk the chair to a halt.
    currentDecelerationTorque = engine::Mathf::Lerp(currentDecelerationTorque, desacelerationTorque,
                                                    engine::Mathf::Clamp01(decelerationSmoothSpeed * step));
    SetBrakeOnAll(currentDecelerationTorque);
    banguelaState = false;
  }

  const float v = verticalInput;
  const float rearLeftRpm = wheels.wheelRL->rpm();
  if (rearLeftRpm < -0.1f) {
    // While the chair rolls backward, only backward input uses the reverse setup; forward or no
    // input goes to Forward, whose torque then works against the roll.
    reversing = v < -0.01f;
    if (reversing) {
      Reverse(v);
    } else {
      Forward(v);
    }
  } else {
    reversing = false;
    // Comes after the branches above, which clear the brakes on drive input, so this brake holds
    // for the step. The negative input still reaches Forward, and that torque starts the backward
    // roll until the rear-left wheel falls below -0.1 RPM and Reverse takes over.
    if (v < -0.01f && currentRPM > 1.0f) {
      HardBreak(1.0f);
      engine::Log("<color=orange>HardBreak()</color>");
    }
    Forward(v);
  }
}

void BaseWheelchairController::Forward(float v) {
  const WcSpeedSetup& s = *forwardSpeed;
  float torque = s.maxTorque;
  if (s.slopeTorqueAdjust && s.maxSlope != 0.0f) {
    // Pitch is negative with the nose up, so torque changes on climbs and stays at maxTorque on
    // level ground or descents. With maxSlope 20, maxTorque 800 and minTorque 500, a pitch of -10
    // gives 650. The zero test on maxSlope guards this division.
    const float t = engine::Mathf::Clamp01(-Pitch() / s.maxSlope);
    torque = s.maxTorque + t * (s.minTorque - s.maxTorque);
  }
  currentSpeedLimit = s.maxSpeedLimit;
  // Stored before ApplyTorque, which multiplies the axis by this field.
  currentTorque = torque;
  float factor = 1.0f;
  // Reaching either the speed limit or the RPM ceiling is enough to brake and cut the drive.
  if (!(getCurrentRbSpeed < s.maxSpeedLimit && currentRPM < std::fabs(maxAllowedRPM))) {
    HardBreak(1.0f);
    factor = 0.0f;
  }
  ApplyTorque(factor * v);
  SteerSetup();
}

void BaseWheelchairController::Reverse(float v) {
  const WcSpeedSetup& s = *reverseSpeed;
  float torque = s.maxTorque;
  if (s.slopeTorqueAdjust && s.maxSlope != 0.0f) {
    // Uses the unsigned ground slope, so reversing adjusts torque the same way uphill and
    // downhill.
    const float t = engine::Mathf::Clamp01(getCurrentSlope / s.maxSlope);
    torque = s.maxTorque + t * (s.minTorque - s.maxTorque);
  }
  currentSpeedLimit = s.maxSpeedLimit;
  currentTorque = torque;
  // No brake at the reverse limit: only the drive torque stops.
  const float factor = getCurrentRbSpeed < s.maxSpeedLimit ? 1.0f : 0.0f;
  ApplyTorque(factor * v);
  SteerSetup();
}

void BaseWheelchairController::HardBreak(float multiplier) {
  wheels.wheelRL->set_motorTorque(0.0f);
  wheels.wheelRR->set_motorTorque(0.0f);
  wheels.wheelFR->set_motorTorque(0.0f);
  wheels.wheelFL->set_motorTorque(0.0f);
  // The motors are cut on all four wheels, but the brake goes only to the axles breakType selects;
  // the others keep the brake torque they had.
  const float brake = handBrakeTorque * multiplier;
  if (breakType == BrakeType::FrontAndRear || breakType == BrakeType::RearOnly) {
    wheels.wheelRL->set_brakeTorque(brake);
    wheels.wheelRR->set_brakeTorque(brake);
  }
  if (breakType == BrakeType::FrontAndRear || breakType == BrakeType::FrontOnly) {
    wheels.wheelFL->set_brakeTorque(brake);
    wheels.wheelFR->set_brakeTorque(brake);
  }
}

void BaseWheelchairController::ApplyTorque(float axis) {
  // Nothing is left running in the air, since DriveSetup has already cut the motors through
  // HardBreak.
  if (!isGrounded) return;
  // Clears every motor first, so a change of accelerationMode leaves no old torque on an axle that
  // is no longer driven.
  SetMotorOnAll(0.0f);
  const float torque = currentTorque * axis;
  if (torque == 0.0f) return;
  switch (accelerationMode) {
    case AccelerationMode::allWheels:
      SetMotorOnAll(torque);
      break;
    case AccelerationMode::frontWheels:
      wheels.wheelFL->set_motorTorque(torque);
      wheels.wheelFR->set_motorTorque(torque);
      break;
    case AccelerationMode::backWheels:
      wheels.wheelRL->set_motorTorque(torque);
      wheels.wheelRR->set_motorTorque(torque);
      break;
  }
}

float BaseWheelchairController::SteerAngle(ESteerType type, float speedKmh, float forwardLimitKmh,
                                           float minSteerDegrees, float maxSteerDegrees) {
  // v / L with a limit of 0 grows without bound, so its share is full: the angle is minSteer.
  const float share = forwardLimitKmh > 0.0f ? engine::Mathf::Clamp01(speedKmh / forwardLimitKmh) : 1.0f;
  // Steering narrows as speed rises: with maxSteer 30, minSteer 10 and a limit of 40 km/h, 20 km/h
  // gives 20 degrees.
  const float byRule = maxSteerDegrees + share * (minSteerDegrees - maxSteerDegrees);
  switch (type) {
    case ESteerType::New:
      return byRule;
    case ESteerType::Old:
      return speedKmh <= 0.5f * forwardLimitKmh ? minSteerDegrees : byRule;
  }
  return 0.0f;
}

void BaseWheelchairController::SteerSetup() {
  // Measures speed against the forward limit in reverse as well, so the angle does not jump when
  // the direction changes.
  const float angle = SteerAngle(steerType, getCurrentRbSpeed, forwardSpeed->maxSpeedLimit, minSteer, maxSteer);
  wheels.wheelFL->set_steerAngle(angle * horizontalInput);
  wheels.wheelFR->set_steerAngle(angle * horizontalInput);
}

void BaseWheelchairController::SetMaxTorqueAndSpeed(float torque, float speedLimit) {
  currentSpeedLimit = speedLimit;
  currentTorque = torque;
}

void BaseWheelchairController::SetBrakeOnAll(float torque) {
  wheels.wheelFL->set_brakeTorque(torque);
  wheels.wheelFR->set_brakeTorque(torque);
  wheels.wheelRL->set_brakeTorque(torque);
  wheels.wheelRR->set_brakeTorque(torque);
}

void BaseWheelchairController::SetMotorOnAll(float torque) {
  wheels.wheelFL->set_motorTorque(torque);
  wheels.wheelFR->set_motorTorque(torque);
  wheels.wheelRL->set_motorTorque(torque);
  wheels.wheelRR->set_motorTorque(torque);
}

// --- measurements

float BaseWheelchairController::GetAcceleration() const {
  if (!isGrounded || rb.get() == nullptr) return 0.0f;
  // The unsmoothed counterpart of currentAcceleration, worked out from the velocity at the time of
  // the call.
  return engine::Mathf::Clamp01(Share(rb->velocity().magnitude() * kKmhPerMs, currentSpeedLimit));
}

float BaseWheelchairController::GetMaxRearWheelRPM() const {
  const engine::WheelCollider* rl = wheels.wheelRL.get();
  const engine::WheelCollider* rr = wheels.wheelRR.get();
  if (rl == nullptr || rr == nullptr) return rl != nullptr ? rl->rpm() : (rr != nullptr ? rr->rpm() : 0.0f);
  // Compares signed values: with both wheels rolling backward at -50 and -20, the result is -20.
  // DriveSetup relies on the sign, as its brake against backward input needs a reading above 1.
  return engine::Mathf::Max(rl->rpm(), rr->rpm());
}

engine::WheelCollider* BaseWheelchairController::GetMaxRearWheelComponentRPM() const {
  engine::WheelCollider* rl = wheels.wheelRL.get();
  engine::WheelCollider* rr = wheels.wheelRR.get();
  if (rl == nullptr) return rr;
  if (rr == nullptr) return rl;
  return rr->rpm() > rl->rpm() ? rr : rl;
}

float BaseWheelchairController::WheelSpeedKmh(const engine::WheelCollider* wheel) {
  if (wheel == nullptr) return 0.0f;
  // RPM times circumference gives metres per minute, and 60 / 1000 turns that into km/h. A wheel
  // of radius 0.3 m at 100 RPM covers about 188.5 m per minute, or 11.3 km/h. Backward rolling
  // gives a negative speed.
  return wheel->rpm() * 2.0f * engine::Mathf::PI * wheel->radius() * 60.0f / 1000.0f;
}

float BaseWheelchairController::GetCurrentWheelSpeed() const { return WheelSpeedKmh(GetMaxRearWheelComponentRPM()); }
float BaseWheelchairController::GetCurrentSpeedWheelRR() const { return WheelSpeedKmh(wheels.wheelRR.get()); }
float BaseWheelchairController::GetCurrentSpeedWheelRL() const { return WheelSpeedKmh(wheels.wheelRL.get()); }

float BaseWheelchairController::GetMaxAppliedTorque() const {
  float best = 0.0f;
  for (const engine::WheelCollider* w : wheels.GetWheelsList()) {
    if (w != nullptr) best = engine::Mathf::Max(best, w->motorTorque());
  }
  return best;
}

float BaseWheelchairController::GetMaxAppliedBrakeTorque() const {
  float best = 0.0f;
  for (const engine::WheelCollider* w : wheels.GetWheelsList()) {
    if (w != nullptr) best = engine::Mathf::Max(best, w->brakeTorque());
  }
  return best;
}

float BaseWheelchairController::GetGroundSlope() const {
  // Takes the steepest contact among the wheels and returns 0 when none touches the ground. The
  // angle has no sign, so it cannot tell a climb from a descent; Forward uses Pitch for that.
  float slope = 0.0f;
  for (const engine::WheelCollider* w : wheels.GetWheelsList()) {
    engine::WheelHit hit;
    if (w != nullptr && w->GetGroundHit(hit)) {
      slope = engine::Mathf::Max(slope, engine::Vector3::Angle(hit.normal, engine::Vector3::up()));
    }
  }
  return slope;
}

bool BaseWheelchairController::GetIsGroundedState() {
  const bool rl = wheels.wheelRL->isGrounded();
  const bool rr = wheels.wheelRR->isGrounded();
  // Also refreshes fullIsGrounded, which needs all four wheels, whereas the result needs just one
  // rear wheel.
  fullIsGrounded = rl && rr && wheels.wheelFR->isGrounded() && wheels.wheelFL->isGrounded();
  return rl || rr;
}

// Maps inputs from -360 upward into 0 up to but not including 360: -30 becomes 330 and 390 becomes
// 30.
float BaseWheelchairController::NormalizeAngle(float angle) { return std::fmod(angle + 360.0f, 360.0f); }

float BaseWheelchairController::Pitch() const {
  float pitch = std::fmod(transform().localEulerAngles().x, 360.0f);
  // Moves the angle into -180 to 180, so 350 reads as -10. Without this, Forward would see a
  // slight nose-up tilt as a large positive pitch and skip its slope adjustment.
  if (pitch > 180.0f) pitch -= 360.0f;
  if (pitch < -180.0f) pitch += 360.0f;
  return pitch;
}
