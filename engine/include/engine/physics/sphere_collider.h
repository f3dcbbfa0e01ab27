#pragma once
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"

namespace engine {

// A sphere around `center`; its radius scales with the largest axis of the object's scale.
class SphereCollider : public Collider {
 public:
  Vector3 center() const { return center_; }
  void set_center(Vector3 center);
  float radius() const { return radius_; }
  void set_radius(float radius);

  static void Reflect(TypeBuilder<SphereCollider>& t);

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

}  // namespace engine
