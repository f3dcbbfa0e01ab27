#pragma once
// The clip descriptor every sound-making part authors: a clip and the volume to play it at.
#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace GlobalAudio {

struct AudioClipElement {
  engine::Ref<engine::audio::AudioClip> clip;  // may be unset: such an element plays nothing
  float volume = 1.0f;
  bool alreadyPlayed = false;  // kept for the authoring data; nothing reads it

  // Same clip and volume, alreadyPlayed false.
  AudioClipElement GetCopy() const;

  static void Reflect(engine::TypeBuilder<AudioClipElement>& t);
};

}  // namespace GlobalAudio
