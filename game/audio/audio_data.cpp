#include "audio/audio_data.h"

namespace GlobalAudio {

void AudioData::Reflect(engine::TypeBuilder<AudioData>& t) {
  t.Field("ambienceSound", &AudioData::ambienceSound);
  t.Field("gamePlayMusic", &AudioData::gamePlayMusic);
  t.Field("victorySFX", &AudioData::victorySFX);
  t.Field("failedSFX", &AudioData::failedSFX);
}

}  // namespace GlobalAudio
