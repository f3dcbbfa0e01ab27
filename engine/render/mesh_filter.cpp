/*
 * Names the primitive mesh types and registers the mesh filter's fields for reflection.
 */
#include "engine/render/mesh_filter.h"

#include "engine/core/type_registry.h"

namespace engine {

std::string PrimitiveTypeName(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Cube: return "Cube";
    case PrimitiveType::Sphere: return "Sphere";
    case PrimitiveType::Capsule: return "Capsule";
    case PrimitiveType::Cylinder: return "Cylinder";
    case PrimitiveType::Plane: return "Plane";
    case PrimitiveType::Quad: return "Quad";
  }
  // Reached by a value outside the named types, such as one cast from an integer: 42 gives the
  // text 42.
  return std::to_string(static_cast<int>(type));
}

void MeshFilter::Reflect(TypeBuilder<MeshFilter>& t) {
  t.Field("mesh", &MeshFilter::mesh);
  t.Field("size", &MeshFilter::size);
  t.Field("center", &MeshFilter::center);
  t.Field("direction", &MeshFilter::direction);
}

}  // namespace engine
