#pragma once
// What a collider's shape is, in our frame and already scaled to world metres.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/vector3.h"

namespace engine::physics {

enum class ShapeKind { Box, Sphere, Capsule, Mesh };

// Triangles as index triples into `vertices`.
struct MeshData {
  std::vector<Vector3> vertices;
  std::vector<int> indices;
};

struct ShapeDesc {
  ShapeKind kind = ShapeKind::Box;
  Vector3 size = Vector3::one();  // box: full edge lengths, metres
  float radius = 0.5f;            // sphere and capsule, metres
  float height = 2.0f;            // capsule: end to end, caps included, metres
  int direction = 1;              // capsule axis: 0 X, 1 Y, 2 Z
  std::shared_ptr<const MeshData> mesh;
  Vector3 meshScale = Vector3::one();
  // A convex mesh is its hull; a concave one is a triangle soup, allowed only on static and
  // kinematic bodies (a moving body turns it into its hull).
  bool convex = false;
};

// Mass properties of a shape of uniform density, in the shape's own axes.
struct ShapeMass {
  float volume = 0.0f;              // cubic metres, never 0
  Vector3 centroid;                 // metres
  Vector3 inertiaPerKilogram;       // principal moments about the centroid for 1 kg, m^2
};

ShapeMass ComputeShapeMass(const ShapeDesc& shape);

}  // namespace engine::physics
