/*
 * Registers the two option enumerations with the engine under text names; each name is paired with
 * its value by hand, so a member added to either enumeration needs its own pair here before it can
 * be found by name.
 */
#include "options/model/option_enums.h"

#include "engine/core/enum_names.h"

namespace NewUIManager::OptionsManager {

void RegisterOptionEnums() {
  engine::RegisterEnum<EOptionType>("EOptionType", {{"Toggle", EOptionType::Toggle},
                                                    {"Dropdown", EOptionType::Dropdown},
                                                    {"Slider", EOptionType::Slider},
                                                    {"Custom", EOptionType::Custom}});
  engine::RegisterEnum<EShowOptionType>("EShowOptionType", {{"AllPlatforms", EShowOptionType::AllPlatforms},
                                                            {"PcOnly", EShowOptionType::PcOnly},
                                                            {"MobileOnly", EShowOptionType::MobileOnly}});
}

}  // namespace NewUIManager::OptionsManager
