// Presets on the controller: applying an asset or a temporary tuning, and reading the current
// tuning back. Speed setups are shared with the preset, not copied.
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "player/controller/base_wheelchair_controller.h"
#include "player/shared_record.h"

namespace {

// One template serves both preset types, so each must have every member named here.
// accelerationMode and steerType are left out: ApplyPreset copies them itself, and ApplyTempPreset
// leaves the controller's own. Running state such as currentDecelerationTorque and reversing is
// not touched. A new tuning value needs a line here and one in GetCurrentPresetAsTemp, or it is
// lost on the way out and back.
template <class Values>
void CopyDrivingValues(const Values& p, BaseWheelchairController& c) {
  c.doobleTorqueDebug = p.doobleTorqueDebug;
  // From here on the controller and the preset point at the same WcSpeedSetup, so raising its
  // maxSpeedLimit from 10 to 12 through one shows in the other. The plain numbers below are
  // independent copies.
  c.forwardSpeed = p.forwardSpeed;
  c.reverseSpeed = p.reverseSpeed;
  c.handBrakeTorque = p.handBrakeTorque;
  c.breakType = p.breakType;
  c.desacelerationTorque = p.desacelerationTorque;
  c.decelerationSmoothSpeed = p.decelerationSmoothSpeed;
  c.maxSteer = p.maxSteer;
  c.minSteer = p.minSteer;
  c.skiddingSpeed = p.skiddingSpeed;
  c.disableWheelsTorque = p.disableWheelsTorque;
  c.skidMoveMode = p.skidMoveMode;
  c.alignToCameraForward = p.alignToCameraForward;
  c.rotationSmoothSpeed = p.rotationSmoothSpeed;
  c.limitSpeed = p.limitSpeed;
  c.isGroundOnly = p.isGroundOnly;
  // In m/s, unlike the maxSpeedLimit inside the two speed setups, which is in km/h: 3 here means 3
  // x 3.6 = 10.8 km/h, just above a direction limit of 10.
  c.maxSpeedLimit = p.maxSpeedLimit;
  c.turnForce = p.turnForce;
  c.turnSpeed = p.turnSpeed;
  c.antiOverturning = p.antiOverturning;
  c.antiOverturningForce = p.antiOverturningForce;
  c.FallingHighSlopes = p.FallingHighSlopes;
  c.forwardCenterMass = p.forwardCenterMass;
  c.offsetForwardCenterMass = p.offsetForwardCenterMass;
  c.autoCenterOfGravity = p.autoCenterOfGravity;
  c.defaultCenterMass = p.defaultCenterMass;
  c.targetCenterMass = p.targetCenterMass;
  c.mintInclination = p.mintInclination;
  c.maxInclination = p.maxInclination;
}

}  // namespace

// Replaces the tuning with that of an asset. A null preset is logged and leaves both the tuning
// and currentPreset as they were.
void BaseWheelchairController::ApplyPreset(WheelChairDataPreset* preset) {
  if (preset == nullptr) {
    engine::LogError("Preset nulo! Nada foi aplicado.", this);
    return;
  }
  accelerationMode = preset->accelerationMode;
  steerType = preset->steerType;
  CopyDrivingValues(*preset, *this);
  // Kept so that GetCurrentPresetAsTemp can take wheelsFricctionAndSpring from the asset, since
  // the controller has no field for it.
  currentPreset = preset;
  engine::Log("Preset aplicado com sucesso!");
}

// Lays a temporary tuning over the controller without changing currentPreset, accelerationMode or
// steerType, so the last applied asset still counts as the current one. Null is logged and changes
// nothing.
void BaseWheelchairController::ApplyTempPreset(const TempWheelChairDataPreset* temp) {
  if (temp == nullptr) {
    engine::LogError("TempPreset nulo! Nada foi aplicado.", this);
    return;
  }
  CopyDrivingValues(*temp, *this);
  // Must follow the copy, so that it runs with the new centre-of-mass values already in the
  // fields.
  SetCenterMass();
  engine::Log("TempPreset aplicado com sucesso!");
}

