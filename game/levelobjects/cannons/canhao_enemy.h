#pragma once
// A turret that keeps aiming at the player, late in each frame: its base turns about the
// vertical toward the player and its barrel pitches toward the player. It does not fire.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace engine {
class Transform;
}

class CanhaoEnemy : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> canoPivot;      // the barrel (pitched)
  engine::Ref<engine::Transform> baseGiratoria;  // the turning base (yawed)

  void LateUpdate() override;

  static void Reflect(engine::TypeBuilder<CanhaoEnemy>& t);
};
