#include "ray_shapes.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace engine::physics {
namespace {

// In the shape's own frame from here on: the segment starts at `f` and runs along `d`.

// Where the segment enters the ball of radius `r` about `centre`, with the local normal there.
// Measured along the unit direction from the point of closest approach, so a far start loses no
// precision to cancellation.
bool EnterBall(const btVector3& f, const btVector3& d, const btVector3& centre, float r, float& fraction,
               btVector3& normal) {
  const float length = d.length();
  if (!(length > 0.0f)) return false;
  const btVector3 u = d / length;
  const btVector3 rel = f - centre;
  const float along = -rel.dot(u);  // metres from f to the closest approach
  const btVector3 closest = rel + u * along;
  const float miss2 = closest.length2();
  const float r2 = r * r;
  if (miss2 > r2) return false;
  const float entry = along - std::sqrt(r2 - miss2);  // metres from f
  if (entry < 0.0f || entry > length) return false;
  fraction = entry / length;
  normal = (rel + u * entry) / r;
  return true;
}

// Slabs: the segment is inside the box between the latest entry and the earliest exit over the
// three axes; the axis of the latest entry is the face it enters by.
bool EnterBox(const btVector3& f, const btVector3& d, const btVector3& half, float& fraction, btVector3& normal) {
  float enter = -1.0f, exit = 2.0f;  // beyond both ends of the segment
  int face = -1;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0.0f) {
      if (f[i] < -half[i] || f[i] > half[i]) return false;  // parallel, outside this slab
      continue;
    }
    const float inverse = 1.0f / d[i];
    float near = (-half[i] - f[i]) * inverse;
    float far = (half[i] - f[i]) * inverse;
    if (near > far) std::swap(near, far);
    if (near > enter) {
      enter = near;
      face = i;
    }
    if (far < exit) exit = far;
    if (enter > exit) return false;
  }
  if (face < 0 || enter < 0.0f || enter > 1.0f) return false;  // starts inside, or the box is behind or beyond
  fraction = enter;
  normal.setZero();
  normal[face] = d[face] > 0.0f ? -1.0f : 1.0f;
  return true;
}

// A capsule is a cylinder of `halfHeight` about `axis` with a ball on each end: the segment
// enters it where it first enters any of the three.
bool EnterCapsule(const btVector3& f, const btVector3& d, int axis, float r, float halfHeight, float& fraction,
                  btVector3& normal) {
  bool hit = false;
  fraction = 2.0f;
  btVector3 flatF = f, flatD = d;
  flatF[axis] = 0.0f;
  flatD[axis] = 0.0f;
  float side = 0.0f;
  btVector3 sideNormal;
  if (EnterBall(flatF, flatD, btVector3(0, 0, 0), r, side, sideNormal) &&
      std::fabs(f[axis] + d[axis] * side) <= halfHeight) {
    hit = true;
    fraction = side;
    normal = sideNormal;
  }
  for (const float end : {halfHeight, -halfHeight}) {
    btVector3 centre(0, 0, 0);
    centre[axis] = end;
    float t = 0.0f;
    btVector3 n;
    if (EnterBall(f, d, centre, r, t, n) && t < fraction) {
      hit = true;
      fraction = t;
      normal = n;
    }
  }
  return hit;
}


// The closest point of the capsule's spine (the segment between its balls' centres) to `f`.
btVector3 SpinePoint(const btVector3& f, int axis, float halfHeight) {
  btVector3 spine(0, 0, 0);
  spine[axis] = std::fmax(-halfHeight, std::fmin(halfHeight, f[axis]));
  return spine;
}

// Whether `f` is strictly inside the shape, and if so the outward normal of the surface
// nearest to it (back along `dir` where every direction is as near, at a ball's centre: worked
// out only then, as it costs a root and three divisions).
bool StartsInside(const btCollisionShape& shape, const btVector3& f, const btVector3& dir, btVector3& normal) {
  const auto outOf = [&](const btVector3& offset) {
    const float length = offset.length();
    normal = length > 0.0f ? offset / length : -dir.normalized();
  };
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
      int face = -1;
      float depth = 0.0f;
      for (int i = 0; i < 3; ++i) {
        const float d = half[i] - std::fabs(f[i]);
        if (!(d > 0.0f)) return false;
        if (face < 0 || d < depth) {
          face = i;
          depth = d;
        }
      }
      normal.setZero();
      normal[face] = f[face] < 0.0f ? -1.0f : 1.0f;
      return true;
    }
    case SPHERE_SHAPE_PROXYTYPE: {
      const float r = static_cast<const btSphereShape&>(shape).getRadius();
      if (!(f.length2() < r * r)) return false;
      outOf(f);
      return true;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      const btVector3 offset = f - SpinePoint(f, capsule.getUpAxis(), capsule.getHalfHeight());
      if (!(offset.length2() < capsule.getRadius() * capsule.getRadius())) return false;
      outOf(offset);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

PrimitiveRay RayTestPrimitive(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                              const btVector3& to, bool startInsideHits, SegmentHit& hit) {
  const int type = shape.getShapeType();
  if (type != BOX_SHAPE_PROXYTYPE && type != SPHERE_SHAPE_PROXYTYPE && type != CAPSULE_SHAPE_PROXYTYPE) {
    return PrimitiveRay::NotPrimitive;
  }
  const btMatrix3x3& basis = pose.getBasis();
  // Into the shape's frame: the transpose of a rotation is its inverse.
  const btVector3 f = (from - pose.getOrigin()) * basis;
  const btVector3 d = (to - from) * basis;
  btVector3 local;
  bool entered = false;
  if (StartsInside(shape, f, d, local)) {
    if (!startInsideHits) return PrimitiveRay::Miss;
    hit.fraction = 0.0f;
    entered = true;
  } else if (type == BOX_SHAPE_PROXYTYPE) {
    // The margin lies inside a box: these are its faces.
    const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
    entered = EnterBox(f, d, half, hit.fraction, local);
  } else if (type == SPHERE_SHAPE_PROXYTYPE) {
    const float r = static_cast<const btSphereShape&>(shape).getRadius();
    entered = EnterBall(f, d, btVector3(0, 0, 0), r, hit.fraction, local);
  } else {
    const auto& capsule = static_cast<const btCapsuleShape&>(shape);
    entered = EnterCapsule(f, d, capsule.getUpAxis(), capsule.getRadius(), capsule.getHalfHeight(), hit.fraction,
                           local);
  }
  if (!entered) return PrimitiveRay::Miss;
  hit.normal = (basis * local).normalized();
  return PrimitiveRay::Hit;
}

}  // namespace engine::physics
