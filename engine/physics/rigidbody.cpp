/*
 * Keeps a body's settings in the component and passes them on to its simulated body while it has
 * one. Enabling registers it with the current PhysicsService, and disabling or destroying it takes
 * it out again. Settings such as mass and drag are stored first and then forwarded, so they hold
 * without a simulated body too; reads of motion and pose prefer the simulation and fall back to
 * the stored fields or the transform. Calls that depend on the mass centre or the inertia first
 * have the service resolve pending collider changes. Forces and torques are dropped when there is
 * no simulated body.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>

#include "engine/core/enum_names.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "physics_service.h"

namespace engine {

Rigidbody::~Rigidbody() {
  // Covers destruction while still registered. OnDisable clears service_, so a body disabled
  // earlier is not removed twice.
  if (service_ != nullptr) service_->RemoveBody(*this);
}

void Rigidbody::OnEnable() {
  // The service is remembered so that removal goes to the one the body was added to, even if
  // another runtime is current by then.
  service_ = &physics::PhysicsService::Current();
  service_->AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (service_ == nullptr) return;
  service_->RemoveBody(*this);
  service_ = nullptr;
}

void Rigidbody::set_mass(float kilograms) {
  // Zero, negative, NaN and infinite masses all become 1e-7, so the stored mass is finite and
  // above zero.
  mass_ = std::isfinite(kilograms) && kilograms > 1e-7f ? kilograms : 1e-7f;
  if (auto* s = Sim()) s->SetMass(mass_);
}

void Rigidbody::set_drag(float drag) {
  // The comparison is false for NaN, so NaN becomes 0 just as a negative drag does.
  drag_ = drag > 0.0f ? drag : 0.0f;
  if (auto* s = Sim()) s->SetDrag(drag_);
}

void Rigidbody::set_angularDrag(float drag) {
  angularDrag_ = drag > 0.0f ? drag : 0.0f;
  if (auto* s = Sim()) s->SetAngularDrag(angularDrag_);
}

void Rigidbody::set_useGravity(bool use) {
  useGravity_ = use;
  if (auto* s = Sim()) s->SetUseGravity(use);
}

void Rigidbody::set_isKinematic(bool kinematic) {
  // Setting the same kind again must do nothing, because BodyKindChanged makes the transform the
  // truth again and would override the simulated pose.
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  if (auto* s = Sim()) {
    s->SetKind(kinematic ? physics::BodyKind::Kinematic : physics::BodyKind::Dynamic);
    service_->BodyKindChanged(*this);
  }
}

void Rigidbody::set_collisionDetectionMode(CollisionDetectionMode mode) {
  collisionDetection_ = mode;
  // The simulation is told only continuous or not, so the three modes other than Discrete differ
  // here just in the stored value.
  if (auto* s = Sim()) s->SetContinuous(mode != CollisionDetectionMode::Discrete);
}

void Rigidbody::set_sleepThreshold(float joulesPerKilogram) {
  sleepThreshold_ = std::isfinite(joulesPerKilogram) && joulesPerKilogram > 0.0f ? joulesPerKilogram : 0.0f;
  if (auto* s = Sim()) s->SetSleepThreshold(sleepThreshold_);
}

Vector3 Rigidbody::centerOfMass() const {
  if (auto* s = Sim()) {
    // An automatic centre follows from the colliders, so their pending changes are settled first;
    // one set by hand does not depend on them.
    if (automaticCenterOfMass_) service_->ResolveTopology();
    return s->centerOfMass();
  }
  return centerOfMass_;
}

void Rigidbody::set_centerOfMass(Vector3 local) {
  centerOfMass_ = local;
  // A centre set by hand ends automatic mode, which lasts until set_automaticCenterOfMass(true).
  automaticCenterOfMass_ = false;
  if (auto* s = Sim()) s->SetCenterOfMass(local);
}

void Rigidbody::set_automaticCenterOfMass(bool automatic) {
  automaticCenterOfMass_ = automatic;
  if (auto* s = Sim()) {
    // Pending collider changes are settled before the switch, so the simulated body has its
    // current parts when the mode changes.
    service_->ResolveTopology();
    s->SetAutomaticCenterOfMass(automatic);
  }
}

Vector3 Rigidbody::worldCenterOfMass() const {
  if (auto* s = Sim()) {
    service_->ResolveTopology();
    return s->worldCenterOfMass();
  }
  return transform().TransformPoint(centerOfMass_);
}

Vector3 Rigidbody::inertiaTensor() const {
  if (auto* s = Sim()) {
    service_->ResolveTopology();
    return s->inertiaTensor();
  }
  // The inertia of a solid cube with sides of 1 about each axis, m * (1 + 1) / 12: a mass of 12
  // gives 2.
  return Vector3::one() * (mass_ / 6.0f);
}

Vector3 Rigidbody::velocity() const {
  if (auto* s = Sim()) return s->velocity();
  return velocity_;
}

void Rigidbody::set_velocity(Vector3 v) {
  if (auto* s = Sim()) {
    s->SetVelocity(v);
  } else if (!isKinematic_) {
    // Reached only without a simulated body. A kinematic body ignores the call and keeps its
    // stored velocity.
    velocity_ = v;
  }
}

Vector3 Rigidbody::angularVelocity() const {
  if (auto* s = Sim()) return s->angularVelocity();
  return angularVelocity_;
}

void Rigidbody::set_angularVelocity(Vector3 w) {
  if (auto* s = Sim()) {
    s->SetAngularVelocity(w);
  } else if (!isKinematic_) {
    angularVelocity_ = w;
  }
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
  if (auto* s = Sim()) {
    service_->ResolveTopology();
    return s->GetPointVelocity(worldPoint);
  }
  // The linear velocity plus the spin's share at that distance from the mass centre: spinning at
  // (0, 2, 0), a point 3 along X gains (0, 0, -6).
  return velocity_ + Vector3::Cross(angularVelocity_, worldPoint - worldCenterOfMass());
}

Vector3 Rigidbody::position() const {
  if (auto* s = Sim()) return s->pose().position;
  return transform().position();
}

Quaternion Rigidbody::rotation() const {
  if (auto* s = Sim()) return s->pose().rotation;
  return transform().rotation();
}

void Rigidbody::set_position(Vector3 p) {
  transform().SetPosition(p);
  if (auto* s = Sim()) {
    // The position is read back from the transform, so both hold the same value, and the rotation
    // comes from the simulation, so a turn not yet written back survives. BodyTeleported then
    // keeps the next step from placing the body again and losing moves asked for since.
    s->Teleport({transform().position(), s->pose().rotation});
    service_->BodyTeleported(*this);
  }
}

void Rigidbody::set_rotation(Quaternion q) {
  transform().SetRotation(q);
  if (auto* s = Sim()) {
    // The mirror case of set_position: the rotation is read back from the transform and the
    // simulated position stays.
    s->Teleport({s->pose().position, transform().rotation()});
    service_->BodyTeleported(*this);
  }
}

void Rigidbody::MovePosition(Vector3 p) {
  if (auto* s = Sim()) {
    // Only a request to the simulation, and the transform is left alone here; without a simulated
    // body the transform is set at once.
    s->MovePosition(p);
  } else {
    transform().SetPosition(p);
  }
}

void Rigidbody::MoveRotation(Quaternion q) {
  if (auto* s = Sim()) {
    s->MoveRotation(q);
  } else {
    transform().SetRotation(q);
  }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  // No ResolveTopology here, unlike AddForceAtPosition and AddTorque: a force with no point of
  // application needs neither the mass centre nor the inertia.
  if (auto* s = Sim()) s->AddForce(force, mode);
}

// Turned by rotation(), so the simulated orientation counts while there is one, even if the
// transform differs.
void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
  if (auto* s = Sim()) {
    service_->ResolveTopology();
    s->AddForceAtPosition(force, worldPoint, mode);
  }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (auto* s = Sim()) {
    service_->ResolveTopology();
    s->AddTorque(torque, mode);
  }
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

bool Rigidbody::IsSleeping() const {
  const auto* s = Sim();
  // A body that is not simulated reports false, so false does not mean that it is moving.
  return s != nullptr && s->IsSleeping();
}

void Rigidbody::WakeUp() {
  if (auto* s = Sim()) s->WakeUp();
}

void Rigidbody::Sleep() {
  if (auto* s = Sim()) s->Sleep();
}

void Rigidbody::Reflect(TypeBuilder<Rigidbody>& t) {
  RegisterEnum<RigidbodyInterpolation>("RigidbodyInterpolation", {{"None", RigidbodyInterpolation::None},
                                                                  {"Interpolate", RigidbodyInterpolation::Interpolate},
                                                                  {"Extrapolate", RigidbodyInterpolation::Extrapolate}});
  RegisterEnum<CollisionDetectionMode>("CollisionDetectionMode",
                                       {{"Discrete", CollisionDetectionMode::Discrete},
                                        {"Continuous", CollisionDetectionMode::Continuous},
                                        {"ContinuousDynamic", CollisionDetectionMode::ContinuousDynamic},
                                        {"ContinuousSpeculative", CollisionDetectionMode::ContinuousSpeculative}});
  // No field below has this type; it is registered for its names alone.
  RegisterEnum<ForceMode>("ForceMode", {{"Force", ForceMode::Force},
                                        {"Acceleration", ForceMode::Acceleration},
                                        {"Impulse", ForceMode::Impulse},
                                        {"VelocityChange", ForceMode::VelocityChange}});
  t.Field("mass", &Rigidbody::mass_);
  t.Field("drag", &Rigidbody::drag_);
  t.Field("angularDrag", &Rigidbody::angularDrag_);
  t.Field("useGravity", &Rigidbody::useGravity_);
  t.Field("isKinematic", &Rigidbody::isKinematic_);
  t.Field("interpolation", &Rigidbody::interpolation_);
  t.Field("collisionDetectionMode", &Rigidbody::collisionDetection_);
  t.Field("sleepThreshold", &Rigidbody::sleepThreshold_);
  t.Field("centerOfMass", &Rigidbody::centerOfMass_);
  // Goes with centerOfMass: the flag tells whether the stored centre was chosen by hand or is to
  // follow the colliders.
  t.Field("automaticCenterOfMass", &Rigidbody::automaticCenterOfMass_);
}

}  // namespace engine
