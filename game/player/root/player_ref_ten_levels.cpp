/*
 * Keeps one ten-levels player reachable through `instance` and ties its feature components
 * together. Awake claims the slot before running the base's start-up, while a second root leaves
 * without doing either. The getters hand out whatever the references hold, so callers must expect
 * null for a part that is absent.
 */
#include "player/root/player_ref_ten_levels.h"

#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/static_reset.h"
#include "engine/core/type_registry.h"
#include "player/fall/wc_fall_height_ten_levels.h"
#include "player/fall/wc_fallen_detect_ten_levels.h"
#include "player/friction/base_wc_friction_data.h"
#include "player/jump/wc_air_boost_feature_ten_levels.h"
#include "player/presentation/player_audio_manager.h"
#include "player/jump/wc_jump_feature_ten_levels.h"
#include "player/push/collision_add_impulse.h"
#include "player/root/player_ref_fields.h"

engine::Ref<PlayerRefTenLevels> PlayerRefTenLevels::instance;

namespace {
// Initialising this constant is what registers the callback; the callback empties `instance` on a
// static reset, so no player carries over.
const bool kResetRegistered = engine::RegisterStaticReset([] { PlayerRefTenLevels::instance.Reset(); });
}

WcFallenDetectTenLevels* PlayerRefTenLevels::FallDetect() const { return fallDetect.get(); }
WcFallHeightTenLevels* PlayerRefTenLevels::FallHeight() const { return fallHeight.get(); }
WcFricctionDataTenLevels* PlayerRefTenLevels::FricctionPreset() const { return fricctionPreset.get(); }
::PlayerAudioManager* PlayerRefTenLevels::PlayerAudioManager() const { return playerAudioManager.get(); }
WcJumpFeatureTenLevels* PlayerRefTenLevels::JumpFeature() const { return jumpFeature.get(); }
WcAirBoostFeatureTenLevels* PlayerRefTenLevels::BoostFeature() const { return boostFeature.get(); }
CollisionAddImpulse* PlayerRefTenLevels::CollisionPump() const { return collisionPump.get(); }

void PlayerRefTenLevels::Awake() {
  (void)kResetRegistered;
  // A destroyed player reads as null here, so the root of a newly loaded level can take the slot.
  if (PlayerRefTenLevels* existing = instance.get()) {
    engine::LogError("Mais de uma instancia. " + gameObject().name() + " Destruido. Instancia original:",
                     &existing->gameObject());
    engine::Destroy(gameObject());
    // Leaving now keeps the first root in `instance` and skips the base's start-up for the
    // duplicate.
    return;
  }
  // Set ahead of the base's Awake, so that code run from there can already find the player through
  // `instance`.
  instance = this;
  BasePlayerRef::Awake();
}

void PlayerRefTenLevels::GetComponents() {
  GetOrAddComponent(fallDetect);
  GetOrAddComponent(fallHeight);
  GetOrAddComponent(fricctionPreset);
  GetOrAddComponent(playerAudioManager);
  GetOrAddComponent(jumpFeature);
  GetOrAddComponent(boostFeature);
  GetOrAddComponent(collisionPump);
  // This reference and the next are declared by the base but gathered here; the wheelchair and
  // camera controllers are not part of this list.
  GetOrAddComponent(pCollider);
  GetOrAddComponent(rb);
}

void PlayerRefTenLevels::DestroyPlayer() {
  // Destroying an object takes its children with it, so the camera must be detached before the
  // base call.
  if (BaseCameraController* camera = camController.get()) camera->transform().SetParent(nullptr);
  BasePlayerRef::DestroyPlayer();
}

void PlayerRefTenLevels::Reflect(engine::TypeBuilder<PlayerRefTenLevels>& t) {
  t.Base<BasePlayerRef>();
  ReflectPlayerParts(t);
  t.Field("fallDetect", &PlayerRefTenLevels::fallDetect);
  t.Field("fallHeight", &PlayerRefTenLevels::fallHeight);
  t.Field("fricctionPreset", &PlayerRefTenLevels::fricctionPreset);
  t.Field("playerAudioManager", &PlayerRefTenLevels::playerAudioManager);
  t.Field("jumpFeature", &PlayerRefTenLevels::jumpFeature);
  t.Field("boostFeature", &PlayerRefTenLevels::boostFeature);
  t.Field("collisionPump", &PlayerRefTenLevels::collisionPump);
}
