/*
 * Decides whether a waiting chair may go on, from two optional conditions: a zone free of other
 * bodies, and a watched object being at its place. Trigger callbacks keep the list of colliders in
 * the zone, and FixedUpdate keeps the time the watched object arrived. IsOpen only reads this
 * state, so it can be asked at any moment between physics steps.
 */
#include "runner/autopilot_gate.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "player/root/player_ref_ten_levels.h"

namespace wheelchair {
namespace {

bool IsPlayersBody(const engine::Rigidbody* body) {
  const PlayerRefTenLevels* player = PlayerRefTenLevels::instance.get();
  return body != nullptr && player != nullptr && player->Rb() == body;
}

}  // namespace

void AutopilotGate::Awake() {
  if (!clearZone) return;
  // The zone is known only through trigger events, so its box must be a trigger.
  if (auto* box = GetComponent<engine::BoxCollider>()) {
    box->set_isTrigger(true);
  } else {
    engine::LogError("AutopilotGate em " + gameObject().name() + ": clearZone sem BoxCollider.", this);
  }
}

bool AutopilotGate::WatchedArrived() const {
  const engine::Transform* t = watch.get();
  return t != nullptr && (t->position() - at).magnitude() <= tolerance;
}

void AutopilotGate::FixedUpdate() {
  if (!WatchedArrived()) {
    // Negative means not there; the time is set once per arrival and kept while the object stays.
    arrivedAt_ = -1.0;
  } else if (arrivedAt_ < 0.0) {
    arrivedAt_ = engine::Time::timeAsDouble();
  }
}

bool AutopilotGate::ZoneClear() const {
  return std::none_of(inside_.begin(), inside_.end(), [](const engine::Ref<engine::Collider>& c) {
    // Destroyed or disabled colliders do not count, nor does the player's own body, which would
    // otherwise hold its own gate shut.
    return c.get() != nullptr && c->isActiveAndEnabled() && !IsPlayersBody(c->attachedRigidbody());
  });
}

bool AutopilotGate::IsOpen() const {
  if (clearZone && !ZoneClear()) return false;
  if (watch.get() == nullptr) return true;
  if (arrivedAt_ < 0.0 || !WatchedArrived()) return false;
  // With `openFor` 2 and an arrival at 10 s the gate is open until 12 s, then shut until the
  // object leaves and returns. Zero or less sets no limit.
  return !(openFor > 0.0f) || engine::Time::timeAsDouble() - arrivedAt_ <= static_cast<double>(openFor);
}

void AutopilotGate::OnTriggerEnter(engine::Collider& other) {
  // Colliders without a rigidbody, such as fixed scenery, never block the zone.
  if (other.attachedRigidbody() == nullptr) return;
  std::erase_if(inside_, [](const engine::Ref<engine::Collider>& c) { return c.get() == nullptr; });
  inside_.emplace_back(&other);
}

void AutopilotGate::OnTriggerExit(engine::Collider& other) {
  std::erase_if(inside_, [&](const engine::Ref<engine::Collider>& c) { return c.get() == nullptr || c.get() == &other; });
}

void AutopilotGate::Reflect(engine::TypeBuilder<AutopilotGate>& t) {
  t.Field("watch", &AutopilotGate::watch);
  t.Field("at", &AutopilotGate::at);
  t.Field("tolerance", &AutopilotGate::tolerance);
  t.Field("openFor", &AutopilotGate::openFor);
  t.Field("clearZone", &AutopilotGate::clearZone);
}

}  // namespace wheelchair
