#pragma once
// Ends the run: raises OnFallenEvent once when the detector drops below the level's floor
// height + 0.1, or when the chair stays tipped beyond `maxFallAngle` (pitch or roll) while its
// trigger box touches something that is not the player for longer than `secondsToCheck`.
// On Hard only the floor check ends the run.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "tenlevels/ten_levels_enums.h"

class PlayerRefTenLevels;

class WcFallenDetectTenLevels : public engine::Behaviour {
 public:
  float maxFallAngle = 60.0f;    // degrees
  float secondsToCheck = 0.5f;   // seconds tipped and touching before the fall counts
  float limboPosY = 0.0f;        // world height of the level's floor, metres
  bool drawGizmos = false;
  engine::Ref<engine::Material> fallenMaterial;
  bool itsFallen = false;
  bool isGrounded = false;
  float seconds = 0.0f;
  engine::Ref<PlayerRefTenLevels> player;
  engine::Event<> OnFallenEvent;
  engine::Ref<engine::BoxCollider> boxCollider;
  bool hasTriggeredFall = false;
  GameManager::TenLevelsManager::ETenLevelsDifficulty difficulty = GameManager::TenLevelsManager::ETenLevelsDifficulty::Easy;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnDestroy() override;

  bool IsWheelchairFallen() const;
  void SetFallenMaterialInPlayer();
  void SetupFallenEvent(GameManager::TenLevelsManager::ETenLevelsDifficulty newDifficulty,
                        std::function<void()> listener);
  void CleanEvents() { OnFallenEvent.RemoveAllListeners(); }

  static void Reflect(engine::TypeBuilder<WcFallenDetectTenLevels>& t);

 private:
  void RaiseFall();
};
