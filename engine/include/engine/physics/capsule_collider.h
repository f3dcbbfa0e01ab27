#pragma once
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"

namespace engine {

// A capsule around `center` along local axis `direction` (0 X, 1 Y, 2 Z); `height` is end to
// end, caps included.
class CapsuleCollider : public Collider {
 public:
  Vector3 center() const { return center_; }
  void set_center(Vector3 center);
  float radius() const { return radius_; }
  void set_radius(float radius);
  float height() const { return height_; }
  void set_height(float height);
  int direction() const { return direction_; }
  void set_direction(int axis);

  static void Reflect(TypeBuilder<CapsuleCollider>& t);

 private:
  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
