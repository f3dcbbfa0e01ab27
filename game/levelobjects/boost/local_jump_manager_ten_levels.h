#pragma once
// A jump zone: while the player is inside its trigger box, the player's jump goes along the
// chair's own up axis and the chair is not levelled in the air. The player's colliders enter
// and leave one by one (they all carry the "Player" tag); the jump's defaults come back when
// the last of them has left.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace engine {
class Collider;
}

namespace GameManager::TenLevelsManager {

class LocalJumpManagerTenLevels : public engine::Behaviour {
 public:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // Player colliders inside the zone now.
  int playerCollidersInside() const { return static_cast<int>(inside_.size()); }

  static void Reflect(engine::TypeBuilder<LocalJumpManagerTenLevels>& t);

 private:
  // A collider that is disabled or destroyed while inside leaves without an exit report.
  void ForgetGone();

  std::vector<engine::Ref<engine::Collider>> inside_;
};

}  // namespace GameManager::TenLevelsManager
