#pragma once
// What a ray cast asks of the simulation and what it finds.
#include <cstdint>

#include "contact_tracker.h"
#include "engine/math/vector3.h"

namespace engine::physics {

class SimBody;

struct RayHit {
  Vector3 point;   // world, metres
  Vector3 normal;  // unit, facing the ray's origin
  float distance = 0.0f;
  PartKey collider;
  SimBody* body = nullptr;
};

struct RayQuery {
  Vector3 origin;
  Vector3 direction;  // need not be unit
  float maxDistance = 1e30f;
  std::uint32_t layerMask = ~0u;
  bool hitTriggers = true;
  const SimBody* ignoreBody = nullptr;  // its colliders are not hit
  // A ray that starts inside a box, sphere or capsule hits it at its origin, facing out of the
  // nearest surface (a wheel sunk into the ground is fully compressed against it); otherwise
  // such a collider is not hit.
  bool startInsideHits = false;
};

}  // namespace engine::physics
