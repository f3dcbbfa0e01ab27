#pragma once
// Base of the colliders. A collider belongs to the nearest Rigidbody on its object or above
// it; without one it is static. Shapes are given in the collider object's local frame and
// scaled with it. A trigger reports overlaps (OnTriggerEnter/Stay/Exit) instead of colliding;
// the flag may change at run time.
#include "engine/core/component.h"
#include "engine/core/type_builder_fwd.h"

namespace engine {
namespace physics {
class PhysicsService;
}

class Rigidbody;

class Collider : public Behaviour {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void set_isTrigger(bool trigger);
  // The body it moves with, or null for a static collider (or one not in the world).
  Rigidbody* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(TypeBuilder<Collider>& t);

 protected:
  Collider() = default;
  // Subclasses call this when their shape changes; the world rebuilds it before its next use.
  void ShapeChanged();

 private:
  friend class physics::PhysicsService;
  bool isTrigger_ = false;
  physics::PhysicsService* service_ = nullptr;
};

}  // namespace engine
