/*
 * Ties a wheel component to the simulated wheel that the physics service keeps for it. Enabling
 * registers the component, and disabling or destruction takes it out again. The queries look that
 * wheel up on each call, and each has an answer for when there is none, so they also work while
 * the component is disabled.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "physics_service.h"

namespace engine {

// After OnDisable the pointer is null, so the wheel is not removed a second time.
WheelCollider::~WheelCollider() {
  if (wheelService_ != nullptr) wheelService_->RemoveWheel(*this);
}

void WheelCollider::OnEnable() {
  // Kept so that removal goes to the service that took the wheel, whatever Current() returns by
  // then.
  wheelService_ = &physics::PhysicsService::Current();
  wheelService_->AddWheel(*this);
}

void WheelCollider::OnDisable() {
  if (wheelService_ == nullptr) return;
  wheelService_->RemoveWheel(*this);
  wheelService_ = nullptr;
}

float WheelCollider::rpm() const {
  const physics::SimWheel* w = wheelService_ != nullptr ? wheelService_->WheelOf(*this) : nullptr;
  return w != nullptr ? w->rpm() : 0.0f;
}

bool WheelCollider::isGrounded() const {
  const physics::SimWheel* w = wheelService_ != nullptr ? wheelService_->WheelOf(*this) : nullptr;
  return w != nullptr && w->isGrounded();
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  const physics::SimWheel* w = wheelService_ != nullptr ? wheelService_->WheelOf(*this) : nullptr;
  // On false, hit keeps whatever the caller had in it.
  if (w == nullptr || !w->isGrounded()) return false;
  const physics::WheelContact& c = w->contact();
  hit.point = c.point;
  hit.normal = c.normal;
  hit.forwardDir = c.forwardDir;
  hit.sidewaysDir = c.sidewaysDir;
  // The load along the ground normal, without the tyre's forces: an impulse of 60 N s over a 0.02
  // s step reads 3000 N.
  hit.force = c.force;
  hit.forwardSlip = c.forwardSlip;
  hit.sidewaysSlip = c.sidewaysSlip;
  // The owner is an untyped pointer, so this cast relies on colliders being registered with a
  // Collider pointer as owner.
  hit.collider = const_cast<Collider*>(static_cast<const Collider*>(c.collider.owner));
  return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
  const physics::SimWheel* w = wheelService_ != nullptr ? wheelService_->WheelOf(*this) : nullptr;
  if (w != nullptr) {
    const Pose p = w->WorldPose();
    position = p.position;
    rotation = p.rotation;
    return;
  }
  // Not on a body: hanging at full extension below its frame.
  const Transform& t = transform();
  // Multiplied on the right, the steer turns about the wheel's own up axis.
  rotation = t.rotation() * Quaternion::AngleAxis(steerAngle_, Vector3::up());
  position = t.TransformPoint(center_) - t.up() * suspensionDistance_;
}

void WheelCollider::Reflect(TypeBuilder<WheelCollider>& t) {
  t.Base<Collider>();
  t.Field("radius", &WheelCollider::radius_);
  t.Field("suspensionDistance", &WheelCollider::suspensionDistance_);
  t.Field("center", &WheelCollider::center_);
  t.Field("suspensionSpring", &WheelCollider::suspensionSpring_);
  t.Field("forwardFriction", &WheelCollider::forwardFriction_);
  t.Field("sidewaysFriction", &WheelCollider::sidewaysFriction_);
  t.Field("mass", &WheelCollider::mass_);
  t.Field("wheelDampingRate", &WheelCollider::wheelDampingRate_);
  t.Field("motorTorque", &WheelCollider::motorTorque_);
  t.Field("brakeTorque", &WheelCollider::brakeTorque_);
  t.Field("steerAngle", &WheelCollider::steerAngle_);
}

}  // namespace engine
