#pragma once
// A place on the autopilot's path where it stops and waits, as a player would: for a moving
// platform to arrive, or for a lane of moving obstacles to be clear. Tooling of this app, like
// the path itself; a level plays the same without it.
//
// A gate with a `watch`ed object is open while that object is within `tolerance` metres of
// `at`, and, when `openFor` is above 0, only during the first `openFor` seconds of game time
// after it got there (so the autopilot does not set off onto a platform about to leave). A
// `clearZone` gate is open while no rigid body other than the player's is inside its trigger
// box. A gate with both is open when both hold.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace wheelchair {

class AutopilotGate final : public engine::Component {
 public:
  engine::Ref<engine::Transform> watch;
  engine::Vector3 at;        // world position the watched object must be at, metres
  float tolerance = 0.05f;   // metres
  float openFor = 0.0f;      // seconds after the arrival; 0: as long as it stays
  bool clearZone = false;    // needs a trigger box on this object

  bool IsOpen() const;

  void Awake() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  static void Reflect(engine::TypeBuilder<AutopilotGate>& t);

 private:
  bool WatchedArrived() const;
  bool ZoneClear() const;

  double arrivedAt_ = -1.0;  // game time the watched object got there; -1 while away
  std::vector<engine::Ref<engine::Collider>> inside_;
};

}  // namespace wheelchair
