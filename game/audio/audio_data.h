#pragma once
// A set of level sounds: ambience, gameplay music, and the victory and failure effects.
#include "audio/audio_clip_element.h"

namespace GlobalAudio {

struct AudioData {
  AudioClipElement ambienceSound;
  AudioClipElement gamePlayMusic;
  AudioClipElement victorySFX;
  AudioClipElement failedSFX;

  const AudioClipElement& AmbienceSound() const { return ambienceSound; }
  const AudioClipElement& GamePlayMusic() const { return gamePlayMusic; }
  const AudioClipElement& VictorySFX() const { return victorySFX; }
  const AudioClipElement& FailedSFX() const { return failedSFX; }

  static void Reflect(engine::TypeBuilder<AudioData>& t);
};

}  // namespace GlobalAudio
