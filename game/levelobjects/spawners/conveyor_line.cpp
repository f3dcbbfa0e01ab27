/*
 * Moves a list of kinematic bodies along a straight line, as a physics step that its owners call
 * with a freshly computed line. Distances are measured by projecting a body's position onto the
 * line's direction, and that one number decides both when the next item is released and when an
 * item wraps to the start. The released flag in each LinearSpawnSetup is the only state kept
 * between steps, apart from the bodies themselves.
 */
#include "levelobjects/spawners/conveyor_line.h"

#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"

namespace LevelObjects {
namespace {

// Closer ends than this give a line without direction.
constexpr float kMinLineLength = 0.00001f;

// With gapToSpawn 2 and itemSize 1.5, MetresPlusItem gives 2 + 1.5 = 3.5 m and ItemLengths gives 2
// * 1.5 = 3 m.
float ReleaseGap(const LinearSpawnSetup& item, const ConveyorMotion& motion) {
  return motion.gapUnit == GapUnit::MetresPlusItem ? item.gapToSpawn + motion.itemSize
                                                   : item.gapToSpawn * motion.itemSize;
}

}  // namespace

ConveyorLine ConveyorLine::Of(const engine::Transform& spawner, GetAxisDirection axis, float maxDistance) {
  ConveyorLine line;
  line.start = spawner.position();
  line.end = line.start + spawner.rotation() * (AxisVector(axis) * maxDistance);
  const engine::Vector3 span = line.end - line.start;
  line.length = span.magnitude();
  // Avoids dividing by a length near zero. With a zero direction Progress returns 0 for every
  // point and the step adds no movement.
  line.direction = line.length < kMinLineLength ? engine::Vector3::zero() : span / line.length;
  return line;
}

float ConveyorLine::Progress(engine::Vector3 point) const { return engine::Vector3::Dot(point - start, direction); }

engine::Quaternion ConveyorLine::Facing() const {
  return direction == engine::Vector3::zero() ? engine::Quaternion::identity()
                                              : engine::Quaternion::LookRotation(direction);
}

engine::Rigidbody& CloneItem(const engine::Rigidbody& templateBody, engine::Transform& spawner,
                             engine::Quaternion rotation) {
  engine::Rigidbody& body = engine::Instantiate(templateBody, spawner.position(), rotation, &spawner);
  // StepConveyor drives the body through MovePosition and MoveRotation, so forces and gravity must
  // not move it as well.
  body.set_isKinematic(true);
  body.set_interpolation(engine::RigidbodyInterpolation::Interpolate);
  return body;
}

void StepConveyor(std::vector<LinearSpawnSetup>& items, const ConveyorLine& line, const ConveyorMotion& motion,
                  float step) {
  for (size_t k = 0; k < items.size(); ++k) {
    LinearSpawnSetup& item = items[k];
    engine::Rigidbody* body = item.rb.get();
    // Item 0 has no predecessor and skips this test, as does an item already released. That
    // matters after a wrap, when the predecessor's progress drops back to 0.
    if (k > 0 && !item.spawned) {
      const engine::Rigidbody* before = items[k - 1].rb.get();
      const bool released = before != nullptr && line.Progress(before->position()) > ReleaseGap(item, motion);
      if (!released) {
        if (body != nullptr) body->gameObject().SetActive(false);
        // Ends the whole step rather than skipping one item, so nothing behind a waiting item is
        // released or moved.
        return;
      }
    }
    if (body == nullptr) continue;
    body->gameObject().SetActive(true);
    item.spawned = true;
    // Any overshoot is dropped: on a 10 m line an item at 10.03 m restarts from 0, not from 0.03.
    // The wrap must come before MovePosition, whose target is built from the current position.
    if (line.Progress(body->position()) >= line.length) body->set_position(line.start);
    if (motion.face) body->MoveRotation(line.Facing());
    // At 2 m/s with a step of 0.02 s the target lies 0.04 m further along the line.
    body->MovePosition(body->position() + line.direction * (motion.speed * step));
  }
}

}  // namespace LevelObjects