// The counterpart of CopyDrivingValues: the result can be handed to ApplyTempPreset later to put
// the tuning back. A maxSteer of 50 read here returns as 50 even if a preset set 40 in between.
// The speed setups are the exception: they stay shared, so an edit made inside one in the meantime
// is not undone.
std::shared_ptr<TempWheelChairDataPreset> BaseWheelchairController::GetCurrentPresetAsTemp() const {
  auto temp = std::make_shared<TempWheelChairDataPreset>();
  temp->doobleTorqueDebug = doobleTorqueDebug;
  temp->forwardSpeed = forwardSpeed;
  temp->reverseSpeed = reverseSpeed;
  temp->handBrakeTorque = handBrakeTorque;
  temp->breakType = breakType;
  temp->desacelerationTorque = desacelerationTorque;
  temp->decelerationSmoothSpeed = decelerationSmoothSpeed;
  temp->maxSteer = maxSteer;
  temp->minSteer = minSteer;
  temp->skiddingSpeed = skiddingSpeed;
  temp->disableWheelsTorque = disableWheelsTorque;
  temp->skidMoveMode = skidMoveMode;
  temp->alignToCameraForward = alignToCameraForward;
  temp->rotationSmoothSpeed = rotationSmoothSpeed;
  temp->limitSpeed = limitSpeed;
  temp->isGroundOnly = isGroundOnly;
  temp->maxSpeedLimit = maxSpeedLimit;
  temp->turnForce = turnForce;
  temp->turnSpeed = turnSpeed;
  temp->antiOverturning = antiOverturning;
  temp->antiOverturningForce = antiOverturningForce;
  temp->FallingHighSlopes = FallingHighSlopes;
  temp->forwardCenterMass = forwardCenterMass;
  temp->offsetForwardCenterMass = offsetForwardCenterMass;
  temp->autoCenterOfGravity = autoCenterOfGravity;
  temp->defaultCenterMass = defaultCenterMass;
  temp->targetCenterMass = targetCenterMass;
  temp->mintInclination = mintInclination;
  temp->maxInclination = maxInclination;
  // With no current preset, wheelsFricctionAndSpring keeps what a newly made
  // TempWheelChairDataPreset holds.
  if (const WheelChairDataPreset* preset = currentPreset.get()) {
    temp->wheelsFricctionAndSpring = preset->wheelsFricctionAndSpring;
  }
  return temp;
}

// Each string repeats its member's spelling, odd ones included. Tuning and parts are listed;
// values worked out while driving, such as currentRPM and isGrounded, are not.
void BaseWheelchairController::Reflect(engine::TypeBuilder<BaseWheelchairController>& t) {
  t.Base<engine::Behaviour>();
  t.Field("currentPreset", &BaseWheelchairController::currentPreset);
  t.Field("accelerationMode", &BaseWheelchairController::accelerationMode);
  t.Field("steerType", &BaseWheelchairController::steerType);
  t.Field("doobleTorqueDebug", &BaseWheelchairController::doobleTorqueDebug);
  t.Field("forwardSpeed", &BaseWheelchairController::forwardSpeed);
  t.Field("reverseSpeed", &BaseWheelchairController::reverseSpeed);
  t.Field("handBrakeTorque", &BaseWheelchairController::handBrakeTorque);
  t.Field("breakType", &BaseWheelchairController::breakType);
  t.Field("desacelerationTorque", &BaseWheelchairController::desacelerationTorque);
  t.Field("decelerationSmoothSpeed", &BaseWheelchairController::decelerationSmoothSpeed);
  t.Field("maxSteer", &BaseWheelchairController::maxSteer);
  t.Field("minSteer", &BaseWheelchairController::minSteer);
  t.Field("skiddingSpeed", &BaseWheelchairController::skiddingSpeed);
  t.Field("disableWheelsTorque", &BaseWheelchairController::disableWheelsTorque);
  t.Field("skidMoveMode", &BaseWheelchairController::skidMoveMode);
  t.Field("alignToCameraForward", &BaseWheelchairController::alignToCameraForward);
  t.Field("rotationSmoothSpeed", &BaseWheelchairController::rotationSmoothSpeed);
  t.Field("limitSpeed", &BaseWheelchairController::limitSpeed);
  t.Field("isGroundOnly", &BaseWheelchairController::isGroundOnly);
  t.Field("maxSpeedLimit", &BaseWheelchairController::maxSpeedLimit);
  t.Field("maxAllowedRPM", &BaseWheelchairController::maxAllowedRPM);
  t.Field("enableTurnArrow", &BaseWheelchairController::enableTurnArrow);
  t.Field("turnForce", &BaseWheelchairController::turnForce);
  t.Field("turnSpeed", &BaseWheelchairController::turnSpeed);
  t.Field("antiOverturning", &BaseWheelchairController::antiOverturning);
  t.Field("antiOverturningForce", &BaseWheelchairController::antiOverturningForce);
  t.Field("FallingHighSlopes", &BaseWheelchairController::FallingHighSlopes);
  t.Field("forwardCenterMass", &BaseWheelchairController::forwardCenterMass);
  t.Field("offsetForwardCenterMass", &BaseWheelchairController::offsetForwardCenterMass);
  t.Field("autoCenterOfGravity", &BaseWheelchairController::autoCenterOfGravity);
  t.Field("defaultCenterMass", &BaseWheelchairController::defaultCenterMass);
  t.Field("targetCenterMass", &BaseWheelchairController::targetCenterMass);
  t.Field("mintInclination", &BaseWheelchairController::mintInclination);
  t.Field("maxInclination", &BaseWheelchairController::maxInclination);
  t.Field("wheels", &BaseWheelchairController::wheels);
  t.Field("tires", &BaseWheelchairController::tires);
  t.Field("extraWheels", &BaseWheelchairController::extraWheels);
  t.Field("extraWheelObjects", &BaseWheelchairController::extraWheelObjects);
  t.Field("rb", &BaseWheelchairController::rb);
  // Callable by name without arguments. It goes through HardBreak with multiplier 1, so it brakes
  // the chair and does more than cut the motor.
  t.Operation("DisableTorque", &BaseWheelchairController::DisableTorque);
}
