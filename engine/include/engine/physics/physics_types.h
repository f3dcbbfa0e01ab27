#pragma once
// What the physics reports: ray hits, collisions and their contacts. Pointers in them are valid
// during the call that hands them out (a hook, a query); keep a Ref for anything longer.
#include <vector>

#include "engine/math/vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

struct RaycastHit {
  Vector3 point;         // world, metres
  Vector3 normal;        // unit, facing the ray's origin
  float distance = 0.0f;  // metres from the origin
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's attached body, if any
  Transform* transform = nullptr;  // the body's transform, else the collider's
};

struct ContactPoint {
  Vector3 point;           // world, metres
  Vector3 normal;          // unit, pointing toward the collider that receives the report
  float separation = 0.0f;  // metres, negative when the shapes overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// A collision as one side sees it: `collider` and the rest are the other side.
struct Collision {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  GameObject* gameObject = nullptr;  // the other body's object, else the other collider's
  Transform* transform = nullptr;
  // Velocity of the other side relative to this one, before the step's solver ran, m/s.
  Vector3 relativeVelocity;
  // Impulse the solver applied to this side in the step of the contact, N s.
  Vector3 impulse;
  std::vector<ContactPoint> contacts;

  int contactCount() const { return static_cast<int>(contacts.size()); }
  ContactPoint GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

}  // namespace engine
