#pragma once
// The ten-levels mode's audio component. It has no settings and does nothing; scenes carry it.
#include "engine/core/component.h"
#include "engine/core/type_builder_fwd.h"

namespace GlobalAudio {

class TenLevelsAudioManager : public engine::Behaviour {
 public:
  static void Reflect(engine::TypeBuilder<TenLevelsAudioManager>& t);
};

}  // namespace GlobalAudio
