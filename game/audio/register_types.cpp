/*
 * Hands the game's audio types to the engine's type registry in a single call, after the engine's
 * own audio module has registered its types.
 */
#include "audio/register_types.h"

#include "audio/ambient_interval_clip_element.h"
#include "audio/audio_clip_element.h"
#include "audio/audio_data.h"
#include "audio/audio_list_setup.h"
#include "audio/audio_manager.h"
#include "audio/my_audio_source.h"
#include "audio/ten_levels_audio_manager.h"
#include "audio/ui_button_audio.h"
#include "engine/audio/register_types.h"
#include "engine/core/objects.h"

namespace GlobalAudio {

void RegisterTypes() {
  engine::audio::RegisterTypes();
  // A type added to the game's audio has to join this list as well.
  engine::RegisterTypes<AudioClipElement, AmbientIntervalClipElement, AudioListSetup, AudioData, MyAudioSource,
                        AudioManager, UI::UIButtonAudio, TenLevelsAudioManager>();
}

}  // namespace GlobalAudio
