/*
 * Draws random list elements, remembering the last index to avoid repeats.
 */
#include "audio/audio_list_setup.h"

#include "audio/audio_random.h"
#include "engine/core/type_registry.h"

namespace GlobalAudio {

AudioClipElement* AudioListSetup::GetRandomAudioClipElement() {
  if (List.empty()) return nullptr;
  // Needed before the loop below, which could never find a different index in a list of one.
  if (List.size() == 1) return &List.front();
  const int count = static_cast<int>(List.size());
  // With three elements and lastIndex 1, a 1 is drawn again until 0 or 2 comes. The initial -1
  // matches no index, so the first draw is free.
  int index = AudioRandom::Range(0, count);
  while (index == lastIndex) index = AudioRandom::Range(0, count);
  lastIndex = index;
  return &List[static_cast<size_t>(index)];
}

engine::audio::AudioClip* AudioListSetup::GetRandomAudioClip() {
  AudioClipElement* element = GetRandomAudioClipElement();
  return element != nullptr ? element->clip.get() : nullptr;
}

AudioListSetup AudioListSetup::GetCopy() const {
  AudioListSetup copy;
  copy.List.reserve(List.size());
  for (const AudioClipElement& e : List) copy.List.push_back(e.GetCopy());
  return copy;
}

void AudioListSetup::Reflect(engine::TypeBuilder<AudioListSetup>& t) {
  t.Field("List", &AudioListSetup::List);
  t.Field("lastIndex", &AudioListSetup::lastIndex);
}

}  // namespace GlobalAudio
