#pragma once
// Bullet shapes from our shape descriptions (the mirror of Z applied to mesh vertices).
#include <memory>

#include "shape_desc.h"

class btCollisionShape;
class btTriangleMesh;

namespace engine::physics {

// A Bullet shape and whatever it borrows (the triangle store of a concave mesh).
struct BuiltShape {
  BuiltShape();
  ~BuiltShape();
  BuiltShape(BuiltShape&&) noexcept;
  BuiltShape& operator=(BuiltShape&&) noexcept;

  std::unique_ptr<btTriangleMesh> triangles;
  std::unique_ptr<btCollisionShape> shape;
  bool concave = false;
};

// `forceConvex` turns a concave mesh into its hull (moving bodies cannot carry triangle soups).
BuiltShape BuildShape(const ShapeDesc& desc, bool forceConvex);
// Gives a shape BuildShape made the size `desc` asks for in place, exactly as a new one would
// be; false, with nothing changed, when it cannot (only boxes can).
bool ResizeShape(btCollisionShape& shape, const ShapeDesc& desc);

}  // namespace engine::physics
