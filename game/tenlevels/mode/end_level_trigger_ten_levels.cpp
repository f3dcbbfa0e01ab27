/*
 * Turns the player's arrival in a trigger volume into the end of the level. Awake makes the
 * collider a trigger, Start looks up the running mode, and OnTriggerEnter plays the fireworks and
 * then tells the mode to complete the level or, when none follows, the whole challenge. The
 * finished flag blocks repeats, and an attempt that already ended in a fall is turned away.
 */
#include "tenlevels/mode/end_level_trigger_ten_levels.h"

#include <algorithm>

#include "core/manager/modular_game_manager.h"
#include "engine/audio/volume_tween.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/type_registry.h"
#include "engine/math/quaternion.h"
#include "engine/tween/tweens.h"
#include "tenlevels/mode/ten_levels_game_mode.h"

namespace GameManager::TenLevelsManager {

void EndLevelTriggerTenLevels::Awake() {
  finished = false;
  myCollider = GetComponent<engine::Collider>();
  // OnTriggerEnter depends on this flag, so it is set here whatever the collider was authored
  // with.
  if (engine::Collider* collider = myCollider.get()) collider->set_isTrigger(true);
}

void EndLevelTriggerTenLevels::Start() {
  ModularGameManager* manager = ModularGameManager::instance.get();
  // Null without a manager or a mode of this type; OnTriggerEnter then still plays the fireworks
  // but reports an error instead of completing anything.
  tenLevels = manager != nullptr ? manager->GetGameModeByType<TenLevelsGameMode>() : nullptr;
}

void EndLevelTriggerTenLevels::OnTriggerEnter(engine::Collider& other) {
  TenLevelsGameMode* mode = tenLevels.get();
  // A chair that already fell in this attempt does not finish it.
  const bool deadAttempt = mode != nullptr && mode->AttemptEndedByDeath();
  if (!other.CompareTag("Player") || finished || deadAttempt) {
    engine::Log("Chegou ao final", this);
    return;
  }
  engine::Log("Level Finalizado", this);
  PlayFireworks();
  if (mode == nullptr) {
    engine::LogError("MODO DE JOGO NÃO É MULTISCENE!", this);
  } else if (mode->HasNextLevel()) {
    mode->LevelCompleted();
    engine::Log("LEVEL COMPLETED!", this);
  } else {
    mode->ChallengeCompleted();
    engine::Log("CHALLENGE COMPLETED - Todos os levels finalizados!", this);
  }
  // Also set when no mode was found, so a second entry does not repeat the fireworks or the error.
  finished = true;
}

void EndLevelTriggerTenLevels::PlayFireworks() {
  engine::audio::AudioClip* clip = fogosAudio.get();
  engine::audio::AudioSource* source = audioSource.get();
  if (clip == nullptr || source == nullptr) return;

  source->set_volume(kFireworksVolume);
  source->PlayOneShot(clip);
  // The sound outlives this call, and the source may be destroyed with its level meanwhile, so the
  // delayed steps hold a Ref and test it again before use.
  engine::Ref<engine::audio::AudioSource> fading(source);
  engine::Tweens::DelayedCall(
      std::max(clip->length() - kFadeOutSeconds, 0.0f),
      [fading] {
        engine::audio::AudioSource* s = fading.get();
        if (s == nullptr) return;
        engine::audio::FadeVolume(*s, 0.0f, kFadeOutSeconds).OnComplete([fading] {
          if (engine::audio::AudioSource* done = fading.get()) {
            done->Stop();
            // The fade ends at volume 0, so the level is restored for whatever the source plays
            // next.
            done->set_volume(kFireworksVolume);
          }
        });
      },
      /*ignoreTimeScale=*/true);

  engine::Transform* at = point.get();
  if (at == nullptr) return;
  const engine::Vector3 centre = at->position();
  const engine::Vector3 side = engine::Vector3::right() * kFireworksSpacing;
  const engine::Vector3 positions[] = {centre + side, centre, centre - side};
  engine::GameObject* templates[] = {fogo1.get(), fogo2.get(), fogo3.get()};
  for (int i = 0; i < 3; ++i) {
    // An empty slot is skipped without moving the others: with the point at x = 10 the slots are
    // at x = 15, 10 and 5. The offset follows the world axis, whatever the point's rotation.
    if (templates[i] != nullptr) engine::Instantiate(*templates[i], positions[i], engine::Quaternion::identity());
  }
}

void EndLevelTriggerTenLevels::Reflect(engine::TypeBuilder<EndLevelTriggerTenLevels>& t) {
  t.Field("fogo1", &EndLevelTriggerTenLevels::fogo1);
  t.Field("fogo2", &EndLevelTriggerTenLevels::fogo2);
  t.Field("fogo3", &EndLevelTriggerTenLevels::fogo3);
  t.Field("fogosAudio", &EndLevelTriggerTenLevels::fogosAudio);
  t.Field("point", &EndLevelTriggerTenLevels::point);
  t.Field("audioSource", &EndLevelTriggerTenLevels::audioSource);
}

}  // namespace GameManager::TenLevelsManager
