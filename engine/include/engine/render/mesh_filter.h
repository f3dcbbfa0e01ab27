#pragma once
// MeshFilter: the shape a Renderer on the same object draws. The primitives are built in; each
// fills a box of `size` (metres, in the object's local frame, scaled with it) around `center`;
// the round ones (sphere, capsule, cylinder) lie along `direction` (0 X, 1 Y, 2 Z). A Plane is
// the box's horizontal face at the centre's height, facing up; a Quad the vertical face facing -Z.
//
// A renderer without a MeshFilter draws the shape of the solid collider on its object (the box,
// sphere, capsule or mesh the physics uses), so a level block made of a collider and a renderer
// looks as it collides.
#include <string>

#include "engine/core/component.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/vector3.h"

namespace engine {

enum class PrimitiveType { Cube = 0, Sphere = 1, Capsule = 2, Cylinder = 3, Plane = 4, Quad = 5 };

std::string PrimitiveTypeName(PrimitiveType type);

class MeshFilter final : public Component {
 public:
  PrimitiveType mesh = PrimitiveType::Cube;
  Vector3 size{1.0f, 1.0f, 1.0f};
  Vector3 center;
  int direction = 1;

  static void Reflect(TypeBuilder<MeshFilter>& t);
};

}  // namespace engine
