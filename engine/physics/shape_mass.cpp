#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "shape_desc.h"

namespace engine::physics {
namespace {

constexpr float kMinVolume = 1e-9f;  // cubic metres, so a flat shape still has some mass

ShapeMass BoxMass(Vector3 size) {
  const float x = std::fabs(size.x), y = std::fabs(size.y), z = std::fabs(size.z);
  ShapeMass m;
  m.volume = std::max(x * y * z, kMinVolume);
  m.inertiaPerKilogram = {(y * y + z * z) / 12.0f, (x * x + z * z) / 12.0f, (x * x + y * y) / 12.0f};
  return m;
}

ShapeMass SphereMass(float r) {
  ShapeMass m;
  m.volume = std::max(4.0f / 3.0f * Mathf::PI * r * r * r, kMinVolume);
  const float i = 0.4f * r * r;
  m.inertiaPerKilogram = {i, i, i};
  return m;
}

// A cylinder with two half-sphere caps; moments from the mass-weighted parts.
ShapeMass CapsuleMass(float r, float height, int direction) {
  const float cyl = std::max(0.0f, height - 2.0f * r);
  const float vCyl = Mathf::PI * r * r * cyl;
  const float vSph = 4.0f / 3.0f * Mathf::PI * r * r * r;
  const float total = std::max(vCyl + vSph, kMinVolume);
  const float mc = vCyl / total, ms = vSph / total;  // shares of 1 kg
  const float axial = mc * 0.5f * r * r + ms * 0.4f * r * r;
  // Caps: a sphere's moment, moved out by the half cylinder plus the cap's own centroid offset.
  const float capOffset = cyl * 0.5f + 3.0f * r / 8.0f;
  const float across = mc * (r * r / 4.0f + cyl * cyl / 12.0f) + ms * (0.4f * r * r + capOffset * capOffset);
  ShapeMass m;
  m.volume = total;
  m.inertiaPerKilogram = {across, across, across};
  if (direction == 0) m.inertiaPerKilogram.x = axial;
  if (direction == 1) m.inertiaPerKilogram.y = axial;
  if (direction == 2) m.inertiaPerKilogram.z = axial;
  return m;
}

// Closed meshes by signed tetrahedra; anything else (open, inside out, flat) by its bounds.
ShapeMass MeshMass(const MeshData& mesh, Vector3 scale) {
  if (mesh.vertices.empty()) return BoxMass({0.0f, 0.0f, 0.0f});
  Vector3 lo = Vector3::Scale(mesh.vertices[0], scale), hi = lo;
  for (const Vector3& v0 : mesh.vertices) {
    const Vector3 v = Vector3::Scale(v0, scale);
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
  }
  float volume = 0.0f;
  Vector3 weighted;
  const size_t n = mesh.indices.size() / 3;
  const int count = static_cast<int>(mesh.vertices.size());
  for (size_t t = 0; t < n; ++t) {
    const int i0 = mesh.indices[3 * t], i1 = mesh.indices[3 * t + 1], i2 = mesh.indices[3 * t + 2];
    if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= count || i1 >= count || i2 >= count) continue;
    const Vector3 a = Vector3::Scale(mesh.vertices[static_cast<size_t>(i0)], scale);
    const Vector3 b = Vector3::Scale(mesh.vertices[static_cast<size_t>(i1)], scale);
    const Vector3 c = Vector3::Scale(mesh.vertices[static_cast<size_t>(i2)], scale);
    const float v = Vector3::Dot(a, Vector3::Cross(b, c)) / 6.0f;
    volume += v;
    weighted += (a + b + c) * (v / 4.0f);
  }
  ShapeMass m = BoxMass(hi - lo);
  m.centroid = (lo + hi) * 0.5f;
  // Either winding counts; a volume far below the bounds' means the mesh is not closed.
  const float absVolume = std::fabs(volume);
  if (absVolume > 1e-6f && absVolume <= m.volume * 1.0001f) {
    m.centroid = weighted / volume;
    m.volume = absVolume;
  }
  return m;
}

}  // namespace

ShapeMass ComputeShapeMass(const ShapeDesc& shape) {
  switch (shape.kind) {
    case ShapeKind::Box:
      return BoxMass(shape.size);
    case ShapeKind::Sphere:
      return SphereMass(std::fabs(shape.radius));
    case ShapeKind::Capsule:
      return CapsuleMass(std::fabs(shape.radius), std::fabs(shape.height), shape.direction);
    case ShapeKind::Mesh:
      return shape.mesh ? MeshMass(*shape.mesh, shape.meshScale) : BoxMass({0.0f, 0.0f, 0.0f});
  }
  return BoxMass(shape.size);
}

}  // namespace engine::physics
