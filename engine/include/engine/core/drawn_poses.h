#pragma once
// Where things are drawn this frame. Physics moves bodies in fixed steps while frames come at
// the display's rate, so a body set to interpolate is drawn between the poses of its last two
// steps (one set to extrapolate: ahead of its last step by its velocity), and whatever rides on
// it, its children, is drawn moved with it. Transforms keep the poses of the last step: game
// code, and with it the simulation, never sees a drawn pose.
#include <optional>

#include "engine/core/runtime.h"
#include "engine/math/pose.h"

namespace engine {

class Transform;

// Knows which transforms carry a body drawn away from its transform (the physics module).
class DrawnPoseSource {
 public:
  virtual ~DrawnPoseSource() = default;
  // The rigid move from `t`'s world pose to where it is drawn, when `t` carries such a body.
  virtual std::optional<Pose> DrawnMove(const Transform& t) const = 0;
};

class DrawnPoses final : public RuntimeService {
 public:
  explicit DrawnPoses(Runtime&) {}

  // The service of the current runtime, created on first use.
  static DrawnPoses& Current();

  // One source at a time; null removes it (everything is then drawn where it is).
  void SetSource(const DrawnPoseSource* source) { source_ = source; }
  const DrawnPoseSource* source() const { return source_; }

  // The rigid move from `t`'s world pose to where it is drawn: the move of the nearest
  // transform at or above it that carries a body drawn elsewhere; none for the rest.
  Pose MoveOf(const Transform& t) const;
  // `t`'s world pose as drawn.
  Pose PoseOf(const Transform& t) const;

 private:
  const DrawnPoseSource* source_ = nullptr;
};

}  // namespace engine
