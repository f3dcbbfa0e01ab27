#pragma once
// A particle effect stand-in: it plays for its duration (or loops) and can be stopped.
// Nothing is drawn headless; what matters to the game is when an effect runs.
#include "engine/core/component.h"
#include "engine/core/type_builder_fwd.h"

namespace engine {

class ParticleSystem final : public Behaviour {
 public:
  bool playOnAwake = true;
  float duration = 5.0f;  // seconds of game time
  bool loop = false;

  static void Reflect(TypeBuilder<ParticleSystem>& t);

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  // Seconds since the last Play.
  float time() const { return time_; }
  int playCount() const { return playCount_; }

  void Awake() override;
  void Update() override;

 private:
  bool playing_ = false;
  float time_ = 0.0f;
  int playCount_ = 0;
};

}  // namespace engine
