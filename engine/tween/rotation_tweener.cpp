/*
 * Drives a rotation through a getter and a setter. The first render reads the start rotation and
 * turns the target into either an arc about one axis or per-axis Euler changes; later renders
 * scale that stored change by the eased share and pass the result to the setter. The start is read
 * once, so changes made elsewhere to the rotation are overwritten, not followed.
 */
#include "rotation_tweener.h"

#include <cmath>
#include <utility>

namespace engine::detail {
namespace {

// fmod keeps the sign: 450 becomes 90 and -450 becomes -90. Wrapping happens in double, before the
// narrowing to float can cost precision on large angles.
float Wrap360(double degrees) { return static_cast<float>(std::fmod(degrees, 360.0)); }

Quaternion EulerWrapped(const double (&degrees)[3]) {
  return Quaternion::Euler(Wrap360(degrees[0]), Wrap360(degrees[1]), Wrap360(degrees[2]));
}

}  // namespace

RotationTweener::RotationTweener(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                                 Vector3 endEuler, RotateMode mode, double duration)
    : getter_(std::move(getter)), setter_(std::move(setter)), endEuler_(endEuler), mode_(mode), duration_(duration) {}

// A target given as a rotation has no turn count, so endIsRotation_ makes both switches below take
// the Fast path whatever mode_ holds.
RotationTweener::RotationTweener(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                                 Quaternion endValue, double duration)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      endValue_(endValue.normalized()),
      endIsRotation_(true),
      duration_(duration) {}

void RotationTweener::Startup() {
  start_ = getter_().normalized();
  const Vector3 startAngles = start_.eulerAngles();
  const double start[3] = {static_cast<double>(startAngles.x), static_cast<double>(startAngles.y),
                           static_cast<double>(startAngles.z)};
  const double end[3] = {static_cast<double>(endEuler_.x), static_cast<double>(endEuler_.y),
                         static_cast<double>(endEuler_.z)};
  switch (endIsRotation_ ? RotateMode::Fast : mode_) {
    case RotateMode::Fast: {
      Quaternion endRotation = endValue_;
      if (!endIsRotation_) {
        endRotation = relative ? start_ * Quaternion::Euler(endEuler_) : Quaternion::Euler(endEuler_);
      }
      // The turn that takes start to end when applied on the left, which is why ValueAt multiplies
      // it before start_.
      Quaternion arc = (endRotation * Quaternion::Inverse(start_)).normalized();
      // A quaternion and its negation are the same rotation; a non-negative w picks the one with
      // an angle of at most 180 degrees.
      if (arc.w < 0.0f) arc = {-arc.x, -arc.y, -arc.z, -arc.w};  // the shorter way round
      float degrees = 0.0f;
      arc.ToAngleAxis(degrees, arcAxis_);
      arcDegrees_ = static_cast<double>(degrees);
      break;
    }
    case RotateMode::FastBeyond360:
      for (int i = 0; i < 3; ++i) {
        startEuler_[i] = start[i];
        // Full turns survive because the angles are subtracted as plain numbers: from 90 to 720 is
        // a change of 630 degrees.
        changeEuler_[i] = relative ? end[i] : end[i] - start[i];
      }
      break;
    case RotateMode::WorldAxisAdd:
    case RotateMode::LocalAxisAdd:
      // The given angles are already an amount to add, so the relative flag makes no difference
      // here.
      for (int i = 0; i < 3; ++i) changeEuler_[i] = end[i];
      break;
  }
  started_ = true;
}

// The share may pass 1 in later loops or go negative under Back and Elastic easing. A 90 degree
// arc at share 4.5 gives 405, wrapped to 45.
Quaternion RotationTweener::ValueAt(double share) const {
  switch (endIsRotation_ ? RotateMode::Fast : mode_) {
    case RotateMode::Fast:
      // With no arc to travel, the axis is never used.
      if (arcDegrees_ <= 0.0) return start_;
      return Quaternion::AngleAxis(Wrap360(arcDegrees_ * share), arcAxis_) * start_;
    case RotateMode::FastBeyond360: {
      const double angles[3] = {startEuler_[0] + changeEuler_[0] * share, startEuler_[1] + changeEuler_[1] * share,
                                startEuler_[2] + changeEuler_[2] * share};
      return EulerWrapped(angles);
    }
    case RotateMode::WorldAxisAdd:
    case RotateMode::LocalAxisAdd: {
      const double angles[3] = {changeEuler_[0] * share, changeEuler_[1] * share, changeEuler_[2] * share};
      const Quaternion added = EulerWrapped(angles);
      // Multiplying on the left turns about the world axes, on the right about the object's own
      // axes.
      return mode_ == RotateMode::WorldAxisAdd ? added * start_ : start_ * added;
    }
  }
  return start_;
}

void RotationTweener::RenderCycle(std::int64_t c, double f0, double f1, std::int64_t base, bool silent) {
  (void)f0;
  (void)silent;
  if (!TargetAlive() || !setter_) return;
  if (!started_) {
    // Without a getter nothing is set and started_ stays false, so the next render tries again.
    if (!getter_) return;
    Startup();
    // The getter is outside code and may have ended the target, so it is checked again before the
    // setter runs.
    if (!TargetAlive()) return;
  }
  const double eased = static_cast<double>(EaseValue(ease, static_cast<float>(Timeline(c, f1))));
  // The cycle base is added after easing, so each loop eases within its own span. Normalizing
  // removes the drift left by the products.
  setter_(ValueAt(static_cast<double>(ChildBase(c, base)) + eased).normalized());
}

}  // namespace engine::detail
