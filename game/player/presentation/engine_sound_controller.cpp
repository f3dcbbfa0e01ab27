/*
 * Runs a looping clip whose pitch and volume rise with the chair's acceleration. Awake prepares
 * the source, Start sets it playing, and Update passes the current acceleration on to the easing
 * step. The current and target values live in fields, because each frame's easing continues from
 * where the previous one ended.
 */
#include "player/presentation/engine_sound_controller.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/math/mathf.h"
#include "player/controller/base_wheelchair_controller.h"
#include "player/root/player_ref_ten_levels.h"

void EngineSoundController::Awake() {
  audioSource = GetComponent<engine::audio::AudioSource>();
  engine::audio::AudioSource* source = audioSource.get();
  if (source == nullptr) {
    engine::LogError(engine::Format("{0} em {1}: nenhum AudioSource no objeto; o motor fica mudo.", typeName(),
                                    gameObject().name()),
                     this);
    return;
  }
  // Clip, loop and idle levels are set before Start calls Play, so the sound begins at its minimum
  // instead of jumping there.
  source->set_clip(engineClip.get());
  source->set_loop(true);
  source->set_pitch(minPitch);
  source->set_volume(minVolume);
  // The eased values start equal to what the source was just given, so the first update moves on
  // from the audible level and not from 0.
  currentPitch = minPitch;
  currentVolume = minVolume;
}

void EngineSoundController::Start() {
  if (engine::audio::AudioSource* source = audioSource.get(); source != nullptr && engineClip) source->Play();
}

void EngineSoundController::Update() {
  // The player is looked up again each frame, so one that appears after this component is still
  // picked up. Without a player or controller the sound holds its last pitch and volume.
  const PlayerRefTenLevels* root = PlayerRefTenLevels::instance.get();
  const BaseWheelchairController* controller = root != nullptr ? root->wcController.get() : nullptr;
  if (controller != nullptr) UpdateEngineSound(controller->currentAcceleration);
}

void EngineSoundController::UpdateEngineSound(float acceleration) {
  // Negative acceleration counts as 0 and sounds like idling. With the default ranges, 0.5 gives a
  // target pitch of 1.4 and a target volume of 0.65.
  const float a = engine::Mathf::Clamp01(acceleration);
  targetPitch = minPitch + a * (maxPitch - minPitch);
  targetVolume = minVolume + a * (maxVolume - minVolume);
  // A smoothing time of 0 or less jumps to the targets.
  const float share = smoothingTime > 0.0f ? engine::Mathf::Clamp01(engine::Time::deltaTime() / smoothingTime) : 1.0f;
  // A 0.02 s frame with 0.1 s smoothing closes a fifth of the gap: pitch 0.8 heading for 1.4
  // becomes 0.92. The clamp on the share keeps a long frame from overshooting the target.
  currentPitch += (targetPitch - currentPitch) * share;
  currentVolume += (targetVolume - currentVolume) * share;
  if (engine::audio::AudioSource* source = audioSource.get()) {
    source->set_pitch(currentPitch);
    source->set_volume(currentVolume);
  }
}

void EngineSoundController::Reflect(engine::TypeBuilder<EngineSoundController>& t) {
  t.Base<engine::Behaviour>();
  t.Field("engineClip", &EngineSoundController::engineClip);
  t.Field("minPitch", &EngineSoundController::minPitch);
  t.Field("maxPitch", &EngineSoundController::maxPitch);
  t.Field("minVolume", &EngineSoundController::minVolume);
  t.Field("maxVolume", &EngineSoundController::maxVolume);
  t.Field("smoothingTime", &EngineSoundController::smoothingTime);
}
