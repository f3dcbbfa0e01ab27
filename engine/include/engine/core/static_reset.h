#pragma once
// The game's static singletons register how to clear themselves, so tests start clean.
#include <functional>

namespace engine {

// Returns true so it can initialise a static: `static const bool r = RegisterStaticReset(...);`
bool RegisterStaticReset(std::function<void()> reset);
void ResetStatics();

}  // namespace engine
