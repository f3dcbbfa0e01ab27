/*
 * Four floats with componentwise arithmetic and a length taken over all four, so w counts as much
 * as the others. A default one is all zeros, w included.
 */
#pragma once
#include <cmath>

namespace engine {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  float magnitude() const { return std::sqrt(x * x + y * y + z * z + w * w); }
  constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
  constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
  constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  // Compares exactly, without tolerance.
  constexpr bool operator==(const Vector4&) const = default;
};

}  // namespace engine
