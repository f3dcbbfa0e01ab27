#pragma once
// The one place where our frame meets Bullet's. Ours is left-handed (Y up, Z forward, X right);
// Bullet's is right-handed, so crossing the boundary mirrors Z:
// - points and directions (positions, velocities, forces) flip z;
// - rotations and turning quantities (quaternion axes, angular velocity, torque) flip x and y
//   instead, because a mirror also reverses the sense of turning.
// Diagonal inertia tensors are unchanged by the mirror.
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btScalar.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/math/pose.h"

static_assert(sizeof(btScalar) == 4, "the engine expects Bullet built in single precision");

namespace engine::physics {

inline btVector3 ToBt(Vector3 v) { return btVector3(v.x, v.y, -v.z); }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), -v.z()}; }

inline btVector3 TurnToBt(Vector3 w) { return btVector3(-w.x, -w.y, w.z); }
inline Vector3 TurnFromBt(const btVector3& w) { return {-w.x(), -w.y(), w.z()}; }

inline btQuaternion ToBt(Quaternion q) { return btQuaternion(-q.x, -q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return {-q.x(), -q.y(), q.z(), q.w()}; }

inline btTransform ToBt(const Pose& p) { return btTransform(ToBt(p.rotation), ToBt(p.position)); }
inline Pose FromBt(const btTransform& t) { return {FromBt(t.getOrigin()), FromBt(t.getRotation()).normalized()}; }

// Diagonal values (inertia, box half extents) are the same on both sides.
inline btVector3 DiagonalToBt(Vector3 d) { return btVector3(d.x, d.y, d.z); }

}  // namespace engine::physics
