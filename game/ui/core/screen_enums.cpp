/*
 * Registers the names of three screen enumerations with the engine, pairing each name with its
 * value. The strings repeat the enumerator names by hand, so a new enumerator needs its own entry
 * here to be known by name.
 */
#include "ui/core/screen_enums.h"

#include "engine/core/enum_names.h"

namespace NewUIManager {

void RegisterScreenEnums() {
  engine::RegisterEnum<EScreenMode>("EScreenMode",
                                    {{"Exclusive", EScreenMode::Exclusive}, {"Overlay", EScreenMode::Overlay}});
  engine::RegisterEnum<EIncludeInStack>(
      "EIncludeInStack",
      {{"Include", EIncludeInStack::Include}, {"Ignore", EIncludeInStack::Ignore}, {"Reset", EIncludeInStack::Reset}});
  engine::RegisterEnum<EInputState>("EInputState",
                                    {{"InputUI", EInputState::InputUI}, {"InputGameplay", EInputState::InputGameplay}});
}

}  // namespace NewUIManager
