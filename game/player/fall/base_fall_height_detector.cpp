/*
 * Follows the chair's height each late frame and raises FallImpact when a flight ends far enough
 * from its peak. LateUpdate feeds height and ground contact to the peak tracker, which calls
 * FallImpactSetup on landing. That call reads `height_` and `floorDistance`, so the height must be
 * stored before the step.
 */
#include "player/fall/base_fall_height_detector.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "player/controller/base_wheelchair_controller.h"

void BaseFallHeightDetector::LateUpdate() {
  const BaseWheelchairController* controller = wcController.get();
  if (controller == nullptr) return;
  height_ = controller->transform().position().y;
  // The tracker zeroes `floorDistance` right after the callback. Airborne heights 3 and 5 followed
  // by a landing at 2 give a drop of 5 - 2 = 3.
  peak_.Step(controller->isGrounded, height_, floorDistance, wasGrounded, [this] { FallImpactSetup(); });
}

void BaseFallHeightDetector::FallImpactSetup() {
  const float d = floorDistance - height_;
  // Strict comparison: a drop equal to `minFallDistance` raises nothing.
  if (std::fabs(d) > minFallDistance) {
    engine::LogWarning(engine::Format("<color=red>Queda. Altura: {0}</color>", d));
    FallImpact.Invoke();
  }
}

void BaseFallHeightDetector::Reflect(engine::TypeBuilder<BaseFallHeightDetector>& t) {
  t.Base<engine::Behaviour>();
  t.Field("minFallDistance", &BaseFallHeightDetector::minFallDistance);
  t.Field("wcController", &BaseFallHeightDetector::wcController);
  t.Field("FallImpact", &BaseFallHeightDetector::FallImpact);
}

void DefaultFallHeightDetector::Reflect(engine::TypeBuilder<DefaultFallHeightDetector>& t) {
  t.Base<BaseFallHeightDetector>();
}
