#pragma once
// The game's window: an SDL window with an OpenGL 3.3 core context, the person's devices (SDL
// events onto the runtime's keyboard, mouse, game controllers and touchscreen) and the real
// display behind DisplayService (sizes, full-screen modes, cursor, vertical sync).
//
// Per frame, before the runtime's frame: PumpEvents (input, window events, display requests);
// after drawing: Present. Closing the window asks the application to quit.
#include <memory>
#include <string>

#include "engine/core/result.h"
#include "engine/core/runtime.h"

namespace engine::window {

struct WindowOptions {
  std::string title = "Wheelchair";
  int width = 1280;  // pixels, windowed
  int height = 720;
  bool fullscreen = false;  // a borderless full-screen window on the main display
  bool hidden = false;      // tests draw without showing anything
};

class SdlInput;

class Window {
 public:
  // Opens the window for `runtime`: reports the main display to its DisplayService, adds the
  // keyboard and mouse to its input system (game controllers come and go as they are plugged in)
  // and makes the OpenGL context current. A failure says why (no display, no OpenGL 3.3).
  static Result<std::unique_ptr<Window>> Open(Runtime& runtime, const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Moves every pending event onto the runtime (input devices, display, quit) and applies what
  // the game asked of the display since the last call.
  void PumpEvents();
  // Shows the frame drawn since the last call.
  void Present();

  // The picture's size in pixels (the drawable, which may differ from the window's size on
  // high-density displays).
  int drawableWidth() const;
  int drawableHeight() const;
  bool closeRequested() const { return closeRequested_; }
  // The OpenGL version the context reports ("4.5 (Core Profile) Mesa 22.3.6").
  std::string glVersion() const;

 private:
  Window(Runtime& runtime);
  void ApplyDisplayRequests();
  void ReportSize();

  Runtime& runtime_;
  struct Handles;
  std::unique_ptr<Handles> sdl_;
  std::unique_ptr<SdlInput> input_;
  unsigned appliedDisplaySerial_ = 0;
  bool appliedCursorVisible_ = true;
  int appliedCursorLock_ = 0;
  int appliedVSync_ = -1;
  bool closeRequested_ = false;
};

// The person's preferred language as a locale code ("pt-BR", "en"), or empty when the system
// names none.
std::string PreferredLocaleCode();

}  // namespace engine::window
