/*
 * Copies clip descriptors and registers their fields by name.
 */
#include "audio/audio_clip_element.h"

#include "engine/core/type_registry.h"

namespace GlobalAudio {

// alreadyPlayed is not carried over; the copy keeps the default set by its own construction.
AudioClipElement AudioClipElement::GetCopy() const {
  AudioClipElement copy;
  copy.clip = clip;
  copy.volume = volume;
  return copy;
}

void AudioClipElement::Reflect(engine::TypeBuilder<AudioClipElement>& t) {
  t.Field("clip", &AudioClipElement::clip);
  t.Field("volume", &AudioClipElement::volume);
  t.Field("alreadyPlayed", &AudioClipElement::alreadyPlayed);
}

}  // namespace GlobalAudio
