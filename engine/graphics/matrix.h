#pragma once
// 4x4 matrices for the GPU: column-major, as OpenGL reads them. World space is the engine's
// (Y up, Z forward, left-handed); the view matrix turns it into OpenGL's eye space (looking
// down -Z) by mirroring Z, so the usual OpenGL projections apply.
#include <array>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine::graphics {

struct Mat4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Mat4 Identity() { return {}; }
  static Mat4 Translation(Vector3 t);
  static Mat4 Rotation(Quaternion q);
  static Mat4 Scale(Vector3 s);
  static Mat4 TRS(Vector3 t, Quaternion r, Vector3 s);
  // Eye space of a viewer at `position` with `rotation` (looking along its +Z).
  static Mat4 View(Vector3 position, Quaternion rotation);
  static Mat4 Perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane);
  static Mat4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

  float& at(int row, int col) { return m[static_cast<size_t>(col * 4 + row)]; }
  float at(int row, int col) const { return m[static_cast<size_t>(col * 4 + row)]; }
  Mat4 operator*(const Mat4& o) const;
  Vector3 MultiplyPoint(Vector3 p) const;  // with the perspective divide
  Vector3 MultiplyDirection(Vector3 d) const;
  Mat4 Inverse() const;
  // The upper 3x3's inverse transpose, for normals (column-major 3x3).
  std::array<float, 9> NormalMatrix() const;
  const float* data() const { return m.data(); }
};

}  // namespace engine::graphics
