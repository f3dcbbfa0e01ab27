/*
 * Turns game events and physics contacts into clips on the player's audio channels. Start
 * subscribes to the jump and hard-landing events and OnDestroy takes both subscriptions back.
 * Collisions arrive from the engine instead, pass a cooldown that Update counts down, and are then
 * sorted into obstacle, ground or other. Every sound goes through Play, which decides whether the
 * channel's pitch is reset before the clip starts.
 */
#include "player/presentation/player_audio_manager.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/physics/physics_types.h"
#include "player/fall/wc_fall_height_ten_levels.h"
#include "player/jump/wc_jump_feature_ten_levels.h"
#include "player/push/obstacle_pump_setup.h"
#include "player/root/player_ref_ten_levels.h"

void PlayerAudioManager::Start() {
  // This replaces any authored value of the field. The reference is kept so that OnDestroy
  // unsubscribes from the same player, even if the global instance has changed by then.
  player = PlayerRefTenLevels::instance.get();
  PlayerRefTenLevels* root = player.get();
  WcJumpFeatureTenLevels* jump = root != nullptr ? root->jumpFeature.get() : nullptr;
  WcFallHeightTenLevels* landing = root != nullptr ? root->fallHeight.get() : nullptr;
  // One message covers all the missing parts, but the subscriptions below are independent: with a
  // jump feature and no fall component, the jump still sounds.
  if (jump == nullptr || landing == nullptr) {
    engine::LogError(engine::Format("{0} em {1}: player, jumpFeature ou fallHeight não encontrado; pulo e queda ficam "
                                    "sem som.",
                                    typeName(), gameObject().name()),
                     this);
  }
  if (jump != nullptr) jump->OnJump.AddListener(this, &PlayerAudioManager::JumpUpAudio);
  if (landing != nullptr) landing->FallImpact.AddListener(this, &PlayerAudioManager::GroundImpact);
}

// Each listener is removed with the same object and method pair that Start added, so the events
// don't keep calling a destroyed component. Parts that are gone by now are skipped.
void PlayerAudioManager::OnDestroy() {
  PlayerRefTenLevels* root = player.get();
  if (root == nullptr) return;
  if (WcJumpFeatureTenLevels* jump = root->jumpFeature.get()) jump->OnJump.RemoveListener(this, &PlayerAudioManager::JumpUpAudio);
  if (WcFallHeightTenLevels* landing = root->fallHeight.get()) {
    landing->FallImpact.RemoveListener(this, &PlayerAudioManager::GroundImpact);
  }
}

void PlayerAudioManager::Update() {
  // The value may end slightly below 0, which counts as expired because both checks test for above
  // 0.
  if (collisionCooldown > 0.0f) collisionCooldown -= engine::Time::deltaTime();
}

void PlayerAudioManager::OnCollisionEnter(const engine::Collision& collision) {
  // A contact during the cooldown is dropped, not queued. It doesn't restart the cooldown either,
  // so a steady stream of contacts still gets through at intervals.
  if (collisionCooldown > 0.0f) return;
  engine::Log("COLIDIU");
  HandleCollisionAudio(collision);
  // The cooldown starts after any handled contact, including a silent touch of the ground.
  collisionCooldown = minTimeToCollision;
}

void PlayerAudioManager::HandleCollisionAudio(const engine::Collision& collision) {
  // The obstacle test comes first, so an obstacle sounds even when the chair lands on top of it.
  // The direction of the contact matters just for everything else.
  if (collision.gameObject != nullptr && collision.gameObject->GetComponent<ObstaclePumpSetup>() != nullptr) {
    ObstacleCollision();
  } else if (!IsCollisionFromBelow(collision)) {
    GenericCollision();
  }
}

bool PlayerAudioManager::IsCollisionFromBelow(const engine::Collision& collision) const {
  // Without contact points there is no direction to judge, so the collision counts as not from
  // below and gets the generic sound.
  if (collision.contacts.empty()) return false;
  // The normal is turned into the chair's own frame, so "below" tilts with the chair. For a unit
  // normal, above 0.5 means within 60 degrees of the chair's up axis. Only the first contact is
  // examined.
  return transform().InverseTransformDirection(collision.contacts.front().normal).y > 0.5f;
}

void PlayerAudioManager::Play(GlobalAudio::MyAudioSource& channel, const GlobalAudio::AudioClipElement& clip,
                              bool resetPitch, bool stopPrevious) {
  // Without the reset the clip plays at whatever pitch the channel already has.
  if (resetPitch) channel.SetPitch(1.0f);
  // The clip is passed by address. The callers here pass fields of this component, not
  // temporaries.
  channel.PlayAudioClipElement(&clip, stopPrevious);
}

void PlayerAudioManager::JumpUpAudio() { Play(jumpAudioSource, jumpClip, true, true); }

void PlayerAudioManager::GroundImpact() { Play(playerAudioSource, groundImpactClip, true, true); }

void PlayerAudioManager::ObstacleCollision() { Play(playerAudioSource, collisionObstacleClip, false, false); }

void PlayerAudioManager::GenericCollision() {
  Play(playerAudioSource, collisionGenericClip, false, false);
  engine::Log("Generic collision audio played");
}

void PlayerAudioManager::PumpUp() {
  Play(sceneAudioSource, pumpUpClip, false, false);
  engine::Log("Obstacle collision audio played");
}

void PlayerAudioManager::GenericImpact() { Play(playerAudioSource, collisionObstacleClip, true, true); }

void PlayerAudioManager::ObstacleImpact() { Play(playerAudioSource, pumpUpClip, true, false); }

void PlayerAudioManager::Reflect(engine::TypeBuilder<PlayerAudioManager>& t) {
  t.Base<engine::Behaviour>();
  t.Field("jumpClip", &PlayerAudioManager::jumpClip);
  t.Field("groundImpactClip", &PlayerAudioManager::groundImpactClip);
  t.Field("pumpUpClip", &PlayerAudioManager::pumpUpClip);
  t.Field("collisionObstacleClip", &PlayerAudioManager::collisionObstacleClip);
  t.Field("collisionGenericClip", &PlayerAudioManager::collisionGenericClip);
  t.Field("minTimeToCollision", &PlayerAudioManager::minTimeToCollision);
  t.Field("playerAudioSource", &PlayerAudioManager::playerAudioSource);
  t.Field("sceneAudioSource", &PlayerAudioManager::sceneAudioSource);
  t.Field("jumpAudioSource", &PlayerAudioManager::jumpAudioSource);
  t.Field("player", &PlayerAudioManager::player);
  t.Operation("JumpUpAudio", &PlayerAudioManager::JumpUpAudio);
  t.Operation("GroundImpact", &PlayerAudioManager::GroundImpact);
  t.Operation("PumpUp", &PlayerAudioManager::PumpUp);
  t.Operation("GenericImpact", &PlayerAudioManager::GenericImpact);
  t.Operation("ObstacleImpact", &PlayerAudioManager::ObstacleImpact);
}
