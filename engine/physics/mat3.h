/*
 * Builds a 3x3 matrix from a diagonal, from a rotation, or from a diagonal turned by a rotation,
 * and multiplies it by a vector. Elements are stored as m[row][column].
 */
#pragma once
// A 3x3 matrix in our frame, for inertia tensors in world axes.
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine::physics {

struct Mat3 {
  float m[3][3] = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};

  static Mat3 Diagonal(Vector3 d) {
    Mat3 r;
    r.m[0][0] = d.x;
    r.m[1][1] = d.y;
    r.m[2][2] = d.z;
    return r;
  }
  static Mat3 FromRotation(Quaternion q) {
    // The turned right, up and forward axes become columns 0, 1 and 2; Rotated relies on this
    // layout.
    const Vector3 c0 = q * Vector3::right();
    const Vector3 c1 = q * Vector3::up();
    const Vector3 c2 = q * Vector3::forward();
    Mat3 r;
    r.m[0][0] = c0.x; r.m[0][1] = c1.x; r.m[0][2] = c2.x;
    r.m[1][0] = c0.y; r.m[1][1] = c1.y; r.m[1][2] = c2.y;
    r.m[2][0] = c0.z; r.m[2][1] = c1.z; r.m[2][2] = c2.z;
    return r;
  }
  // R * diag(d) * R^T: a body-axes diagonal tensor seen in world axes.
  static Mat3 Rotated(Quaternion q, Vector3 diagonal) {
    const Mat3 rot = FromRotation(q);
    Mat3 r;
    const float d[3] = {diagonal.x, diagonal.y, diagonal.z};
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        float s = 0.0f;
        // The second factor is rot.m[j][k], not rot.m[k][j], which supplies the transpose.
        // Swapping i and j gives the same products, so the tensor is symmetric up to rounding.
        for (int k = 0; k < 3; ++k) s += rot.m[i][k] * d[k] * rot.m[j][k];
        r.m[i][j] = s;
      }
    }
    return r;
  }
  Vector3 operator*(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
  }
};

}  // namespace engine::physics
