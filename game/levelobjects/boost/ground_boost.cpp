/*
 * Turns contact between the player's chair and the pad into boosts: the trigger callbacks decide
 * when, SetBoost decides how, and CalculateBoostDirection supplies a unit direction in world
 * space. For impulse pads, allowNewImpulse carries state between callbacks: the main collider's
 * entry clears it, staying inside boosts while it is clear, and the main collider's exit sets it
 * again. Constant pads ignore that flag and work from the stay callback alone.
 */
#include "levelobjects/boost/ground_boost.h"

#include "engine/core/enum_names.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "levelobjects/player_access.h"
#include "player/presentation/player_audio_manager.h"
#include "player/root/player_ref_ten_levels.h"
#include "levelobjects/own_parts.h"

namespace GameManager::TenLevelsManager {
namespace {

// Shorter directions than this give no push.
constexpr float kMinDirectionLength = 0.00001f;

}  // namespace

void GroundBoost::Awake() {
  LevelObjects::OwnTrigger(*this, boxCollider);
  // The flag is a registered field and could be loaded as false; setting it here makes the pad
  // start with no player inside.
  allowNewImpulse = true;
}

engine::Vector3 GroundBoost::CalculateBoostDirection(const engine::Rigidbody& playerBody) const {
  const engine::Transform& chair = playerBody.transform();
  engine::Vector3 d;
  switch (directionType) {
    case EDirectionType::XZDirection: {
      // The height is left out of the turn and put back afterwards, so the chair's tilt does not
      // alter the authored y. For example, direction (0, 1, 1) with the chair's z axis along world
      // +x gives (1, 1, 0), or about (0.71, 0.71, 0) once normalized.
      const engine::Vector3 flat = chair.TransformDirection({direction.x, 0.0f, direction.z});
      d = {flat.x, direction.y, flat.z};
      break;
    }
    case EDirectionType::PlayerDirection: d = chair.TransformDirection(direction); break;
    case EDirectionType::ThisTransform: d = transform().TransformDirection(direction); break;
    case EDirectionType::WorldDirection: d = direction; break;
  }
  // Unit length leaves the strength to boostForce. A vector too short to normalize gives zero,
  // which makes a boost without push.
  return d.magnitude() > kMinDirectionLength ? d.normalized() : engine::Vector3::zero();
}

void GroundBoost::SetBoost(engine::Rigidbody& playerBody) {
  if (zerarInercia) {
    playerBody.set_velocity(engine::Vector3::zero());
    playerBody.set_angularVelocity(engine::Vector3::zero());
  }
  const engine::Vector3 d = CalculateBoostDirection(playerBody);
  if (impulseType == EImpulseType::ConstantMovement) {
    if (useVelocityChange) {
      // This adds to the velocity on each step, so speed builds up while the chair stays inside,
      // unless zerarInercia has just cleared it.
      playerBody.AddForce(d * boostForce, engine::ForceMode::VelocityChange);
    } else {
      // Scaling by the step time makes boostForce a speed: 1.5 with a step of 0.02 s shifts the
      // body 0.03 m.
      playerBody.MovePosition(playerBody.position() + d * (boostForce * engine::Time::fixedDeltaTime()));
    }
    // Constant pads leave here, so they do not reach the pump-up sound.
    return;
  }
  if (zerarInercia) {
    playerBody.set_velocity(d * boostForce);
  } else {
    playerBody.AddForce(d * (playerBody.mass() * boostForce), engine::ForceMode::VelocityChange);
  }
  // Boosts can repeat several times in one step, so the sound has its own timer: played at 2.0 s,
  // it is held back at 2.3 s and allowed at 2.5 s. The initial -1 lets a boost at time 0 be heard.
  if (engine::Time::time() - lastPumpUpTime >= kPumpUpInterval) {
    PlayPumpUp();
    lastPumpUpTime = engine::Time::time();
  }
}

void GroundBoost::PlayPumpUp() {
  const PlayerRefTenLevels* player = LevelObjects::CurrentPlayer();
  if (PlayerAudioManager* sounds = player != nullptr ? player->PlayerAudioManager() : nullptr) sounds->PumpUp();
}

void GroundBoost::OnTriggerEnter(engine::Collider& other) {
  if (impulseType != EImpulseType::Impulse || !LevelObjects::IsPlayerMainCollider(other)) return;
  PlayerRefTenLevels* player = LevelObjects::CurrentPlayer();
  // The event and the flag come before the grounded test. A chair that enters in the air still
  // raises the event, and OnTriggerStay launches it once it is grounded inside the pad.
  onPlayerEnter.Invoke();
  allowNewImpulse = false;
  if (!LevelObjects::IsPlayerGrounded()) return;
  engine::Log("<color=green> Player Enter " + gameObject().name() + "</color>");
  if (engine::Rigidbody* body = player->Rb()) SetBoost(*body);
}

void GroundBoost::OnTriggerStay(engine::Collider& other) {
  PlayerRefTenLevels* player = LevelObjects::CurrentPlayer();
  engine::Rigidbody* body = player != nullptr ? player->Rb() : nullptr;
  if (body == nullptr) return;
  if (impulseType == EImpulseType::Impulse) {
    // Every collider of the chair inside the pad boosts once per step; nothing else does.
    if (!allowNewImpulse && LevelObjects::IsPlayerGrounded() && LevelObjects::IsPlayerCollider(other)) {
      SetBoost(*body);
    }
    return;
  }
  // Testing for the main collider gives a constant pad one push per step, however many colliders
  // the chair has inside. Being grounded is not required here.
  if (!LevelObjects::IsPlayerMainCollider(other)) return;
  engine::Log("<color=blue> Player Dentro " + gameObject().name() + "</color>");
  SetBoost(*body);
}

void GroundBoost::OnTriggerExit(engine::Collider& other) {
  if (impulseType != EImpulseType::Impulse || !LevelObjects::IsPlayerMainCollider(other)) return;
  engine::Log("<color=orange> Player Exit " + gameObject().name() + "</color>");
  // The other colliders may still be inside at this point; setting the flag ends their boosts in
  // OnTriggerStay.
  allowNewImpulse = true;
}

void GroundBoost::Reflect(engine::TypeBuilder<GroundBoost>& t) {
  t.Base<engine::Behaviour>();
  t.Field("boostForce", &GroundBoost::boostForce);
  t.Field("zerarInercia", &GroundBoost::zerarInercia);
  t.Field("direction", &GroundBoost::direction);
  t.Field("directionType", &GroundBoost::directionType);
  t.Field("impulseType", &GroundBoost::impulseType);
  t.Field("useVelocityChange", &GroundBoost::useVelocityChange);
  t.Field("allowNewImpulse", &GroundBoost::allowNewImpulse);
  t.Field("boxCollider", &GroundBoost::boxCollider);
  t.Field("onPlayerEnter", &GroundBoost::onPlayerEnter);
  t.Field("lastPumpUpTime", &GroundBoost::lastPumpUpTime);
}

void RegisterBoostEnums() {
  // These names are kept apart from Reflect, so a new enumerator has to be added here too.
  engine::RegisterEnum<EDirectionType>("EDirectionType", {{"XZDirection", EDirectionType::XZDirection},
                                                          {"PlayerDirection", EDirectionType::PlayerDirection},
                                                          {"WorldDirection", EDirectionType::WorldDirection},
                                                          {"ThisTransform", EDirectionType::ThisTransform}});
  engine::RegisterEnum<EImpulseType>("EImpulseType", {{"ConstantMovement", EImpulseType::ConstantMovement},
                                                      {"Impulse", EImpulseType::Impulse}});
}

}  // namespace GameManager::TenLevelsManager
