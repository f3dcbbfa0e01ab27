#pragma once
// BaseWheelchairController: the wheelchair as a vehicle on four wheel colliders. Each frame it
// reads throttle, steering and brake (ProcessInput, from the concrete class) and raises
// OnFirstMovement once; each physics step it measures the chair (speed, rear-wheel rpm, ground
// slope, grounded state), poses the visible wheels, sets motor torque, brake torque and steering
// on the wheels, applies the anti-roll force and steers the centre of mass, smooths the
// acceleration share and caps the speed.
//
// Units: the chair's speed and the per-direction limits in km/h (rigid-body speed in m/s times
// 3.6); `maxSpeedLimit`, the overall cap, in m/s; angles in degrees; torques in N m at the wheel;
// centre-of-mass vectors in the chair's local frame, metres.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "player/controller/wc_speed_setup.h"
#include "player/controller/wheel_sets.h"
#include "player/controller/wheelchair_enums.h"
#include "player/presets/temp_wheel_chair_data_preset.h"
#include "player/presets/wheel_chair_data_preset.h"

class BaseWheelchairController : public engine::Behaviour {
 public:
  BaseWheelchairController();

  // --- tuning (a preset replaces these when the mode applies it)
  engine::Ref<WheelChairDataPreset> currentPreset;
  AccelerationMode accelerationMode = AccelerationMode::backWheels;
  ESteerType steerType = ESteerType::Old;
  bool doobleTorqueDebug = false;  // carried by presets; no effect
  std::shared_ptr<WcSpeedSetup> forwardSpeed;
  std::shared_ptr<WcSpeedSetup> reverseSpeed;
  float handBrakeTorque = 10000.0f;  // brake torque of a hard brake at multiplier 1
  BrakeType breakType = BrakeType::RearOnly;
  float desacelerationTorque = 75.0f;      // idle brake torque approached on gentle ground
  float decelerationSmoothSpeed = 100.0f;  // rate of approach, per second
  float currentDecelerationTorque = 0.0f;
  float maxSteer = 50.0f;  // degrees
  float minSteer = 40.0f;
  float skiddingSpeed = 3.0f;
  bool disableWheelsTorque = false;
  SkidMoveMode skidMoveMode = SkidMoveMode::Velocity;
  bool alignToCameraForward = false;
  float rotationSmoothSpeed = 10.0f;
  bool limitSpeed = false;
  bool isGroundOnly = false;
  float maxSpeedLimit = 0.0f;  // m/s

  // --- driving state and read-outs
  float currentSpeedLimit = 0.0f;  // km/h, of the direction now driven
  float currentTorque = 0.0f;      // motor torque of that direction before input
  float currentAcceleration = 0.0f;  // smoothed 0..1 share of the speed limit
  float maxAllowedRPM = 500.0f;      // rear-wheel rpm cap; 15 x the forward limit at creation
  float currentRPM = 0.0f;           // larger rpm of the two rear wheels
  float getCurrentSlope = 0.0f;      // degrees
  float getCurrentTorque = 0.0f;
  float getCurrentBrakeTorque = 0.0f;
  float getCurrentMaxTorqueLimit = 0.0f;
  float getCurrentMinTorqueLimit = 0.0f;
  float getCurrentRbSpeed = 0.0f;  // km/h
  engine::Vector3 getRbLinearVelocity;
  float getCurrentWheelsSpeed = 0.0f;  // km/h
  bool banguelaState = false;          // coasting downhill with free wheels
  bool reversing = false;
  bool isGrounded = false;      // a rear wheel touches ground
  bool fullIsGrounded = false;  // all four do

  // --- turn-around
  bool enableTurnArrow = false;
  float turnForce = 1000.0f;  // carried by presets; no effect
  float turnSpeed = 15.0f;
  bool isTurning = false;
  float startAngle = 0.0f;
  float targetAngle = 0.0f;

  // --- stability
  bool antiOverturning = true;
  float antiOverturningForce = 2500.0f;  // newtons per unit of compression difference
  bool FallingHighSlopes = false;
  bool forwardCenterMass = false;
  float offsetForwardCenterMass = 0.0f;
  float initialForwardCenterMass = 0.0f;
  bool autoCenterOfGravity = false;
  engine::Vector3 defaultCenterMass{0.0f, -0.3f, 0.05f};
  engine::Vector3 targetCenterMass{0.0f, 0.2f, -0.2f};
  float mintInclination = 0.0f;  // degrees
  float maxInclination = 0.0f;

