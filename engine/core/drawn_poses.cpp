/*
 * Turns a transform's world pose into the pose it is drawn at, using the moves a source supplies.
 * Without a source the two are the same.
 */
#include "engine/core/drawn_poses.h"

#include "engine/core/transform.h"

namespace engine {

DrawnPoses& DrawnPoses::Current() { return Runtime::Get().Service<DrawnPoses>(); }

Pose DrawnPoses::MoveOf(const Transform& t) const {
  if (source_ == nullptr) return {};
  for (const Transform* at = &t; at != nullptr; at = at->parent()) {
    // The nearest move up the parent chain wins; moves of higher ancestors are not combined with
    // it.
    if (std::optional<Pose> move = source_->DrawnMove(*at)) return *move;
  }
  return {};
}

Pose DrawnPoses::PoseOf(const Transform& t) const {
  const Pose world{t.position(), t.rotation()};
  if (source_ == nullptr) return world;
  return MoveOf(t) * world;
}

}  // namespace engine
