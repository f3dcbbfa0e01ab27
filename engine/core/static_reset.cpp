/*
 * Keeps one process-wide list of callbacks for ResetStatics to run in registration order; being
 * function-local, it exists even for registrations during static initialisation.
 */
#include "engine/core/static_reset.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

bool RegisterStaticReset(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
  return true;
}

void ResetStatics() {
  for (auto& r : Resets()) r();
}

}  // namespace engine
