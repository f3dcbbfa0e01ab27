#pragma once
// The widget kind of a setting and the platforms the options screen shows it on.
namespace NewUIManager::OptionsManager {

enum class EOptionType { Toggle = 0, Dropdown = 1, Slider = 2, Custom = 3 };  // Custom: no widget

enum class EShowOptionType { AllPlatforms = 0, PcOnly = 1, MobileOnly = 2 };

void RegisterOptionEnums();

}  // namespace NewUIManager::OptionsManager
