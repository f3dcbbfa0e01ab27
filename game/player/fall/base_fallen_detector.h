/*
 * Declares the fall detector's settings, its public run state and the virtual steps that Update
 * and the trigger callbacks go through. The steps communicate through the fields rather than
 * through arguments, so an override must keep those fields up to date.
 */
#pragma once
// The generic fall detector: the ten-levels rules (floor height, tip angle while touching
// ground) split into overridable steps, with the reason of a fall in its log and a reset that
// arms it again.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"

class BasePlayerRef;
class BaseWheelchairController;

class BaseFallenDetector : public engine::Behaviour {
 public:
  // Seconds of unbroken tilt with ground contact that must be exceeded.
  float secondsToCheck = 0.5f;
  // World height of the floor; the check adds a margin of 0.1 to it.
  float limboPosY = 0.0f;
  bool drawGizmos = false;
  engine::Ref<engine::Material> fallenMaterial;
  // True only while tipped and touching ground; a tilt in the air is cleared in the same Update.
  bool isFallen = false;
  bool isGrounded = false;
  // Seconds accumulated in the present tilt, zeroed by ResetFallState.
  float fallenTimer = 0.0f;
  engine::Ref<BaseWheelchairController> wcController;
  engine::Ref<BasePlayerRef> playerRef;
  engine::Event<> OnFallenEvent;
  engine::Ref<engine::BoxCollider> boxCollider;
  // Latch that stops both checks after a fall, so the event is raised once until ForceReset.
  bool hasTriggeredFall = false;
  // Suppresses the tilt check only, not the floor check.
  bool difficultyBlocksFall = false;

  float MaxFallAngle() const { return maxFallAngle_; }
  void SetMaxFallAngle(float degrees);  // clamped to 0..180
  float LimboPosY() const { return limboPosY; }
  void SetLimboPosY(float y) { limboPosY = y; }
  bool IsFallen() const { return isFallen; }
  bool IsGrounded() const { return isGrounded; }
  float FallenTimer() const { return fallenTimer; }
  bool HasTriggeredFall() const { return hasTriggeredFall; }

  void Awake() override;
  void Update() override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnDestroy() override;
  virtual void OnDrawGizmos() {}

  virtual void InitializeComponents();
  virtual void SetupEvents();
  virtual void CheckLimboFall();
  virtual bool ShouldSkipFallCheck() const;
  virtual void UpdateFallState();
  virtual bool CheckIfFallen() const;
  virtual void ResetFallState();
  // An override must still set `hasTriggeredFall`, or Update would raise the event again on later
  // frames.
  virtual void TriggerFallEvent(const std::string& reason);
  virtual void HandleGroundDetection(engine::Collider& other);
  virtual bool IsPlayerLayer(int layer) const;
  virtual void SetupFallSystem(bool blockFall, std::function<void()> listener);
  virtual void CleanupEvents();
  virtual void ApplyFallenMaterial();
  virtual void ForceReset();
  // Holds only until the next trigger callback overwrites it.
  virtual void SetGroundedState(bool grounded) { isGrounded = grounded; }
  virtual void SetFallenMaterial(engine::Material* material) { fallenMaterial = material; }
  virtual void DrawDebugGizmos() {}

  static void Reflect(engine::TypeBuilder<BaseFallenDetector>& t);

 private:
  // Degrees, compared with pitch and roll separately: at 60, angles between 60 and 300 count as
  // tipped.
  float maxFallAngle_ = 60.0f;
};

class DefaultFallenDetector : public BaseFallenDetector {
 public:
  static void Reflect(engine::TypeBuilder<DefaultFallenDetector>& t);
};
