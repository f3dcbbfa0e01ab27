/*
 * Opens an SDL window with an OpenGL 3.3 core context and keeps it in step with the engine's
 * DisplayService. Open acquires everything in a fixed order and returns either a finished window
 * or a failure message. PumpEvents then drains the SDL queue, hands input to SdlInput, reports
 * size changes and ends by applying what the game has asked of the display. Requests are found by
 * comparing the service's values with the applied ones remembered here, so unchanged settings cost
 * no SDL call. Present shows the finished frame.
 */
#include "engine/window/window.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/display/display.h"
#include "engine/input/input_service.h"
#include "engine/sdl/sdl_library.h"
#include "sdl_input.h"

namespace engine::window {

using sdl::Sdl;

// Filled in step by step while Open runs; the destructor reads these to tell how far it got and
// undoes just that much.
struct Window::Handles {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool videoStarted = false;
};

namespace {

std::vector<Resolution> DisplayModes(int display) {
  std::vector<Resolution> out;
  const int count = Sdl().GetNumDisplayModes(display);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode{};
    if (Sdl().GetDisplayMode(display, i, &mode) == 0) {
      // SDL gives a refresh rate of 0 when it is unspecified; 60 stands in, so the list holds no
      // zero rate.
      out.push_back({mode.w, mode.h, mode.refresh_rate > 0 ? static_cast<double>(mode.refresh_rate) : 60.0});
    }
  }
  return out;
}

}  // namespace

// Takes the first entry of SDL's list, which is ordered by preference: language "pt" with country
// "BR" gives "pt-BR", and without a country just "pt". Empty when SDL cannot be opened or reports
// no locale.
std::string PreferredLocaleCode() {
  if (!sdl::Open()) return {};
  SDL_Locale* locales = Sdl().GetPreferredLocales();
  if (locales == nullptr) return {};
  std::string code;
  if (locales[0].language != nullptr) {
    code = locales[0].language;
    if (locales[0].country != nullptr && *locales[0].country != '\0') code += std::string("-") + locales[0].country;
  }
  // The list belongs to the caller and must go back through SDL's own free; the strings have been
  // copied into `code` by now.
  Sdl().free(locales);
  return code;
}

Window::Window(Runtime& runtime) : runtime_(runtime), sdl_(std::make_unique<Handles>()) {}

// Runs in the reverse order of Open: the input goes while the SDL subsystems it was built on still
// run, and the context goes before its window. Also serves a window whose opening failed halfway.
Window::~Window() {
  input_.reset();
  if (sdl_->context != nullptr) Sdl().GL_DeleteContext(sdl_->context);
  if (sdl_->window != nullptr) Sdl().DestroyWindow(sdl_->window);
  if (sdl_->videoStarted) Sdl().QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
}

Result<std::unique_ptr<Window>> Window::Open(Runtime& runtime, const WindowOptions& options) {
  using R = Result<std::unique_ptr<Window>>;
  if (options.width <= 0 || options.height <= 0) return R::Fail("a window of that size cannot be opened");
  if (const Status opened = sdl::Open(); !opened) return R::Fail(opened.message());
  // From here on an early return destroys `w`, and its destructor releases whatever was acquired
  // so far.
  std::unique_ptr<Window> w(new Window(runtime));
  // Closing the window is the game's quit; the person's screensaver may still start.
  Sdl().SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  Sdl().SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (Sdl().InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
    return R::Fail(std::string("no display: ") + Sdl().GetError());
  }
  w->sdl_->videoStarted = true;

  // These must be set before the window is created, because SDL chooses the window's pixel format
  // from them.
  Sdl().GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  Sdl().GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  Sdl().GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  Sdl().GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Sdl().GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Sdl().GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  Sdl().GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  Sdl().GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

  SDL_DisplayMode desktop{};
  DisplayService& display = runtime.Service<DisplayService>();
  if (Sdl().GetDesktopDisplayMode(0, &desktop) == 0) {
    (void)display.SetDisplay({desktop.w, desktop.h, desktop.refresh_rate > 0 ? static_cast<double>(desktop.refresh_rate) : 60.0},
                             DisplayModes(0));
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  // The desktop kind of full screen keeps the desktop's own mode, so the monitor does not switch
  // resolution.
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->sdl_->window = Sdl().CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
  if (w->sdl_->window == nullptr) return R::Fail(std::string("the window cannot be opened: ") + Sdl().GetError());
  w->sdl_->context = Sdl().GL_CreateContext(w->sdl_->window);
  if (w->sdl_->context == nullptr) return R::Fail(std::string("no OpenGL 3.3 core context: ") + Sdl().GetError());
  Sdl().GL_MakeCurrent(w->sdl_->window, w->sdl_->context);
  // epoxy codes the version as major times 10 plus minor, so 3.3 is 33. It asks the current
  // context, hence after GL_MakeCurrent.
  if (epoxy_gl_version() < 33) return R::Fail("the OpenGL driver offers less than version 3.3");

  w->input_ = std::make_unique<SdlInput>(input::InputOf(runtime));
  const FullScreenMode mode = options.fullscreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed;
  (void)display.SetResolution(options.width, options.height, mode);
  // The window was created with this size and mode, so the serial is taken as already applied. The
  // ApplyDisplayRequests call below then leaves the mode alone and only deals with cursor, lock
  // and vsync.
  w->appliedDisplaySerial_ = display.changeSerial();
  w->ReportSize();
  const std::string locale = PreferredLocaleCode();
  if (!locale.empty()) runtime.application().systemLanguage = locale;
  w->ApplyDisplayRequests();
  return R(std::move(w));
}

// Counted in pixels, which can exceed the window's size on a high-DPI display: a window 1280 wide
// at scale 2 draws 2560. Use this for the viewport, not the size in the window's coordinates.
int Window::drawableWidth() const {
  int width = 0;
  int height = 0;
  Sdl().GL_GetDrawableSize(sdl_->window, &width, &height);
  return width;
}

int Window::drawableHeight() const {
  int width = 0;
  int height = 0;
  Sdl().GL_GetDrawableSize(sdl_->window, &width, &height);
  return height;
}

std::string Window::glVersion() const {
  const auto* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return text != nullptr ? text : "";
}

void Window::ReportSize() {
  int width = 0;
  int height = 0;
  Sdl().GetWindowSize(sdl_->window, &width, &height);
  runtime_.Service<DisplayService>().ReportWindowSize(width, height);
}

void Window::PumpEvents() {
  int width = 0;
  int height = 0;
  // Read once as the starting size, then updated by size events as the queue drains, so an input
  // event queued after a resize is handled with the new size.
  Sdl().GetWindowSize(sdl_->window, &width, &height);
  SDL_Event e;
  while (Sdl().PollEvent(&e) != 0) {
    switch (e.type) {
      case SDL_QUIT:
        // Only flags are raised; the window stays open until its owner destroys it, and the rest
        // of the queue is still read.
        closeRequested_ = true;
        runtime_.application().quitRequested = true;
        break;
      case SDL_WINDOWEVENT:
        // SDL sends this one for resizes by the user and by the program alike, unlike
        // SDL_WINDOWEVENT_RESIZED.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          width = e.window.data1;
          height = e.window.data2;
          runtime_.Service<DisplayService>().ReportWindowSize(width, height);
        }
        break;
      default: input_->Handle(e, width, height); break;
    }
  }
  ApplyDisplayRequests();
}

