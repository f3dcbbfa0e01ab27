#pragma once
// How a screen is shown: replacing the current screen or over it, what an exclusive show does
// with the back stack, and which input action map showing it enables.
#include <cstdint>

namespace NewUIManager {

enum class EScreenMode : std::int32_t {
  Exclusive = 0,  // replaces the current screen
  Overlay = 1,    // shown over the current screen, which stays current and visible
};

// Read from the screen being shown exclusively.
enum class EIncludeInStack : std::int32_t {
  Include = 0,  // the screen it replaces goes on the back stack (once)
  Ignore = 1,   // the back stack is left alone
  Reset = 2,    // the back stack is emptied
};

enum class EInputState : std::int32_t {
  InputUI = 0,        // only the UI action map enabled
  InputGameplay = 1,  // only the Global action map enabled
};

// Registers the member names above (content names them, texts print them).
void RegisterScreenEnums();

}  // namespace NewUIManager
