/*
 * Connects a collider component to the physics service while it is enabled. service_ is set
 * between OnEnable and OnDisable, and changes to the shape are passed on only in that time.
 */
#include "engine/physics/collider.h"

#include "engine/core/type_registry.h"
#include "physics_service.h"

namespace engine {

Collider::~Collider() {
  // Covers a collider destroyed while still enabled; after OnDisable service_ is null, so it is
  // not removed twice.
  if (service_ != nullptr) service_->RemoveCollider(*this);
}

void Collider::OnEnable() {
  service_ = &physics::PhysicsService::Current();
  service_->AddCollider(*this);
}

void Collider::OnDisable() {
  if (service_ == nullptr) return;
  service_->RemoveCollider(*this);
  service_ = nullptr;
}

void Collider::set_isTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  if (service_ != nullptr) service_->ColliderChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  return service_ != nullptr ? service_->AttachedBody(*this) : nullptr;
}

void Collider::Reflect(TypeBuilder<Collider>& t) {
  t.Base<Behaviour>();
  t.Field("isTrigger", &Collider::isTrigger_);
}

}  // namespace engine
