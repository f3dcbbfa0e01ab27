/*
 * Breaks a platform by polling: Update watches the mass measured by a TriggerWeight, latches
 * breakPlatform, counts secondsToBreak down and then detaches and drops the platform in the same
 * frame. Awake keeps the body kinematic until then.
 */
#include "levelobjects/platforms/breakeable_platform_old.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/physics/rigidbody.h"
#include "levelobjects/platforms/platform_break.h"
#include "levelobjects/platforms/trigger_weight.h"
#include "levelobjects/own_parts.h"

namespace {

constexpr float kPlatformMass = 500.0f;  // kilograms

}  // namespace

void BreakeablePlatformOld::Awake() {
  if (engine::Rigidbody* body = LevelObjects::OwnBody(*this, rb)) {
    body->set_isKinematic(true);
    body->set_mass(kPlatformMass);
  }
}

void BreakeablePlatformOld::Update() {
  if (broken_) return;
  const TriggerWeight* area = triggerWeight.get();
  // Setting breakPlatform by other means starts the countdown too, even with no weighing area.
  if (area != nullptr && area->currentMassOnTop > 0.0f) breakPlatform = true;
  if (!breakPlatform) return;
  secondsToBreak -= engine::Time::deltaTime();
  // Zero still waits: 1.0 s at 0.25 s per frame reaches 0 on the fourth frame and breaks on the
  // fifth.
  if (secondsToBreak >= 0.0f) return;
  // The object lives on for a while after the drop, so this keeps later frames from dropping it
  // again.
  broken_ = true;
  LevelObjects::DetachPlatform(gameObject());
  LevelObjects::DropPlatform(gameObject(), rb.get());
}

void BreakeablePlatformOld::Reflect(engine::TypeBuilder<BreakeablePlatformOld>& t) {
  t.Base<engine::Behaviour>();
  t.Field("secondsToBreak", &BreakeablePlatformOld::secondsToBreak);
  t.Field("breakPlatform", &BreakeablePlatformOld::breakPlatform);
  t.Field("triggerWeight", &BreakeablePlatformOld::triggerWeight);
  t.Field("rb", &BreakeablePlatformOld::rb);
}
