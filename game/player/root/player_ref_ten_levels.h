#pragma once
// The ten-levels player root, one at a time: `instance` is the current player, through which the
// player's own parts, level objects and screens find it. It takes its feature components from
// the root object or its active children when it is created and never adds one; a second root
// logs an error and destroys its own object.
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "player/base_player_ref.h"

class WcFallenDetectTenLevels;
class WcFallHeightTenLevels;
class WcFricctionDataTenLevels;
class PlayerAudioManager;
class WcJumpFeatureTenLevels;
class WcAirBoostFeatureTenLevels;
class CollisionAddImpulse;

class PlayerRefTenLevels : public BasePlayerRef {
 public:
  // The current player; reads empty once its object is destroyed (the level unloaded).
  static engine::Ref<PlayerRefTenLevels> instance;

  engine::Ref<WcFallenDetectTenLevels> fallDetect;
  engine::Ref<WcFallHeightTenLevels> fallHeight;
  engine::Ref<WcFricctionDataTenLevels> fricctionPreset;
  engine::Ref<::PlayerAudioManager> playerAudioManager;
  engine::Ref<WcJumpFeatureTenLevels> jumpFeature;
  engine::Ref<WcAirBoostFeatureTenLevels> boostFeature;
  engine::Ref<CollisionAddImpulse> collisionPump;

  WcFallenDetectTenLevels* FallDetect() const;
  WcFallHeightTenLevels* FallHeight() const;
  WcFricctionDataTenLevels* FricctionPreset() const;
  ::PlayerAudioManager* PlayerAudioManager() const;
  WcJumpFeatureTenLevels* JumpFeature() const;
  WcAirBoostFeatureTenLevels* BoostFeature() const;
  CollisionAddImpulse* CollisionPump() const;
  bool HaveFather() const { return transform().parent() != nullptr; }

  void Awake() override;
  void GetComponents() override;
  // Keeps the camera: its object leaves the hierarchy before the root is destroyed.
  void DestroyPlayer() override;

  static void Reflect(engine::TypeBuilder<PlayerRefTenLevels>& t);
};
