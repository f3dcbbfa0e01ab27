/*
 * Carries a complete set of default tuning values and the code that registers them for reflection.
 * Both preset types inherit the struct and call ReflectValues from their own Reflect, so the field
 * list is kept in one place. The suspension numbers are stored flat and are packed into joint
 * springs when asked for.
 */
#pragma once
// The values a wheelchair tuning carries, shared by the preset asset and its temporary form:
// every driving value of the controller (same names, same meaning), the friction assets and the
// front and rear suspension springs. Speed limits of the setups in km/h, `maxSpeedLimit` in
// metres per second, angles in degrees, springs in N/m, dampers in N s/m.
#include <memory>

#include "engine/core/type_builder_fwd.h"
#include "engine/math/vector3.h"
#include "engine/physics/wheel_types.h"
#include "player/controller/wc_speed_setup.h"
#include "player/controller/wheelchair_enums.h"
#include "player/presets/wheels_fricction_and_spring_data.h"

// A new tuning value needs two edits here, the member with its default and a line in
// ReflectValues. Without the second it works in code but isn't registered with the presets'
// reflected fields.
struct WheelchairPresetValues {
  bool doobleTorqueDebug = false;
  // Each newly constructed preset gets its own setup objects. Copying a preset copies just the
  // pointers, so the copy and the source then share both setups, and a change made through one
  // shows in the other. A copy that is to be edited separately needs new setups of its own.
  std::shared_ptr<WcSpeedSetup> forwardSpeed = std::make_shared<WcSpeedSetup>(14.0f, 45.0f, 800.0f, 500.0f, true);
  std::shared_ptr<WcSpeedSetup> reverseSpeed = std::make_shared<WcSpeedSetup>(10.0f, 16.0f, 800.0f, 500.0f, true);
  float handBrakeTorque = 10000.0f;
  BrakeType breakType = BrakeType::RearOnly;
  float desacelerationTorque = 75.0f;
  float decelerationSmoothSpeed = 15.0f;
  float maxSteer = 50.0f;
  float minSteer = 40.0f;
  float skiddingSpeed = 3.0f;
  bool disableWheelsTorque = false;
  SkidMoveMode skidMoveMode = SkidMoveMode::Velocity;
  bool alignToCameraForward = false;
  float rotationSmoothSpeed = 10.0f;
  bool limitSpeed = false;
  bool isGroundOnly = false;
  // The unit differs from the speed setups: 5 here is 18 km/h, so the two kinds of limit can't be
  // compared without converting by 3.6.
  float maxSpeedLimit = 0.0f;  // metres per second
  float turnForce = 1000.0f;
  float turnSpeed = 15.0f;
  bool antiOverturning = true;
  float antiOverturningForce = 2500.0f;
  bool FallingHighSlopes = false;
  bool forwardCenterMass = true;
  float offsetForwardCenterMass = 0.0f;
  bool autoCenterOfGravity = false;
  // The two centres differ in height and depth but not sideways: from default to target, y goes
  // from -0.3 to 0.15 and z from 0.05 to -0.15.
  engine::Vector3 defaultCenterMass{0.0f, -0.3f, 0.05f};
  engine::Vector3 targetCenterMass{0.0f, 0.15f, -0.15f};
  // Both bounds are in degrees and nothing here enforces their order, so an edit has to keep this
  // one below maxInclination for them to form a range.
  float mintInclination = 10.0f;
  float maxInclination = 30.0f;
  // Held by value, unlike the speed setups, so this member is present in each preset and needs no
  // null check.
  WheelsFricctionAndSpringData wheelsFricctionAndSpring;
  // The front is a little stiffer than the rear: 280 N presses a front spring in by 1 cm, while at
  // the rear 250 N is enough.
  float frontSuspensionSpring = 28000.0f;
  float frontSuspensionDamper = 2500.0f;
  float frontSuspensionTargetPosition = 1.0f;
  float rearSuspensionSpring = 25000.0f;
  float rearSuspensionDamper = 2000.0f;
  float rearSuspensionTargetPosition = 1.0f;

