#pragma once
// One input map's state as the inspector shows it (the input enablers hold a list); no code
// fills these.
#include <string>

#include "engine/core/type_builder_fwd.h"
#include "engine/math/color.h"

namespace GameManager {

class MapStateDebug {
 public:
  std::string actionName;
  bool isEnabled = false;

  // Magenta for the "Global" map, else green when enabled and red when not.
  engine::Color GetColor() const {
    if (actionName == "Global") return {1.0f, 0.0f, 1.0f, 1.0f};
    return isEnabled ? engine::Color{0.0f, 1.0f, 0.0f, 1.0f} : engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
  }

  static void Reflect(engine::TypeBuilder<MapStateDebug>& t);
};

}  // namespace GameManager