void Window::ApplyDisplayRequests() {
  DisplayService& display = runtime_.Service<DisplayService>();
  SDL_Window* window = sdl_->window;
  if (display.changeSerial() != appliedDisplaySerial_) {
    // Noted before the SDL calls, so each change is attempted once and a refused one is not
    // repeated on every pump.
    appliedDisplaySerial_ = display.changeSerial();
    const Resolution wanted = display.currentResolution();
    switch (display.fullScreenMode()) {
      case FullScreenMode::ExclusiveFullScreen: {
        SDL_DisplayMode mode{};
        mode.w = wanted.width;
        mode.h = wanted.height;
        // SDL takes whole hertz, so 59.94 is asked for as 59. If no mode is close enough, the
        // window still goes full screen with the mode it had.
        mode.refresh_rate = static_cast<int>(wanted.refreshRate);
        SDL_DisplayMode closest{};
        if (Sdl().GetClosestDisplayMode(0, &mode, &closest) != nullptr) Sdl().SetWindowDisplayMode(window, &closest);
        Sdl().SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN);
        break;
      }
      case FullScreenMode::FullScreenWindow: Sdl().SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP); break;
      case FullScreenMode::MaximizedWindow:
        Sdl().SetWindowFullscreen(window, 0);
        Sdl().MaximizeWindow(window);
        break;
      case FullScreenMode::Windowed:
        Sdl().SetWindowFullscreen(window, 0);
        // Full screen and the maximised state are left first, so that the size below applies to a
        // normal window.
        Sdl().RestoreWindow(window);
        Sdl().SetWindowSize(window, wanted.width, wanted.height);
        break;
    }
    // Reports the size the window really has now, which may differ from the one asked for.
    ReportSize();
  }
  if (display.cursorVisible != appliedCursorVisible_) {
    appliedCursorVisible_ = display.cursorVisible;
    Sdl().ShowCursor(display.cursorVisible ? SDL_ENABLE : SDL_DISABLE);
  }
  const int lock = static_cast<int>(display.cursorLockState);
  if (lock != appliedCursorLock_) {
    appliedCursorLock_ = lock;
    // Both settings are written on every change, so going from Locked to Confined releases the
    // relative mode and turns on the grab; any other state clears both.
    Sdl().SetRelativeMouseMode(display.cursorLockState == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
    Sdl().SetWindowGrab(window, display.cursorLockState == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
  }
  // Any positive count becomes 1, so a change from 1 to 2 makes no call.
  const int vsync = display.vSyncCount > 0 ? 1 : 0;
  if (vsync != appliedVSync_) {
    appliedVSync_ = vsync;
    Sdl().GL_SetSwapInterval(vsync);
  }
}

void Window::Present() { Sdl().GL_SwapWindow(sdl_->window); }

}  // namespace engine::window
