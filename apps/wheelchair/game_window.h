#pragma once
// The game in a window, as the program sees it. The window, its OpenGL renderer and the
// libraries they need (libepoxy binds some 3,500 symbols the moment it is loaded) live in the
// window module, a shared library beside the program that is loaded only when a window opens:
// a headless run never maps them.
#include <cstdio>
#include <memory>
#include <string>

#include "arguments.h"
#include "engine/core/result.h"
#include "runner/session_runner.h"

namespace wheelchair {

class GameSession;

struct WindowPlan {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool hidden = false;
  std::string screenshotFile;  // empty: no screenshot
  double screenshotAt = 0.0;   // seconds of the run's unscaled time
  bool exitAfterScreenshot = false;
  // Frames of exactly `frameSeconds`, as fast as they draw; otherwise frames follow the clock.
  bool fixedFrameTime = false;
  float frameSeconds = 1.0f / 60.0f;
};

WindowPlan WindowPlanFrom(const Arguments& args);

class GameWindow {
 public:
  virtual ~GameWindow() = default;

  // After the session started: the renderer and the sound device. False (with `error` set) when
  // the picture cannot be drawn.
  virtual bool Begin(std::string& error) = 0;
  // Plays frames through the runner until its run is over, the window closes or the screenshot
  // ends the run. `out` receives the screenshot's JSON line.
  virtual PlayResult Run(SessionRunner& runner, std::FILE* out) = 0;
  // Plays the game from its main menu, where the person uses the game's own screens, until the
  // window closes, the game quits or the screenshot ends the run.
  virtual PlayResult RunMenus(std::FILE* out) = 0;
  // Whether the screen manager has a main menu for the person to start from (the loading screen
  // and the notices alone are not one).
  virtual bool HasScreens() const = 0;
};

// The window module's file name; the program looks for it in its own folder.
inline constexpr const char* kWindowModuleFile = "wheelchair-window.so";
// The function the module exports: opens the window on the session's runtime, or returns null
// with `error` set.
inline constexpr const char* kWindowModuleEntry = "wheelchair_open_window";
using OpenWindowFunction = GameWindow* (*)(GameSession& session, const WindowPlan& plan, std::string& error);

// Loads the window module (once for the process) and opens the window on the session's runtime,
// before the session starts, so its keyboard and mouse are the ones the game reads. A module
// that is missing or cannot be loaded is a failure that says so.
engine::Result<std::unique_ptr<GameWindow>> OpenGameWindow(GameSession& session, const WindowPlan& plan);

}  // namespace wheelchair
