#pragma once
// The options file: one typed entry per setting under the setting's key, read and written through
// the save store's plain path operations (no check, no repair, no notice).
namespace NewUIManager::OptionsManager {

inline constexpr const char* kOptionsFile = "Options.kvq";

}  // namespace NewUIManager::OptionsManager
