/*
 * Three floats with the vector algebra used for positions, directions and sizes. Length, dot and
 * cross product are the base on which normalizing, projection and angles are built. Results are
 * plain values; only Normalize and the compound operators modify the vector they are called on.
 * Very short vectors get a fixed result, zero or an angle of 0, in the helpers that would
 * otherwise divide by their length.
 */
#pragma once
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

// Y up, Z forward, X right: a left-handed frame.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
  static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }

  float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector3 normalized() const {
    const float m = magnitude();
    // A vector of length 1e-5 or less becomes zero, so callers that need a unit direction must
    // handle that case.
    return m > 1e-5f ? Vector3{x / m, y / m, z / m} : zero();
  }
  void Normalize() { *this = normalized(); }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
  constexpr bool operator==(const Vector3&) const = default;

  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static Vector3 Cross(Vector3 a, Vector3 b) {
    // The order of the arguments sets the sign: Cross(right(), up()) is forward(), and swapping
    // them gives back().
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static Vector3 Project(Vector3 v, Vector3 onNormal) {
    const float d = Dot(onNormal, onNormal);
    // Dividing by the squared length means onNormal need not be a unit vector: {3, 4, 0} projected
    // on {2, 0, 0} gives 6 / 4 = 1.5 times it, {3, 0, 0}. A near-zero onNormal gives zero, which
    // makes ProjectOnPlane return v unchanged.
    return d < 1e-12f ? zero() : onNormal * (Dot(v, onNormal) / d);
  }
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
  static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    const float m = v.magnitude();
    return m > maxLength && m > 0.0f ? v * (maxLength / m) : v;
  }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    const Vector3 d = target - current;
    const float m = d.magnitude();
    // The final step returns target exactly, so repeated calls settle on it instead of oscillating
    // around it.
    if (m <= maxDelta || m == 0.0f) return target;
    return current + d / m * maxDelta;
  }
  // Unsigned angle between two directions, in degrees [0, 180].
  static float Angle(Vector3 from, Vector3 to) {
    const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine of nearly parallel vectors just past 1, where acos would return
    // NaN; the clamp prevents that.
    return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  }
  // Angle from `from` to `to` about `axis`, positive clockwise when looking along the axis.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float a = Angle(from, to);
    // The axis only chooses the sign; the size is the full angle between the vectors, not the
    // angle projected around the axis. From forward() to right() about up() the cross product is
    // up(), so the result is +90. A zero dot product, as for opposite vectors, counts as positive.
    return Dot(axis, Cross(from, to)) < 0.0f ? -a : a;
  }
};

inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace engine
