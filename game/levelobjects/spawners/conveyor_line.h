#pragma once
// What the two conveyors share: the line from the spawner along its local axis to the end
// point, the clones made at the spawner, and the physics step that releases the items one
// after another and moves them, each wrapping from the end back to the spawner.
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "levelobjects/movers/get_axis_direction.h"
#include "levelobjects/spawners/linear_spawn_setup.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace LevelObjects {

struct ConveyorLine {
  engine::Vector3 start;      // the spawner's position
  engine::Vector3 end;        // start + the spawner's rotation applied to axis * maxDistance
  engine::Vector3 direction;  // unit, start to end (zero when they meet)
  float length = 0.0f;        // metres from start to end

  static ConveyorLine Of(const engine::Transform& spawner, GetAxisDirection axis, float maxDistance);
  // Metres along the line from the start.
  float Progress(engine::Vector3 point) const;
  // The rotation that looks along the line (none when the line has no direction).
  engine::Quaternion Facing() const;
};

// A clone of the template body's object at the spawner, as its child, with `rotation`,
// kinematic and interpolated; the clone's body.
engine::Rigidbody& CloneItem(const engine::Rigidbody& templateBody, engine::Transform& spawner,
                             engine::Quaternion rotation);

// How an item's `gapToSpawn` becomes metres: plus the item length, or times it.
enum class GapUnit { MetresPlusItem, ItemLengths };

struct ConveyorMotion {
  float speed = 0.0f;     // metres per second along the line
  float itemSize = 0.0f;  // metres of one item along the line
  GapUnit gapUnit = GapUnit::MetresPlusItem;
  bool face = false;      // turn each moving item to look along the line
};

// One physics step of `step` seconds, items in list order: item 0 always moves; item k moves
// once released, or as soon as item k-1 is beyond item k's release gap along the line;
// otherwise it waits inactive, and so do the items after it. A moving item that has reached the
// end is put back at the start, then moves speed * step metres on.
void StepConveyor(std::vector<LinearSpawnSetup>& items, const ConveyorLine& line, const ConveyorMotion& motion,
                  float step);

}  // namespace LevelObjects
