#pragma once
// A rotation from its start rotation toward Euler angles (or a rotation), in one of the
// rotate modes. Angles are accumulated in double precision and wrapped at 360 degrees before
// they become a rotation, so a spin that loops incrementally for hours stays exact.
#include <functional>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "tween_node.h"

namespace engine::detail {

class RotationTweener final : public TweenNode {
 public:
  RotationTweener(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 endEuler,
                  RotateMode mode, double duration);
  RotationTweener(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion endValue,
                  double duration);
  double CycleDuration() const override { return duration_; }

 protected:
  void RenderCycle(std::int64_t c, double f0, double f1, std::int64_t base, bool silent) override;

 private:
  void Startup();
  Quaternion ValueAt(double share) const;

  std::function<Quaternion()> getter_;
  std::function<void(Quaternion)> setter_;
  Vector3 endEuler_;
  Quaternion endValue_;
  bool endIsRotation_ = false;
  RotateMode mode_ = RotateMode::Fast;
  double duration_;

  bool started_ = false;
  Quaternion start_;
  // Fast: the arc from start to end, as an angle (degrees, 0 to 180) about an axis.
  double arcDegrees_ = 0.0;
  Vector3 arcAxis_;
  // Euler modes: start angles and change, degrees.
  double startEuler_[3] = {0.0, 0.0, 0.0};
  double changeEuler_[3] = {0.0, 0.0, 0.0};
};

}  // namespace engine::detail
