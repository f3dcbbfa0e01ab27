#pragma once
namespace NewUIManager::OptionsManager {

// Registers every setting, the options screen and its widgets, the start-up quality settings and
// their enumerations with the engine's registry, so content can author them.
void RegisterTypes();

}  // namespace NewUIManager::OptionsManager