  // --- parts (authoring data)
  WC wheels;
  WT tires;
  std::vector<engine::Ref<engine::WheelCollider>> extraWheels;
  std::vector<engine::Ref<engine::Transform>> extraWheelObjects;
  engine::Ref<engine::Rigidbody> rb;

  // --- input of this frame
  float horizontalInput = 0.0f;  // steering, -1..1
  float verticalInput = 0.0f;    // throttle, -1..1
  bool isBrakingInput = false;

  // Raised once in the component's life, at the player's first movement.
  engine::Event<> OnFirstMovement;
  bool onFirstMovementInvoked = false;

  // --- read-only properties
  WheelChairDataPreset* CurrentPreset() const { return currentPreset.get(); }
  ESteerType SteerType() const { return steerType; }
  const std::shared_ptr<WcSpeedSetup>& ForwardSpeed() const { return forwardSpeed; }
  const std::shared_ptr<WcSpeedSetup>& ReverseSpeed() const { return reverseSpeed; }
  float HandBrakeTorque() const { return handBrakeTorque; }
  BrakeType BreakType() const { return breakType; }
  float DesacelerationTorque() const { return desacelerationTorque; }
  float DecelerationSmoothSpeed() const { return decelerationSmoothSpeed; }
  float CurrentDecelerationTorque() const { return currentDecelerationTorque; }
  float MaxSteer() const { return maxSteer; }
  float MinSteer() const { return minSteer; }
  float SkiddingSpeed() const { return skiddingSpeed; }
  bool DisableWheelsTorque() const { return disableWheelsTorque; }
  bool AlignToCameraForward() const { return alignToCameraForward; }
  float RotationSmoothSpeed() const { return rotationSmoothSpeed; }
  bool LimitSpeed() const { return limitSpeed; }
  bool IsGroundOnly() const { return isGroundOnly; }
  float MaxSpeedLimit() const { return maxSpeedLimit; }
  float CurrentSpeedLimit() const { return currentSpeedLimit; }
  float CurrentTorque() const { return currentTorque; }
  float CurrentAcceleration() const { return currentAcceleration; }
  float MaxAllowedRPM() const { return maxAllowedRPM; }
  float CurrentRPM() const { return currentRPM; }
  float CurrentSlope() const { return getCurrentSlope; }
  float CurrentBrakeTorque() const { return getCurrentBrakeTorque; }
  float CurrentMaxTorqueLimit() const { return getCurrentMaxTorqueLimit; }
  float CurrentMinTorqueLimit() const { return getCurrentMinTorqueLimit; }
  float CurrentRbSpeed() const { return getCurrentRbSpeed; }
  engine::Vector3 LinearVelocity() const { return getRbLinearVelocity; }
  float CurrentWheelsSpeed() const { return getCurrentWheelsSpeed; }
  bool BanguelaState() const { return banguelaState; }
  bool Reversing() const { return reversing; }
  bool IsGrounded() const { return isGrounded; }
  bool FullIsGrounded() const { return fullIsGrounded; }
  float TurnForce() const { return turnForce; }
  float TurnSpeed() const { return turnSpeed; }
  bool IsTurning() const { return isTurning; }
  float StartAngle() const { return startAngle; }
  float TargetAngle() const { return targetAngle; }
  bool AntiOverturningGet() const { return antiOverturning; }
  float AntiOverturningForce() const { return antiOverturningForce; }
  bool FallingHighSlopesEnabled() const { return FallingHighSlopes; }
  bool ForwardCenterMass() const { return forwardCenterMass; }
  float OffsetForwardCenterMass() const { return offsetForwardCenterMass; }
  float InitialForwardCenterMass() const { return initialForwardCenterMass; }
  bool AutoCenterOfGravity() const { return autoCenterOfGravity; }
  engine::Vector3 DefaultCenterMass() const { return defaultCenterMass; }
  engine::Vector3 TargetCenterMass() const { return targetCenterMass; }
  float MintInclination() const { return mintInclination; }
  float MaxInclination() const { return maxInclination; }
  const WC& Wheels() const { return wheels; }
  const WT& Tires() const { return tires; }
  engine::Rigidbody* Rb() const { return rb.get(); }
  float HorizontalInput() const { return horizontalInput; }
  float VerticalInput() const { return verticalInput; }
  bool IsBrakingInput() const { return isBrakingInput; }

