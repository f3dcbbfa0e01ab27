#pragma once
// A conveyor whose items keep the gaps authored one per item (in item lengths), the pattern
// repeated `multiplierList` times: released one after another from the spawner, moving at
// `speedMove` m/s to the end point and wrapping back, always facing along the line.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "levelobjects/movers/get_axis_direction.h"
#include "levelobjects/spawners/linear_spawn_setup.h"

namespace engine {
class Rigidbody;
}

class DynimicSpawnSystem : public engine::Behaviour {
 public:
  // The same six directions as GetAxisDirection.
  using Direction = GetAxisDirection;

  engine::Ref<engine::Rigidbody> rbMain;  // the template's body, in the scene
  Direction direction = Direction::Xpositive;
  float maxDistance = 0.0f;  // metres
  float speedMove = 0.0f;    // metres per second
  int multiplierList = 1;
  float mainRbSize = 0.0f;   // metres of one item along the line
  std::vector<LinearSpawnSetup> spawnsGapList;  // one entry per item, gaps in item lengths

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  static void Reflect(engine::TypeBuilder<DynimicSpawnSystem>& t);
};