  // Builds a new value from the current fields on each call. Changing the returned spring doesn't
  // alter the preset, and a later edit of the preset doesn't reach a spring already handed out.
  engine::JointSpring GetFrontSuspensionSpring() const {
    return {frontSuspensionSpring, frontSuspensionDamper, frontSuspensionTargetPosition};
  }
  engine::JointSpring GetRearSuspensionSpring() const {
    return {rearSuspensionSpring, rearSuspensionDamper, rearSuspensionTargetPosition};
  }

  // Registers these fields, in their order, on a type that carries them.
  template <class T>
  static void ReflectValues(engine::TypeBuilder<T>& t) {
    // The registered names repeat the members' exact spelling, here and in mintInclination or
    // wheelsFricctionAndSpring. Code that finds a field by name depends on that spelling, so
    // renaming a member and its string affects more than this struct.
    t.Field("doobleTorqueDebug", &WheelchairPresetValues::doobleTorqueDebug);
    // The pointer itself is registered, not the values inside the setup, so those need a
    // registration of their own.
    t.Field("forwardSpeed", &WheelchairPresetValues::forwardSpeed);
    t.Field("reverseSpeed", &WheelchairPresetValues::reverseSpeed);
    t.Field("handBrakeTorque", &WheelchairPresetValues::handBrakeTorque);
    t.Field("breakType", &WheelchairPresetValues::breakType);
    t.Field("desacelerationTorque", &WheelchairPresetValues::desacelerationTorque);
    t.Field("decelerationSmoothSpeed", &WheelchairPresetValues::decelerationSmoothSpeed);
    t.Field("maxSteer", &WheelchairPresetValues::maxSteer);
    t.Field("minSteer", &WheelchairPresetValues::minSteer);
    t.Field("skiddingSpeed", &WheelchairPresetValues::skiddingSpeed);
    t.Field("disableWheelsTorque", &WheelchairPresetValues::disableWheelsTorque);
    t.Field("skidMoveMode", &WheelchairPresetValues::skidMoveMode);
    t.Field("alignToCameraForward", &WheelchairPresetValues::alignToCameraForward);
    t.Field("rotationSmoothSpeed", &WheelchairPresetValues::rotationSmoothSpeed);
    t.Field("limitSpeed", &WheelchairPresetValues::limitSpeed);
    t.Field("isGroundOnly", &WheelchairPresetValues::isGroundOnly);
    t.Field("maxSpeedLimit", &WheelchairPresetValues::maxSpeedLimit);
    t.Field("turnForce", &WheelchairPresetValues::turnForce);
    t.Field("turnSpeed", &WheelchairPresetValues::turnSpeed);
    t.Field("antiOverturning", &WheelchairPresetValues::antiOverturning);
    t.Field("antiOverturningForce", &WheelchairPresetValues::antiOverturningForce);
    t.Field("FallingHighSlopes", &WheelchairPresetValues::FallingHighSlopes);
    t.Field("forwardCenterMass", &WheelchairPresetValues::forwardCenterMass);
    t.Field("offsetForwardCenterMass", &WheelchairPresetValues::offsetForwardCenterMass);
    t.Field("autoCenterOfGravity", &WheelchairPresetValues::autoCenterOfGravity);
    t.Field("defaultCenterMass", &WheelchairPresetValues::defaultCenterMass);
    t.Field("targetCenterMass", &WheelchairPresetValues::targetCenterMass);
    t.Field("mintInclination", &WheelchairPresetValues::mintInclination);
    t.Field("maxInclination", &WheelchairPresetValues::maxInclination);
    t.Field("wheelsFricctionAndSpring", &WheelchairPresetValues::wheelsFricctionAndSpring);
    // The six suspension numbers are registered one by one, while the joint springs built from
    // them are not registered. The flat fields therefore remain the single source for both
    // getters.
    t.Field("frontSuspensionSpring", &WheelchairPresetValues::frontSuspensionSpring);
    t.Field("frontSuspensionDamper", &WheelchairPresetValues::frontSuspensionDamper);
    t.Field("frontSuspensionTargetPosition", &WheelchairPresetValues::frontSuspensionTargetPosition);
    t.Field("rearSuspensionSpring", &WheelchairPresetValues::rearSuspensionSpring);
    t.Field("rearSuspensionDamper", &WheelchairPresetValues::rearSuspensionDamper);
    t.Field("rearSuspensionTargetPosition", &WheelchairPresetValues::rearSuspensionTargetPosition);
  }
};
