#pragma once
// A launcher of rolling obstacles: every `intervalToShoot` seconds of game time it clones the
// next of its templates at the spawner, keeps every launched roll spinning about the world X
// axis in the physics step, and removes the rolls that fall below y = -5. Where they roll is up
// to gravity and the ground.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/vector3.h"
#include "levelobjects/movers/get_axis_direction.h"

namespace engine {
class Rigidbody;
}

class RollManager : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Rigidbody>> mainRollList;  // templates, launched in turn
  int mainRollIndex = 0;
  GetAxisDirection direction = GetAxisDirection::Xpositive;  // where the initial rolls lie
  float rollMass = 0.0f;  // kilograms
  bool invertDirection = false;
  bool autoCenterMass = false;
  float velocity = 0.0f;  // spin: velocity * the physics step, radians per second
  float intervalToShoot = 0.0f;  // seconds
  int initialCount = 1;
  bool startShoot = true;
  int gap = 0;  // metres between the initial rolls
  std::vector<engine::Ref<engine::Rigidbody>> instancedRolls;
  float seconds = 0.0f;  // timer; a launch is due above 0

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // Launches the next template at `point`.
  void LaunchRoll(engine::Vector3 point);

  // Rolls below this height are removed, metres.
  static constexpr float kRemoveBelowY = -5.0f;

  static void Reflect(engine::TypeBuilder<RollManager>& t);
};
