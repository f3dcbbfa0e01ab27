#pragma once
// A conveyor of `itensCount` clones of one template, released one after another from the
// spawner, evenly spaced, moving at `speedMove` m/s to the end point `maxDistance` metres along
// the spawner's axis and wrapping back to the spawner, for the whole level.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "levelobjects/movers/get_axis_direction.h"
#include "levelobjects/spawners/linear_spawn_setup.h"

namespace engine {
class Rigidbody;
}

class LinearSpawnSystem : public engine::Behaviour {
 public:
  engine::Ref<engine::Rigidbody> rbMain;  // the template's body, in the scene
  GetAxisDirection direction = GetAxisDirection::Xpositive;
  bool initializeImmediately = false;  // start with the line full
  bool adjustDirection = false;        // turn the items to look along the line
  float speedMove = 0.0f;              // metres per second
  float maxDistance = 0.0f;            // metres
  float mainRbSize = 0.0f;             // metres of one item along the line
  int itensCount = 0;
  float gap = 0.0f;                    // metres of free space per item (computed)
  std::vector<LinearSpawnSetup> spawnsList;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  static void Reflect(engine::TypeBuilder<LinearSpawnSystem>& t);
};
