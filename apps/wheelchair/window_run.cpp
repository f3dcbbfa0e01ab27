/*
 * Runs the game in a window: each turn of the loop pumps the window's events, steps a frame
 * (through a SessionRunner in Run, directly in RunMenus), draws it and waits for the next one's
 * time. Open makes the window and Begin the renderer, the sound and the clocks; both must have
 * succeeded before either loop starts, since Present uses the renderer and window unchecked. The
 * loops end on a closed window, a quit request, the screenshot that was asked for as the last act,
 * or the runner's own end.
 */
#include "window_run.h"

#include <chrono>
#include <thread>

#include "engine/audio/audio_service.h"
#include "engine/audio_device/sdl_audio_device.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/display/display.h"
#include "engine/graphics/frame_renderer.h"
#include "engine/image/image.h"
#include "engine/ui/ui_service.h"
#include "engine/window/window.h"
#include "runner/game_session.h"
#include "runner/json_line.h"
#include "ui/core/ui_manager_new.h"

namespace wheelchair {

namespace {
// A steady clock does not jump when the system's time is set, so the difference of two readings is
// a true duration; a single reading means nothing by itself.
double ClockSeconds() {
  using Clock = std::chrono::steady_clock;
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}
}  // namespace

WindowRun::WindowRun(GameSession& session, WindowPlan plan) : session_(session), plan_(std::move(plan)) {}

WindowRun::~WindowRun() {
  renderer_.reset();
  // The sound device goes before the window: both hold parts of SDL.
  session_.runtime().Service<engine::audio::AudioService>().SetBackend(nullptr);
  window_.reset();
}

engine::Result<std::unique_ptr<WindowRun>> WindowRun::Open(GameSession& session, WindowPlan plan) {
  using R = engine::Result<std::unique_ptr<WindowRun>>;
  std::unique_ptr<WindowRun> run(new WindowRun(session, std::move(plan)));
  engine::window::WindowOptions options;
  options.width = run->plan_.width;
  options.height = run->plan_.height;
  options.fullscreen = run->plan_.fullscreen;
  options.hidden = run->plan_.hidden;
  auto window = engine::window::Window::Open(session.runtime(), options);
  // On failure the half-built run is destroyed here, so the destructor has to cope with a missing
  // renderer and window.
  if (!window) return R::Fail(window.message());
  run->window_ = std::move(window).value();
  return R(std::move(run));
}

bool WindowRun::Begin(std::string& error) {
  auto renderer = engine::graphics::FrameRenderer::Create(session_.settings().contentFolder);
  if (!renderer) {
    error = "the picture cannot be drawn: " + renderer.message();
    return false;
  }
  renderer_ = std::move(renderer).value();
  engine::audio::UseSdlAudioDevice(session_.runtime().Service<engine::audio::AudioService>());
  // The UI lays itself out for the window's picture.
  engine::window::Window* window = window_.get();
  session_.runtime().Service<engine::ui::UiService>().SetScreenSizeSource([window] {
    return engine::Vector2(static_cast<float>(window->drawableWidth()), static_cast<float>(window->drawableHeight()));
  });
  // Both clocks start here, so the first frame is not charged with the time spent opening the
  // window and creating the renderer.
  lastClock_ = ClockSeconds();
  nextFrameAt_ = lastClock_;
  return true;
}

// Each call uses up the time since the last one, so it must be called once per frame; a second
// call would return almost nothing and the game would run slow.
float WindowRun::NextFrameSeconds() {
  const double now = ClockSeconds();
  const double elapsed = now - lastClock_;
  lastClock_ = now;
  if (plan_.fixedFrameTime) return plan_.frameSeconds;
  return static_cast<float>(elapsed);
}

void WindowRun::Pace() {
  // With a fixed frame time the game's time does not follow the clock, so frames run as fast as
  // they can be made.
  if (plan_.fixedFrameTime) return;
  engine::Runtime& runtime = session_.runtime();
  // With vertical sync the swap itself waits for the display.
  if (runtime.Service<engine::DisplayService>().vSyncCount > 0) return;
  const int fps = runtime.application().targetFrameRate > 0 ? runtime.application().targetFrameRate : 60;
  // The deadline moves on from the previous deadline, not from now, so a late wake-up evens out:
  // at 60 fps the step is about 16.7 ms, and after waking 2 ms late the next frame is still due at
  // its old time.
  nextFrameAt_ += 1.0 / fps;
  const double now = ClockSeconds();
  if (nextFrameAt_ < now) {
    nextFrameAt_ = now;  // running late: no catching up
    return;
  }
  std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameAt_ - now));
}

