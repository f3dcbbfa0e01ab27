// Box, sphere and capsule colliders: their values, and a rebuild request when one changes.
#include "engine/physics/box_collider.h"
#include "engine/core/type_registry.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"

namespace engine {

void BoxCollider::set_center(Vector3 center) {
  // The value is stored before ShapeChanged asks for the rebuild, so the rebuild reads the new
  // one. The other setters keep the same order.
  center_ = center;
  ShapeChanged();
}

void BoxCollider::set_size(Vector3 size) {
  // Kept as given, even zero or negative: BuildShape takes the absolute value of each side and
  // applies a minimum.
  size_ = size;
  ShapeChanged();
}

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& t) {
  t.Base<Collider>();
  t.Field("center", &BoxCollider::center_);
  t.Field("size", &BoxCollider::size_);
}

void SphereCollider::set_center(Vector3 center) {
  center_ = center;
  ShapeChanged();
}

void SphereCollider::set_radius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& t) {
  t.Base<Collider>();
  t.Field("center", &SphereCollider::center_);
  t.Field("radius", &SphereCollider::radius_);
}

void CapsuleCollider::set_center(Vector3 center) {
  center_ = center;
  ShapeChanged();
}

void CapsuleCollider::set_radius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::set_height(float height) {
  // The height counts both rounded ends, since BuildShape takes twice the radius off it to get the
  // cylinder.
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::set_direction(int axis) {
  // An axis outside 0 to 2 becomes 1, so -1 and 5 both store 1, while 0 and 2 are kept.
  direction_ = axis < 0 || axis > 2 ? 1 : axis;
  ShapeChanged();
}

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& t) {
  t.Base<Collider>();
  t.Field("center", &CapsuleCollider::center_);
  t.Field("radius", &CapsuleCollider::radius_);
  t.Field("height", &CapsuleCollider::height_);
  t.Field("direction", &CapsuleCollider::direction_);
}

}  // namespace engine
