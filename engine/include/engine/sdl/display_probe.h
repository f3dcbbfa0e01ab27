#pragma once
// Whether the game could open a window here, asked before anything of the window is loaded (a
// headless run never loads the window's libraries).

namespace engine::sdl {

// Whether a display to open a window on is there: an X11 or Wayland session is named in the
// environment (DISPLAY, WAYLAND_DISPLAY) and SDL's video starts on it.
bool DisplayAvailable();

}  // namespace engine::sdl
