#pragma once
// A list of clip descriptors played in random order, never the same one twice in a row.
#include <vector>

#include "audio/audio_clip_element.h"

namespace GlobalAudio {

struct AudioListSetup {
  std::vector<AudioClipElement> List;
  int lastIndex = -1;  // the index drawn last

  // None for an empty list; the only element of a one-element list (lastIndex untouched);
  // otherwise a random element other than the last one drawn. The pointer stays valid while
  // the list is not changed.
  AudioClipElement* GetRandomAudioClipElement();
  engine::audio::AudioClip* GetRandomAudioClip();
  // Every element copied with GetCopy, lastIndex -1.
  AudioListSetup GetCopy() const;

  static void Reflect(engine::TypeBuilder<AudioListSetup>& t);
};

}  // namespace GlobalAudio
