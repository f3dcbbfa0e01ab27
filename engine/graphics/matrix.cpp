/*
 * Builds the transforms that carry points from object space to clip space, and the products,
 * inverses and normal matrices derived from them. Vectors are columns, so in a product the
 * right-hand matrix acts first: projection * view * model. The builders start from the identity
 * that a default Mat4 holds and overwrite only the entries they need, except Perspective, which
 * clears it first. Nothing is shared between calls; each returns a new value.
 */
#include "matrix.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine::graphics {

Mat4 Mat4::Translation(Vector3 t) {
  Mat4 r;
  r.at(0, 3) = t.x;
  r.at(1, 3) = t.y;
  r.at(2, 3) = t.z;
  return r;
}

// The columns of a rotation matrix are the rotated unit axes, so turning right, up and forward by
// q gives all nine entries.
Mat4 Mat4::Rotation(Quaternion q) {
  const Vector3 x = q * Vector3::right();
  const Vector3 y = q * Vector3::up();
  const Vector3 z = q * Vector3::forward();
  Mat4 r;
  r.at(0, 0) = x.x; r.at(1, 0) = x.y; r.at(2, 0) = x.z;
  r.at(0, 1) = y.x; r.at(1, 1) = y.y; r.at(2, 1) = y.z;
  r.at(0, 2) = z.x; r.at(1, 2) = z.y; r.at(2, 2) = z.z;
  return r;
}

Mat4 Mat4::Scale(Vector3 s) {
  Mat4 r;
  r.at(0, 0) = s.x;
  r.at(1, 1) = s.y;
  r.at(2, 2) = s.z;
  return r;
}

// Gives Translation(t) * Rotation(q) * Scale(s) without the two products: a scale on the right
// multiplies whole columns, and the translation fills the last column untouched by either.
Mat4 Mat4::TRS(Vector3 t, Quaternion q, Vector3 s) {
  Mat4 r = Rotation(q);
  for (int row = 0; row < 3; ++row) {
    r.at(row, 0) *= s.x;
    r.at(row, 1) *= s.y;
    r.at(row, 2) *= s.z;
  }
  r.at(0, 3) = t.x;
  r.at(1, 3) = t.y;
  r.at(2, 3) = t.z;
  return r;
}

Mat4 Mat4::View(Vector3 position, Quaternion rotation) {
  // Inverse of the viewer's pose, then Z mirrored into OpenGL's eye space.
  const Mat4 inverse = Rotation(Quaternion::Inverse(rotation)) * Translation(position * -1.0f);
  // Undoing a pose reverses its order, so the translation is removed first and the rotation
  // second. For an unrotated viewer at (0, 0, -10) the world origin becomes (0, 0, 10), and the
  // mirror makes it (0, 0, -10), in front of an OpenGL eye.
  return Scale({1.0f, 1.0f, -1.0f}) * inverse;
}

// Maps eye-space z from -n to -f onto -1 to 1 after the divide by w. With n = 1 and f = 3, z = -1
// gives 2 - 3 = -1 over w = 1, and z = -3 gives 6 - 3 = 3 over w = 3. The planes must differ and
// aspect must not be zero.
Mat4 Mat4::Perspective(float fov, float aspect, float n, float f) {
  Mat4 r;
  const float t = 1.0f / std::tan(fov * 0.5f * Mathf::Deg2Rad);
  // Clears the identity's last diagonal 1, which would otherwise add 1 to w and spoil the divide.
  r.m.fill(0.0f);
  r.at(0, 0) = t / aspect;
  r.at(1, 1) = t;
  r.at(2, 2) = (f + n) / (n - f);
  r.at(2, 3) = 2.0f * f * n / (n - f);
  r.at(3, 2) = -1.0f;
  return r;
}

// Scales and shifts each range onto -1 to 1, keeping w at 1. With l = 0 and rt = 800, x is scaled
// by 0.0025 and shifted by -1, so 0 lands on -1 and 800 on 1. Each pair of bounds must differ.
Mat4 Mat4::Orthographic(float l, float rt, float b, float t, float n, float f) {
  Mat4 r;
  r.at(0, 0) = 2.0f / (rt - l);
  r.at(1, 1) = 2.0f / (t - b);
  r.at(2, 2) = -2.0f / (f - n);
  r.at(0, 3) = -(rt + l) / (rt - l);
  r.at(1, 3) = -(t + b) / (t - b);
  r.at(2, 3) = -(f + n) / (f - n);
  return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += at(row, k) * o.at(k, col);
      r.at(row, col) = sum;
    }
  }
  return r;
}

Vector3 Mat4::MultiplyPoint(Vector3 p) const {
  const float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
  const float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
  const float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
  const float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
  // A point with w near zero has no finite projection; it is returned undivided instead of as
  // infinities.
  const float inv = std::fabs(w) > 1e-12f ? 1.0f / w : 1.0f;
  return {x * inv, y * inv, z * inv};
}

// Leaves out the translation column and the divide. The length follows the matrix's scale, so a
// unit vector may not stay one.
Vector3 Mat4::MultiplyDirection(Vector3 d) const {
  return {at(0, 0) * d.x + at(0, 1) * d.y + at(0, 2) * d.z, at(1, 0) * d.x + at(1, 1) * d.y + at(1, 2) * d.z,
          at(2, 0) * d.x + at(2, 1) * d.y + at(2, 2) * d.z};
}

Mat4 Mat4::Inverse() const {
  // Cofactor expansion (the matrices here are small and well conditioned).
  const auto& a = m;
  std::array<float, 16> inv{};
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // The first column times the first row of the adjugate in inv gives the determinant, reusing
  // cofactors already computed.
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Mat4 r;
  // A singular matrix yields the identity. The bound is absolute: a uniform scale of 1e-7 has a
  // determinant of about 1e-21 and counts as singular.
  if (std::fabs(det) < 1e-20f) return r;
  det = 1.0f / det;
  for (size_t i = 0; i < 16; ++i) r.m[i] = inv[i] * det;
  return r;
}

std::array<float, 9> Mat4::NormalMatrix() const {
  // Inverse transpose of the upper 3x3 = cofactor matrix / det.
  const float a = at(0, 0), b = at(0, 1), c = at(0, 2);
  const float d = at(1, 0), e = at(1, 1), f = at(1, 2);
  const float g = at(2, 0), h = at(2, 1), i = at(2, 2);
  const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  const float D = -(b * i - c * h), E = a * i - c * g, F = -(a * h - b * g);
  const float G = b * f - c * e, H = -(a * f - c * d), I = a * e - b * d;
  float det = a * A + b * B + c * C;
  // For a flattened shape the raw cofactors still give a usable direction: scale (1, 1, 0) leaves
  // only I = 1, so a normal along Z survives. In the regular case, scale (2, 1, 1) gives cofactors
  // 1, 2, 2 over 2, that is 0.5, 1, 1.
  if (std::fabs(det) < 1e-20f) det = 1.0f;
  const float s = 1.0f / det;
  // The cofactor matrix over the determinant; column-major, so column 0 is (A, D, G).
  return {A * s, D * s, G * s, B * s, E * s, H * s, C * s, F * s, I * s};
}

}  // namespace engine::graphics
