#pragma once
// Clamps a rigid body's rotation each physics step: every limited axis stays within its range,
// the angles read in (-180, 180].
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace engine {
class Rigidbody;
}

class LimitRbRotation : public engine::Behaviour {
 public:
  bool limitX = false;
  float minX = -45.0f;  // degrees
  float maxX = 45.0f;
  bool limitZ = false;
  float minZ = -45.0f;
  float maxZ = 45.0f;
  bool limitY = false;
  float minY = 0.0f;
  float maxY = 359.0f;
  engine::Ref<engine::Rigidbody> rb;

  void Awake() override;
  void FixedUpdate() override;

  static void Reflect(engine::TypeBuilder<LimitRbRotation>& t);
};
