#include "engine/physics/body_tween_target.h"

#include <memory>
#include <optional>

#include "engine/core/runtime.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

// The moves asked for through one target and the physics step they wait for (the count of
// steps done when they were asked: a step since then has applied them).
struct PendingMoves {
  std::optional<Vector3> position;
  std::optional<Quaternion> rotation;
  unsigned long long positionStep = 0;
  unsigned long long rotationStep = 0;
};

unsigned long long StepsDone() { return Runtime::Get().time().physicsSteps; }

}  // namespace

BodyTarget TweenTargetOf(Rigidbody& body) {
  Rigidbody* rb = &body;
  auto pending = std::make_shared<PendingMoves>();
  BodyTarget target;
  target.owner = &body;
  target.position = [rb, pending] {
    if (pending->position && pending->positionStep == StepsDone()) return *pending->position;
    return rb->position();
  };
  target.rotation = [rb, pending] {
    if (pending->rotation && pending->rotationStep == StepsDone()) return *pending->rotation;
    return rb->rotation();
  };
  target.movePosition = [rb, pending](Vector3 p) {
    pending->position = p;
    pending->positionStep = StepsDone();
    rb->MovePosition(p);
  };
  target.moveRotation = [rb, pending](Quaternion q) {
    pending->rotation = q;
    pending->rotationStep = StepsDone();
    rb->MoveRotation(q);
  };
  return target;
}

}  // namespace engine
