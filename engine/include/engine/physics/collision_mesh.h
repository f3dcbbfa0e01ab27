#pragma once
// Triangles for mesh colliders, authored once and shared by every collider that uses them.
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/vector3.h"

namespace engine {

class CollisionMesh : public DataAsset {
 public:
  std::vector<Vector3> vertices;  // metres, in the using object's local frame
  std::vector<int> triangles;     // index triples into `vertices`

  static void Reflect(TypeBuilder<CollisionMesh>& t);
};

}  // namespace engine
