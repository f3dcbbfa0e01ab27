#pragma once
// The game in a window: the person's devices, the picture and the sound for a session, and the
// frame loop around the runner (the autopilot, a replay or the person driving) or, once the
// game has menus of its own, around the bare game at its main menu.
#include <cstdio>
#include <memory>
#include <string>

#include "arguments.h"
#include "engine/core/result.h"
#include "runner/session_runner.h"

namespace engine::window {
class Window;
}
namespace engine::graphics {
class FrameRenderer;
struct RenderStats;
}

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

class WindowRun {
 public:
  // Opens the window on the session's runtime (before the session starts, so its keyboard and
  // mouse are the ones the game reads).
  static engine::Result<std::unique_ptr<WindowRun>> Open(GameSession& session, WindowPlan plan);
  ~WindowRun();
  WindowRun(const WindowRun&) = delete;
  WindowRun& operator=(const WindowRun&) = delete;

  // After the session started: the renderer and the sound device. False (with `error` set) when
  // the picture cannot be drawn.
  bool Begin(std::string& error);
  // Plays frames through the runner until its run is over, the window closes or the screenshot
  // ends the run. `out` receives the screenshot's JSON line.
  PlayResult Run(SessionRunner& runner, std::FILE* out);
  // Plays the game from its main menu, where the person uses the game's own screens, until the
  // window closes, the game quits or the screenshot ends the run.
  PlayResult RunMenus(std::FILE* out);
  // Whether the screen manager has a main menu for the person to start from (the loading screen
  // and the notices alone are not one).
  bool HasScreens() const;
  // Draws the frame without showing it or taking screenshots (the benchmarks time it).
  void DrawForBench();
  // What the last drawn frame held (draw calls, objects, interface elements).
  engine::graphics::RenderStats LastFrameStats() const;
  // Moves the window's events onto the game; false once the window closed or the game asked
  // to quit.
  bool Pump();

 private:
  WindowRun(GameSession& session, WindowPlan plan);
  // Draws and shows one frame, taking the screenshot when its time has come; false once the
  // screenshot asks the run to end.
  bool Present(std::FILE* out);
  float NextFrameSeconds();
  void Pace();

  GameSession& session_;
  WindowPlan plan_;
  std::unique_ptr<engine::window::Window> window_;
  std::unique_ptr<engine::graphics::FrameRenderer> renderer_;
  bool screenshotTaken_ = false;
  double lastClock_ = 0.0;
  double nextFrameAt_ = 0.0;
};

}  // namespace wheelchair
