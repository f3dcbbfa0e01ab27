/*
 * Registers the four level sounds by name, each one a nested clip element with its own clip and
 * volume.
 */
#include "audio/audio_data.h"

#include "engine/core/type_registry.h"

namespace GlobalAudio {

void AudioData::Reflect(engine::TypeBuilder<AudioData>& t) {
  t.Field("ambienceSound", &AudioData::ambienceSound);
  t.Field("gamePlayMusic", &AudioData::gamePlayMusic);
  t.Field("victorySFX", &AudioData::victorySFX);
  t.Field("failedSFX", &AudioData::failedSFX);
}

}  // namespace GlobalAudio
