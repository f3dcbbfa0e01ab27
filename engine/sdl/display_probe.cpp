/*
 * Tells whether SDL has a display to use, checking the environment first because that costs far
 * less than loading the library and starting video.
 */
#include "engine/sdl/display_probe.h"

#include <cstdlib>

#include "engine/sdl/sdl_library.h"

namespace engine::sdl {

bool DisplayAvailable() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0')) return false;
  // Must come before Sdl(), which ends in a fatal error when the library did not load.
  if (!Open()) return false;
  if (Sdl().InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const bool any = Sdl().GetNumVideoDisplays() > 0;
  Sdl().QuitSubSystem(SDL_INIT_VIDEO);
  return any;
}

}  // namespace engine::sdl
