#pragma once
// What a rigid-body tween needs from a body, given as callbacks so this module does not depend
// on the physics module: the body as owner (the tween stops when it is destroyed), where it is
// now, and its physics moves. The tween calls them only while the owner is alive, so they may
// capture the body by pointer. The physics module builds one from a Rigidbody.
#include <functional>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class Object;

struct BodyTarget {
  const Object* owner = nullptr;
  std::function<Vector3()> position;           // world position, read when the tween starts
  std::function<Quaternion()> rotation;        // world rotation, read when the tween starts
  std::function<void(Vector3)> movePosition;   // a physics move to this world position
  std::function<void(Quaternion)> moveRotation;  // a physics move to this world rotation
};

}  // namespace engine
