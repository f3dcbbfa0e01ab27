#pragma once
// Exact ray tests against boxes, spheres and capsules, in Bullet's frame. Bullet's general
// test casts a point against the shape by GJK iterations, which land near the surface but
// not on it and cost a microsecond or more; these solve the intersection outright.
//
// The ray is the segment from `from` to `to` (world); the hit is the fraction along it where
// the segment first enters the shape and the outward unit normal there. A segment that starts
// inside a shape does not hit it (it would only leave it), unless `startInsideHits`: then it
// hits at once, with the normal of the surface nearest to its start.
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

class btCollisionShape;

namespace engine::physics {

struct SegmentHit {
  float fraction = 1.0f;  // 0 at `from`, 1 at `to`
  btVector3 normal;       // world, unit
};

enum class PrimitiveRay {
  Miss,
  Hit,
  NotPrimitive,  // another kind of shape: ask Bullet
};

// The shape placed at `pose` (its centre and axes).
PrimitiveRay RayTestPrimitive(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                              const btVector3& to, bool startInsideHits, SegmentHit& hit);

}  // namespace engine::physics
