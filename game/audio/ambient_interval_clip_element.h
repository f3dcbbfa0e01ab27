#pragma once
// An ambience clip that plays again after a random pause of game time.
#include "audio/audio_clip_element.h"
#include "engine/math/vector2.h"

namespace GlobalAudio {

struct AmbientIntervalClipElement : AudioClipElement {
  engine::Vector2 intervalRange{5.0f, 15.0f};  // seconds: minimum (x) and maximum (y) pause
  float nextPlayTime = 0.0f;                   // seconds of game time

  // Whether game time has reached nextPlayTime.
  bool CanPlay() const;
  // nextPlayTime = now + a random pause within intervalRange.
  void ResetTimer();

  static void Reflect(engine::TypeBuilder<AmbientIntervalClipElement>& t);
};

}  // namespace GlobalAudio