// Draws the frame, takes the screenshot once its time has come, then swaps. False means the
// screenshot was taken and the run should end with it.
bool WindowRun::Present(std::FILE* out) {
  engine::Runtime& runtime = session_.runtime();
  const int width = window_->drawableWidth();
  const int height = window_->drawableHeight();
  renderer_->Render(runtime, width, height);
  bool keepGoing = true;
  // The tiny margin accepts a sum of frame times that rounding left a hair short of screenshotAt;
  // without it the picture could come one frame late.
  if (!plan_.screenshotFile.empty() && !screenshotTaken_ && runtime.time().unscaledTime + 1e-9 >= plan_.screenshotAt) {
    // Set before the file is written, so a failed write is reported once and not tried again every
    // frame.
    screenshotTaken_ = true;
    // Read before the swap, after which the drawn buffer's content is no longer guaranteed.
    const engine::Image picture = renderer_->ReadPixels();
    const engine::Status written = engine::WritePng(plan_.screenshotFile, picture);
    if (out != nullptr) {
      JsonLine line;
      line.Add("event", "screenshot").Add("file", plan_.screenshotFile).Add("time", runtime.time().unscaledTime);
      line.Add("width", picture.width).Add("height", picture.height);
      if (!written.ok()) line.Add("error", written.message());
      std::fputs((line.str() + "\n").c_str(), out);
      std::fflush(out);
    }
    if (plan_.exitAfterScreenshot) keepGoing = false;
  }
  window_->Present();
  return keepGoing;
}

engine::graphics::RenderStats WindowRun::LastFrameStats() const {
  // Before Begin there is no renderer, and the stats are the default ones.
  return renderer_ ? renderer_->stats() : engine::graphics::RenderStats{};
}

void WindowRun::DrawForBench() {
  renderer_->Render(session_.runtime(), window_->drawableWidth(), window_->drawableHeight());
  window_->Present();
}

bool WindowRun::Pump() {
  // Events come first, so a close request that has just arrived ends the loop before another frame
  // is stepped.
  window_->PumpEvents();
  return !window_->closeRequested() && !session_.runtime().application().quitRequested;
}

bool WindowRun::HasScreens() const {
  const NewUIManager::UIManagerNew* screens = NewUIManager::UIManagerNew::instance.get();
  return screens != nullptr && screens->MainMenuUIScreen() != nullptr;
}

PlayResult WindowRun::RunMenus(std::FILE* out) {
  engine::Runtime& runtime = session_.runtime();
  // The person's links open in the desktop's browser.
  runtime.application().linkOpener = engine::Application::SpawnLinkOpener;
  PlayResult result;
  result.reason = "window_closed";
  while (Pump()) {
    const float seconds = NextFrameSeconds();
    runtime.Frame(seconds);
    ++result.frames;
    result.simulatedSeconds += static_cast<double>(seconds);
    if (!Present(out)) {
      result.reason = "screenshot";
      break;
    }
    Pace();
  }
  // Pump stops the loop for a close and for a quit alike; the flags tell them apart here, and the
  // close wins when both are set.
  if (runtime.application().quitRequested && !window_->closeRequested()) result.reason = "quit";
  return result;
}

// A runner that fails to start skips the loop, but Finish is still called and supplies the result
// with its error.
PlayResult WindowRun::Run(SessionRunner& runner, std::FILE* out) {
  std::string reason;
  if (runner.Start()) {
    for (;;) {
      if (!Pump()) {
        reason = "window_closed";
        break;
      }
      if (!runner.Step(plan_.fixedFrameTime ? plan_.frameSeconds : NextFrameSeconds())) {
        // The run is over but its screenshot is still to come (a finished level's result):
        // the game goes on to that time.
        if (plan_.exitAfterScreenshot && !screenshotTaken_ && !plan_.screenshotFile.empty()) {
          // These frames go straight to the runtime: the runner has ended, so its Step must not be
          // called again and nothing more is driven or clicked.
          while (Pump()) {
            session_.runtime().Frame(plan_.fixedFrameTime ? plan_.frameSeconds : NextFrameSeconds());
            if (!Present(out)) break;
            Pace();
          }
        }
        break;
      }
      if (!Present(out)) {
        reason = "screenshot";
        break;
      }
      Pace();
    }
  }
  PlayResult result = runner.Finish();
  // The loop's reason only fills a gap: one the runner has given, or an error code, stands.
  if (!reason.empty() && result.exitCode == 0 && result.reason.empty()) result.reason = reason;
  return result;
}

}  // namespace wheelchair
