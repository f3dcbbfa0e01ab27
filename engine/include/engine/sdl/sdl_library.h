#pragma once
// SDL2, opened the first time a window, the display or a sound device is asked for. A game
// that runs headless never loads it, nor the fifty-odd libraries it brings with it (their
// loading cost a headless run about a tenth of its wall time).
//
// Engine code calls SDL through the functions here: Sdl().CreateWindow(...) for
// SDL_CreateWindow(...), with SDL's own types and constants from <SDL.h>.
#include <SDL.h>

#include "engine/core/result.h"

namespace engine::sdl {

// Every SDL function the engine calls, by its name without the SDL_ prefix.
#define ENGINE_SDL_FUNCTIONS(X)                                                                  \
  X(GetError) X(free) X(SetHint) X(InitSubSystem) X(QuitSubSystem) X(GetPreferredLocales)       \
  X(GetNumVideoDisplays) X(GetNumDisplayModes) X(GetDisplayMode) X(GetDesktopDisplayMode)      \
  X(GetClosestDisplayMode) X(CreateWindow) X(DestroyWindow) X(GetWindowSize) X(SetWindowSize)  \
  X(SetWindowFullscreen) X(SetWindowDisplayMode) X(MaximizeWindow) X(RestoreWindow)            \
  X(SetWindowGrab) X(SetRelativeMouseMode) X(ShowCursor) X(PollEvent) X(GL_SetAttribute)       \
  X(GL_CreateContext) X(GL_DeleteContext) X(GL_MakeCurrent) X(GL_GetDrawableSize)              \
  X(GL_SetSwapInterval) X(GL_SwapWindow) X(GetNumTouchDevices) X(IsGameController)             \
  X(GameControllerOpen) X(GameControllerClose) X(GameControllerName)                           \
  X(GameControllerGetJoystick) X(JoystickInstanceID) X(OpenAudioDevice) X(CloseAudioDevice)    \
  X(PauseAudioDevice)

struct Library {
#define ENGINE_SDL_POINTER(name) decltype(&::SDL_##name) name = nullptr;
  ENGINE_SDL_FUNCTIONS(ENGINE_SDL_POINTER)
#undef ENGINE_SDL_POINTER
};

// Opens the library on the first call and keeps it for the process. A machine without it
// (or with one lacking a function) fails every call with the same message.
Status Open();
// The library, opened if need be. Where SDL may be missing, Open() first: a library that
// cannot be opened aborts here with Open()'s message.
const Library& Sdl();

}  // namespace engine::sdl
