#pragma once
// The chair's looping motor sound: pitch and volume follow the chair's acceleration share
// (0..1), each easing toward its target with the smoothing time.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

class EngineSoundController : public engine::Behaviour {
 public:
  engine::Ref<engine::audio::AudioClip> engineClip;
  engine::Ref<engine::audio::AudioSource> audioSource;  // the source on the same object, taken at creation
  float minPitch = 0.8f;
  float maxPitch = 2.0f;
  float minVolume = 0.3f;
  float maxVolume = 1.0f;
  float smoothingTime = 0.1f;  // seconds
  float targetPitch = 0.0f;
  float targetVolume = 0.0f;
  float currentPitch = 0.0f;
  float currentVolume = 0.0f;

  void Awake() override;
  void Start() override;
  void Update() override;

  void UpdateEngineSound(float acceleration);

  static void Reflect(engine::TypeBuilder<EngineSoundController>& t);
};
