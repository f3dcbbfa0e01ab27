/*
 * Registers the audio types with the engine in one call.
 */
#include "engine/audio/register_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/objects.h"

namespace engine::audio {

void RegisterTypes() {
  // Unqualified, the name would find this function itself, not the engine's template.
  engine::RegisterTypes<AudioClip, AudioMixer, AudioSource, AudioMixerGroupSetup, ExposedParameterSetup>();
}

}  // namespace engine::audio
