#pragma once
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"

namespace engine {

// A box of `size` (full edge lengths) around `center`, in the object's local frame.
class BoxCollider : public Collider {
 public:
  Vector3 center() const { return center_; }
  void set_center(Vector3 center);
  Vector3 size() const { return size_; }
  void set_size(Vector3 size);

  static void Reflect(TypeBuilder<BoxCollider>& t);

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::one();
};

}  // namespace engine
