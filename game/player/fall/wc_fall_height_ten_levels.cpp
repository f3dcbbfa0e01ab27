/*
 * Reports hard landings of the chair reached through the player root. Awake checks once that the
 * references exist; LateUpdate then feeds height and ground contact to the peak tracker, which
 * calls FallImpactSetup on the first grounded frame after a flight.
 */
#include "player/fall/wc_fall_height_ten_levels.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "player/controller/base_wheelchair_controller.h"
#include "player/root/player_ref_ten_levels.h"

void WcFallHeightTenLevels::Awake() {
  const PlayerRefTenLevels* root = player.get();
  // Decided once: a player assigned after Awake does not switch the measuring on.
  hasParts_ = root != nullptr && root->wcController.get() != nullptr;
  if (!hasParts_) {
    engine::LogError(engine::Format("{0} em {1}: player ou wcController não referenciado; quedas não são medidas.",
                                    typeName(), gameObject().name()),
                     this);
  }
}

void WcFallHeightTenLevels::LateUpdate() {
  if (!hasParts_) return;
  const PlayerRefTenLevels* root = player.get();
  // Resolved anew each frame, because the player or its controller can be destroyed after Awake
  // approved them.
  const BaseWheelchairController* controller = root != nullptr ? root->wcController.get() : nullptr;
  if (controller == nullptr) return;
  // Must precede the step, since the landing callback subtracts this height from the peak.
  height_ = controller->transform().position().y;
  peak_.Step(controller->isGrounded, height_, floorDistance, wasGrounded, [this] { FallImpactSetup(); });
}

void WcFallHeightTenLevels::FallImpactSetup() {
  const float d = floorDistance - height_;
  // With a peak of 5, a landing at 2 and a minimum of 2.5, the drop of 3 raises the event.
  if (std::fabs(d) > minFallDistance) {
    engine::LogWarning(engine::Format("<color=red>Queda. Altura: {0}</color>", d));
    FallImpact.Invoke();
  }
}

void WcFallHeightTenLevels::Reflect(engine::TypeBuilder<WcFallHeightTenLevels>& t) {
  t.Base<engine::Behaviour>();
  t.Field("minFallDistance", &WcFallHeightTenLevels::minFallDistance);
  t.Field("player", &WcFallHeightTenLevels::player);
  t.Field("FallImpact", &WcFallHeightTenLevels::FallImpact);
}
