#pragma once
// The player's sounds: the jump, the hard landing, bumps into obstacles and other things, and the
// boost pad's pump, each on one of the player's three audio channels. A collision plays at most
// once per `minTimeToCollision` seconds, and ground touched from below makes no sound.
#include "audio/audio_clip_element.h"
#include "audio/my_audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

class PlayerRefTenLevels;

namespace engine {
struct Collision;
}

class PlayerAudioManager : public engine::Behaviour {
 public:
  GlobalAudio::AudioClipElement jumpClip;
  GlobalAudio::AudioClipElement groundImpactClip;
  GlobalAudio::AudioClipElement pumpUpClip;
  GlobalAudio::AudioClipElement collisionObstacleClip;
  GlobalAudio::AudioClipElement collisionGenericClip;
  float minTimeToCollision = 0.1f;  // seconds between two handled collisions
  float collisionCooldown = 0.0f;   // seconds left
  GlobalAudio::MyAudioSource playerAudioSource;
  GlobalAudio::MyAudioSource sceneAudioSource;
  GlobalAudio::MyAudioSource jumpAudioSource;
  engine::Ref<PlayerRefTenLevels> player;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnDestroy() override;

  void JumpUpAudio();
  void GroundImpact();
  // Called by the boost pads.
  void PumpUp();
  // Bindable from authoring events; no code calls them.
  void GenericImpact();
  void ObstacleImpact();

  void HandleCollisionAudio(const engine::Collision& collision);
  void ObstacleCollision();
  void GenericCollision();
  // The first contact's normal, in this component's frame, points up (above 0.5).
  bool IsCollisionFromBelow(const engine::Collision& collision) const;

  static void Reflect(engine::TypeBuilder<PlayerAudioManager>& t);

 private:
  // Pitch 1 first when `resetPitch`.
  static void Play(GlobalAudio::MyAudioSource& channel, const GlobalAudio::AudioClipElement& clip, bool resetPitch,
                   bool stopPrevious);
};
