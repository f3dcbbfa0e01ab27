#pragma once
// The game in a window: the person's devices, the picture and the sound for a session, and the
// frame loop around the runner (the autopilot, a replay or the person driving) or, once the
// game has menus of its own, around the bare game at its main menu.
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/result.h"
#include "game_window.h"
#include "runner/session_runner.h"

namespace engine::window {
class Window;
}
namespace engine::graphics {
class FrameRenderer;
struct RenderStats;
}

namespace wheelchair {

class WindowRun final : public GameWindow {
 public:
  // Opens the window on the session's runtime (before the session starts, so its keyboard and
  // mouse are the ones the game reads).
  static engine::Result<std::unique_ptr<WindowRun>> Open(GameSession& session, WindowPlan plan);
  ~WindowRun() override;
  WindowRun(const WindowRun&) = delete;
  WindowRun& operator=(const WindowRun&) = delete;

  // What GameWindow promises.
  bool Begin(std::string& error) override;
  PlayResult Run(SessionRunner& runner, std::FILE* out) override;
  PlayResult RunMenus(std::FILE* out) override;
  bool HasScreens() const override;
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