  // --- hooks
  void Awake() override;
  // The edit-time validation hook: recomputes maxAllowedRPM from the forward limit.
  virtual void OnValidate();
  void Update() override;
  void FixedUpdate() override;

  // This frame's throttle (-1..1), steering (-1..1) and brake flag.
  virtual void ProcessInput(float& vertical, float& horizontal, bool& isBraking) = 0;
  // True when a turn-around is asked for this frame.
  virtual bool GetTurnAroundInput() = 0;
  // Sideways skid along the camera on ground whose friction asks for it; `camera` may be null.
  virtual void SkiddingMove(engine::GameObject* camera);
  virtual void DriveSetup();
  virtual void SteerSetup();
  virtual void AllignWheels();

  // --- operations
  void HardBreak(float multiplier);
  void ApplyTorque(float axis);
  void DisableTorque() { HardBreak(1.0f); }
  // Overwritten by the next drive step.
  void SetMaxTorqueAndSpeed(float torque, float speedLimit);
  float GetAcceleration() const;
  float GetMaxRearWheelRPM() const;
  engine::WheelCollider* GetMaxRearWheelComponentRPM() const;
  float GetCurrentWheelSpeed() const;
  float GetCurrentSpeedWheelRR() const;
  float GetCurrentSpeedWheelRL() const;
  float GetMaxAppliedTorque() const;
  float GetMaxAppliedBrakeTorque() const;
  float GetGroundSlope() const;
  bool GetIsGroundedState();
  static float NormalizeAngle(float angle);
  void SetAutomaticCenterMass(bool value) { autoCenterOfGravity = value; }
  void SetAntiOvertunning(bool value) { antiOverturning = value; }
  void SetForwardCenterMass(bool value) { forwardCenterMass = value; }

  // Stability and manoeuvres.
  void SetCenterMass();
  void AntiOverturning();
  void SetupCenterOfMass();
  void StartTurnAround();
  void PerformTurnAround();

  // Presets.
  void ApplyPreset(WheelChairDataPreset* preset);
  void ApplyTempPreset(const TempWheelChairDataPreset* temp);
  std::shared_ptr<TempWheelChairDataPreset> GetCurrentPresetAsTemp() const;

  // The steering angle before input, in degrees, at `speedKmh` under rule `type`, L being the
  // forward speed limit in km/h.
  static float SteerAngle(ESteerType type, float speedKmh, float forwardLimitKmh, float minSteerDegrees,
                          float maxSteerDegrees);
  // The anti-roll forces (newtons, along each rear wheel's up axis) from the wheels' extension
  // shares: 0 fully compressed, 1 fully extended or in the air. Only a grounded wheel gets one.
  struct AntiRollForces {
    float left = 0.0f;
    float right = 0.0f;
    bool applyLeft = false;
    bool applyRight = false;
  };
  static AntiRollForces AntiRollFor(float shareLeft, bool groundedLeft, float shareRight, bool groundedRight,
                                    float antiOverturningForce);
  // How far a wheel hangs out (see AntiRollForces); a wheel without travel counts as extended.
  static float ExtensionShare(const engine::WheelCollider& wheel, bool& grounded);
  // Signed speed of a wheel in km/h from its rpm and radius; 0 for no wheel.
  static float WheelSpeedKmh(const engine::WheelCollider* wheel);
  // The chair's pitch: local rotation about its right axis in -180..180, positive nose down.
  float Pitch() const;
  // False when a part the physics step needs is missing (reported once at creation).
  bool HasParts() const { return hasParts_; }

  static void Reflect(engine::TypeBuilder<BaseWheelchairController>& t);

 protected:
  // Whether the step's parts exist; logs what is missing.
  bool CheckParts();
  void Forward(float v);
  void Reverse(float v);
  void SetBrakeOnAll(float torque);
  void SetMotorOnAll(float torque);

 private:
  bool hasParts_ = false;
};
