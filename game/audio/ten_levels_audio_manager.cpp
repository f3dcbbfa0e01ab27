/*
 * Registers the component with Behaviour as its base and no fields of its own.
 */
#include "audio/ten_levels_audio_manager.h"

#include "engine/core/type_registry.h"

namespace GlobalAudio {

void TenLevelsAudioManager::Reflect(engine::TypeBuilder<TenLevelsAudioManager>& t) {
  t.Base<engine::Behaviour>();
}

}  // namespace GlobalAudio
