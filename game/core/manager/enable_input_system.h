#pragma once
// EnableInputSystem: turns every map of the game's shared input-action set on at start-up, and
// off again when the kept game manager goes away.
#include <vector>

#include "engine/core/type_builder_fwd.h"
#include "input/MapStateDebug.h"

namespace GameManager {

class EnableInputSystem {
 public:
  // Shown in the inspector; nothing fills it.
  std::vector<MapStateDebug> mapsState;

  // Creates the shared set when there is none and enables all its maps; an existing set has all
  // its maps disabled and enabled again, so maps a screen had switched off come back too.
  void Enable();
  // Disables every map of the shared set when it exists.
  void Disable();

  static void Reflect(engine::TypeBuilder<EnableInputSystem>& t);
};

}  // namespace GameManager
