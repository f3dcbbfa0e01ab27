/*
 * Decides when the chair has fallen and raises OnFallenEvent. Update first tests the floor height,
 * then, unless a fall is already latched or the difficulty blocks it, times how long the chair
 * stays tipped while touching ground. The trigger callbacks supply the ground contact, and both
 * paths end in TriggerFallEvent, whose latch holds until ForceReset.
 */
#include "player/fall/base_fallen_detector.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/math/mathf.h"
#include "player/base_player_ref.h"
#include "player/controller/base_wheelchair_controller.h"
#include "player/fall/fall_rules.h"

// At 180 the tilt fall is effectively off, since no angle is both above 180 and below 360 - 180.
void BaseFallenDetector::SetMaxFallAngle(float degrees) { maxFallAngle_ = engine::Mathf::Clamp(degrees, 0.0f, 180.0f); }

void BaseFallenDetector::Awake() {
  InitializeComponents();
  SetupEvents();
}

// The tilt check depends on `isGrounded`, which the trigger callbacks write, hence the box is
// forced to be a trigger. A missing box is logged and the floor check still works.
void BaseFallenDetector::InitializeComponents() {
  boxCollider = GetComponent<engine::BoxCollider>();
  if (engine::BoxCollider* box = boxCollider.get()) {
    box->set_isTrigger(true);
  } else {
    engine::LogError(engine::Format("{0}: BoxCollider não encontrado em {1}", typeName(), gameObject().name()), this);
  }
  hasTriggeredFall = false;
  // Also undoes an earlier SetupFallSystem block, so that call has to come after Awake.
  difficultyBlocksFall = false;
}

void BaseFallenDetector::SetupEvents() { OnFallenEvent.AddListener(this, &BaseFallenDetector::ApplyFallenMaterial); }

void BaseFallenDetector::Update() {
  CheckLimboFall();
  if (ShouldSkipFallCheck()) return;
  UpdateFallState();
}

// Not subject to `difficultyBlocksFall`: dropping below the floor counts even when tilt falls are
// blocked. The floor test has a 0.1 margin, so with `limboPosY` 0 a height of 0.05 already
// triggers.
void BaseFallenDetector::CheckLimboFall() {
  if (FallRules::IsBelowFloor(transform().position().y, limboPosY) && !hasTriggeredFall) TriggerFallEvent("Limbo");
}

bool BaseFallenDetector::ShouldSkipFallCheck() const { return hasTriggeredFall || difficultyBlocksFall; }

void BaseFallenDetector::UpdateFallState() {
  isFallen = CheckIfFallen();
  // Contact and tilt must hold without a break; one frame lacking either restarts the timer.
  if (!isFallen || !isGrounded) {
    ResetFallState();
    return;
  }
  fallenTimer += engine::Time::deltaTime();
  // Strictly more than the limit: with 0.5 s and frames of 0.125 s, the fourth frame reaches 0.5
  // and the fifth fires.
  if (fallenTimer > secondsToCheck) TriggerFallEvent("Angle");
}

bool BaseFallenDetector::CheckIfFallen() const {
  // Euler angles run from 0 to 360, so a lean of -70 reads as 290; with a limit of 60 that lies
  // between 60 and 300 and counts, while -20 reads as 340 and does not.
  return FallRules::IsTippedBeyond(transform().eulerAngles(), maxFallAngle_);
}

void BaseFallenDetector::ResetFallState() {
  isFallen = false;
  fallenTimer = 0.0f;
}

void BaseFallenDetector::TriggerFallEvent(const std::string& reason) {
  OnFallenEvent.Invoke();
  hasTriggeredFall = true;
  engine::Log("<color=cyan>[" + typeName() + "]</color> <color=white>OnFallenEvent() - Reason: " + reason + "</color>");
}

void BaseFallenDetector::OnTriggerStay(engine::Collider& other) { HandleGroundDetection(other); }
// Clears the flag on leaving one collider; if another is still touched, its next stay callback
// sets it again.
void BaseFallenDetector::OnTriggerExit(engine::Collider&) { isGrounded = false; }

void BaseFallenDetector::HandleGroundDetection(engine::Collider& other) {
  isGrounded = !IsPlayerLayer(other.gameObject().layer());
}

// Contact with this layer is the player itself and must not pass for ground.
bool BaseFallenDetector::IsPlayerLayer(int layer) const { return layer == engine::LayerMask::NameToLayer("VelnaRef"); }

// Each call adds a listener without replacing earlier ones, so calling it twice with the same one
// runs it twice.
void BaseFallenDetector::SetupFallSystem(bool blockFall, std::function<void()> listener) {
  OnFallenEvent.AddListener(std::move(listener));
  difficultyBlocksFall = blockFall;
}

// Removes the material swap added by SetupEvents along with the outside listeners.
void BaseFallenDetector::CleanupEvents() { OnFallenEvent.RemoveAllListeners(); }

void BaseFallenDetector::OnDestroy() { CleanupEvents(); }

// Does nothing without both a material and a player; empty renderer slots are skipped. The
// previous materials are not kept.
void BaseFallenDetector::ApplyFallenMaterial() {
  engine::Material* material = fallenMaterial.get();
  const BasePlayerRef* root = playerRef.get();
  if (material == nullptr || root == nullptr) return;
  for (const auto& r : root->allMeshRenderer) {
    if (engine::MeshRenderer* renderer = r.get()) renderer->SetMaterial(material);
  }
  for (const auto& r : root->allSkinnedMeshRenderer) {
    if (engine::SkinnedMeshRenderer* renderer = r.get()) renderer->SetMaterial(material);
  }
}

// Arms the detector again but leaves materials, listeners and the difficulty block as they are. If
// the chair is still below the floor, the next Update triggers at once.
void BaseFallenDetector::ForceReset() {
  hasTriggeredFall = false;
  ResetFallState();
}

void BaseFallenDetector::Reflect(engine::TypeBuilder<BaseFallenDetector>& t) {
  t.Base<engine::Behaviour>();
  t.Field("maxFallAngle", &BaseFallenDetector::maxFallAngle_);
  t.Field("secondsToCheck", &BaseFallenDetector::secondsToCheck);
  t.Field("limboPosY", &BaseFallenDetector::limboPosY);
  t.Field("drawGizmos", &BaseFallenDetector::drawGizmos);
  t.Field("fallenMaterial", &BaseFallenDetector::fallenMaterial);
  t.Field("wcController", &BaseFallenDetector::wcController);
  t.Field("playerRef", &BaseFallenDetector::playerRef);
}

void DefaultFallenDetector::Reflect(engine::TypeBuilder<DefaultFallenDetector>& t) {
  t.Base<BaseFallenDetector>();
}
