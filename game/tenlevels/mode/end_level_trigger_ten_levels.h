#pragma once
// The finish line of a level: the first time the player's collider enters it, fireworks go off
// and the mode completes the level (the challenge on the last level). Once per level load.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/physics/collider.h"

namespace GameManager::TenLevelsManager {

class TenLevelsGameMode;

class EndLevelTriggerTenLevels final : public engine::Behaviour {
 public:
  // Firework templates, put 5 m right of the point, at it, and 5 m left of it.
  engine::Ref<engine::GameObject> fogo1;
  engine::Ref<engine::GameObject> fogo2;
  engine::Ref<engine::GameObject> fogo3;
  engine::Ref<engine::audio::AudioClip> fogosAudio;
  engine::Ref<engine::Transform> point;
  engine::Ref<engine::audio::AudioSource> audioSource;
  bool finished = false;
  engine::Ref<engine::Collider> myCollider;
  engine::Ref<TenLevelsGameMode> tenLevels;

  // The firework sound's volume, and how long before the clip's end its fade-out begins.
  static constexpr float kFireworksVolume = 0.25f;
  static constexpr float kFadeOutSeconds = 1.0f;
  // Metres between the firework objects along the world's right axis.
  static constexpr float kFireworksSpacing = 5.0f;

  void Awake() override;
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  static void Reflect(engine::TypeBuilder<EndLevelTriggerTenLevels>& t);

 private:
  void PlayFireworks();
};

}  // namespace GameManager::TenLevelsManager
