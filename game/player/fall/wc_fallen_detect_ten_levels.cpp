/*
 * Ends a run when the chair drops below the floor or stays tipped on the ground. Trigger callbacks
 * keep `isGrounded`, Update combines it with the tilt and a timer, and RaiseFall notifies the
 * listeners and sets the latch that stops further checks. The player's material swap is itself one
 * of those listeners, added in Awake.
 */
#include "player/fall/wc_fallen_detect_ten_levels.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "player/fall/fall_rules.h"
#include "player/root/player_ref_ten_levels.h"

void WcFallenDetectTenLevels::Awake() {
  boxCollider = GetComponent<engine::BoxCollider>();
  if (engine::BoxCollider* box = boxCollider.get()) {
    // The trigger callbacks below are what feed `isGrounded`, and without contact the tilt never
    // counts.
    box->set_isTrigger(true);
  } else {
    engine::LogError(engine::Format("{0}: BoxCollider não encontrado em {1}; só a altura do chão encerra a fase.",
                                    typeName(), gameObject().name()),
                     this);
  }
  hasTriggeredFall = false;
  OnFallenEvent.AddListener(this, &WcFallenDetectTenLevels::SetFallenMaterialInPlayer);
}

void WcFallenDetectTenLevels::Start() {
  // A player wired on the component takes precedence over the shared instance. If both are null
  // the fall checks still run and only the material swap is skipped.
  if (player.get() == nullptr) player = PlayerRefTenLevels::instance.get();
}

void WcFallenDetectTenLevels::RaiseFall() {
  OnFallenEvent.Invoke();
  hasTriggeredFall = true;
  engine::Log("<color=cyan>[WcFallenDetectTenLevels]</color> <color=white>OnFallenEvent()</color>");
}

void WcFallenDetectTenLevels::Update() {
  // Tested before the difficulty exit, so it applies on Hard as well. With a floor at 0, a height
  // of 0.05 is already below the 0.1 margin.
  if (FallRules::IsBelowFloor(transform().position().y, limboPosY) && !hasTriggeredFall) RaiseFall();
  // Also stops the frame in which the floor check has just fired, so one Update cannot raise the
  // event twice.
  if (hasTriggeredFall || difficulty == GameManager::TenLevelsManager::ETenLevelsDifficulty::Hard) return;
  // Off the ground the tilt is not read: it would be cleared at once.
  itsFallen = isGrounded && IsWheelchairFallen();
  // Any frame upright or without contact discards the time gathered so far; separate short tilts
  // do not add up.
  if (!itsFallen) {
    seconds = 0.0f;
    return;
  }
  seconds += engine::Time::deltaTime();
  if (seconds > secondsToCheck) RaiseFall();
}

bool WcFallenDetectTenLevels::IsWheelchairFallen() const {
  // A roll of -70 degrees reads as 290 and, with the limit at 60, falls inside 60..300; a roll of
  // -20 reads as 340 and stays outside.
  return FallRules::IsTippedBeyond(transform().eulerAngles(), maxFallAngle);
}

void WcFallenDetectTenLevels::OnTriggerStay(engine::Collider& other) {
  // The player's own colliders sit on this layer and must not count as ground.
  isGrounded = other.gameObject().layer() != engine::LayerMask::NameToLayer("VelnaRef");
}

// If another collider is still touched, its next stay callback restores the flag.
void WcFallenDetectTenLevels::OnTriggerExit(engine::Collider&) { isGrounded = false; }

void WcFallenDetectTenLevels::OnDestroy() { OnFallenEvent.RemoveAllListeners(); }

// Overwrites the material on the player's mesh and skinned renderers, passing over empty slots.
// Nothing here remembers the old materials, so restoring them is up to the caller.
void WcFallenDetectTenLevels::SetFallenMaterialInPlayer() {
  engine::Material* material = fallenMaterial.get();
  const PlayerRefTenLevels* root = player.get();
  if (material == nullptr || root == nullptr) return;
  for (const auto& r : root->allMeshRenderer) {
    if (engine::MeshRenderer* renderer = r.get()) renderer->SetMaterial(material);
  }
  for (const auto& r : root->allSkinnedMeshRenderer) {
    if (engine::SkinnedMeshRenderer* renderer = r.get()) renderer->SetMaterial(material);
  }
}

// Adds the listener to those already present, so a repeated call makes it run more than once per
// fall. Awake leaves `difficulty` alone, so the value set here survives it.
void WcFallenDetectTenLevels::SetupFallenEvent(GameManager::TenLevelsManager::ETenLevelsDifficulty newDifficulty,
                                               std::function<void()> listener) {
  OnFallenEvent.AddListener(std::move(listener));
  difficulty = newDifficulty;
}

// Registers the settings and references only; the timer, the contact flag and the latch are run
// state and stay out.
void WcFallenDetectTenLevels::Reflect(engine::TypeBuilder<WcFallenDetectTenLevels>& t) {
  t.Base<engine::Behaviour>();
  t.Field("maxFallAngle", &WcFallenDetectTenLevels::maxFallAngle);
  t.Field("secondsToCheck", &WcFallenDetectTenLevels::secondsToCheck);
  t.Field("limboPosY", &WcFallenDetectTenLevels::limboPosY);
  t.Field("drawGizmos", &WcFallenDetectTenLevels::drawGizmos);
  t.Field("fallenMaterial", &WcFallenDetectTenLevels::fallenMaterial);
  t.Field("player", &WcFallenDetectTenLevels::player);
  t.Field("difficulty", &WcFallenDetectTenLevels::difficulty);
}
