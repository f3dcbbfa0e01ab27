#include "engine/audio/volume_tween.h"

namespace engine::audio {

Tween FadeVolume(AudioSource& source, float endVolume, float duration) {
  // The tween never calls these once the source is gone, so the pointer is safe to keep.
  AudioSource* s = &source;
  return Tweens::To(
      s, [s] { return s->volume(); }, [s](float v) { s->set_volume(v); }, endVolume, duration);
}

}  // namespace engine::audio
