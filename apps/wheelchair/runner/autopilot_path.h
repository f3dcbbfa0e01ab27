#pragma once
// The authored line the autopilot drives in a level: waypoints along the course, each with the
// speed to hold on the way to it, whether to jump when it is reached (the take-off edge of a
// gap) and a gate to wait at there (a moving platform, a lane of obstacles). It is tooling for
// automated runs and benchmarks, not part of the game: only this app registers it, and a level
// plays the same without it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/vector3.h"

namespace wheelchair {

class AutopilotGate;

struct AutopilotWaypoint {
  engine::Vector3 position;  // world position on the course surface, metres
  float speed = 3.5f;        // metres per second to hold on the way to this point
  bool jump = false;         // jump on reaching this point
  engine::Ref<AutopilotGate> gate;  // stop here until it is open (none: drive on)

  static void Reflect(engine::TypeBuilder<AutopilotWaypoint>& t);
};

class AutopilotPath final : public engine::Component {
 public:
  std::vector<AutopilotWaypoint> waypoints;

  static void Reflect(engine::TypeBuilder<AutopilotPath>& t);
};

// Lets content name the autopilot's types.
void RegisterAutopilotTypes();

}  // namespace wheelchair
