/*
 * Keeps the state of the display in one service: the native mode, the list of modes on offer, the
 * current resolution, the full-screen mode and the cursor settings. The free functions in Screen
 * and Cursor hold nothing themselves; they fetch the service from the running Runtime on each call
 * and pass the request on. Changes asked for by the program raise serial_, while a size reported
 * back from the window does not, so the two directions can be told apart. No code here touches a
 * window directly.
 */
#include "engine/display/display.h"

#include <algorithm>
#include <cmath>

#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// The finite check is needed beside the comparison because infinity is also greater than 0.
bool Valid(const Resolution& r) { return r.width > 0 && r.height > 0 && std::isfinite(r.refreshRate) && r.refreshRate > 0.0; }

// The modes a display of `native` offers when the caller names none: the common sizes that fit.
std::vector<Resolution> CommonModes(const Resolution& native) {
  static constexpr int kSizes[][2] = {{640, 360}, {800, 600}, {1024, 768}, {1280, 720}, {1366, 768},
                                      {1600, 900}, {1920, 1080}, {2560, 1440}, {3840, 2160}};
  std::vector<Resolution> out;
  for (const auto& s : kSizes) {
    // Both sides must fit, and sizes take the native refresh rate. A 1366x768 display gets
    // 640x360, 800x600, 1024x768, 1280x720 and 1366x768. A display smaller than 640x360 gets an
    // empty list.
    if (s[0] <= native.width && s[1] <= native.height) out.push_back({s[0], s[1], native.refreshRate});
  }
  return out;
}
}  // namespace

std::string FullScreenModeName(FullScreenMode mode) {
  switch (mode) {
    case FullScreenMode::ExclusiveFullScreen: return "ExclusiveFullScreen";
    case FullScreenMode::FullScreenWindow: return "FullScreenWindow";
    case FullScreenMode::MaximizedWindow: return "MaximizedWindow";
    case FullScreenMode::Windowed: return "Windowed";
  }
  // A value outside the enum, such as one cast from an integer, comes back as its number instead
  // of a name.
  return std::to_string(static_cast<int>(mode));
}

DisplayService::DisplayService(Runtime&) { resolutions_ = CommonModes(native_); }

DisplayService& DisplayService::Current() { return Runtime::Get().Service<DisplayService>(); }

// Checks the native mode before changing any member, so a refused call leaves the earlier display
// intact.
bool DisplayService::SetDisplay(Resolution native, std::vector<Resolution> modes) {
  if (!Valid(native)) {
    LogError(Format("Display: {0}x{1} at {2} Hz is not a display size", native.width, native.height, native.refreshRate));
    return false;
  }
  // Bad modes go first, so a list holding nothing but bad ones also falls back to the common
  // sizes.
  std::erase_if(modes, [](const Resolution& r) { return !Valid(r); });
  if (modes.empty()) modes = CommonModes(native);
  if (std::find(modes.begin(), modes.end(), native) == modes.end()) modes.push_back(native);
  // Sorting by width, height and rate puts equal modes side by side, which std::unique needs in
  // order to drop duplicates.
  std::sort(modes.begin(), modes.end(), [](const Resolution& a, const Resolution& b) {
    if (a.width != b.width) return a.width < b.width;
    if (a.height != b.height) return a.height < b.height;
    return a.refreshRate < b.refreshRate;
  });
  modes.erase(std::unique(modes.begin(), modes.end()), modes.end());
  native_ = native;
  resolutions_ = std::move(modes);
  return true;
}

// A refresh rate that is zero, negative or not finite keeps the current one. serial_ goes up on
// each accepted call, even if the values are the same as before.
bool DisplayService::SetResolution(int width, int height, FullScreenMode mode, double refreshRate) {
  if (width <= 0 || height <= 0) {
    LogError(Format("Display: the resolution {0}x{1} is refused", width, height));
    return false;
  }
  current_.width = width;
  current_.height = height;
  if (std::isfinite(refreshRate) && refreshRate > 0.0) current_.refreshRate = refreshRate;
  mode_ = mode;
  ++serial_;
  return true;
}

void DisplayService::SetFullScreenMode(FullScreenMode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  ++serial_;
}

// Leaves serial_ alone, since this records what the window already is and not a new request. Sizes
// of zero or less are ignored and the last good size stays.
void DisplayService::ReportWindowSize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  current_.width = width;
  current_.height = height;
}

namespace Screen {
int width() { return DisplayService::Current().width(); }
int height() { return DisplayService::Current().height(); }
Resolution currentResolution() { return DisplayService::Current().currentResolution(); }
std::vector<Resolution> resolutions() { return DisplayService::Current().resolutions(); }
Resolution mainDisplayNative() { return DisplayService::Current().mainDisplay(); }
FullScreenMode fullScreenMode() { return DisplayService::Current().fullScreenMode(); }
void SetFullScreenMode(FullScreenMode mode) { DisplayService::Current().SetFullScreenMode(mode); }
bool fullScreen() { return DisplayService::Current().fullScreen(); }
void SetResolution(int width, int height, FullScreenMode mode, double refreshRate) {
  (void)DisplayService::Current().SetResolution(width, height, mode, refreshRate);
}
}  // namespace Screen

namespace Cursor {
bool visible() { return DisplayService::Current().cursorVisible; }
void SetVisible(bool visible) { DisplayService::Current().cursorVisible = visible; }
CursorLockMode lockState() { return DisplayService::Current().cursorLockState; }
void SetLockState(CursorLockMode mode) { DisplayService::Current().cursorLockState = mode; }
}  // namespace Cursor

void RegisterDisplayTypes() {
  RegisterEnum<FullScreenMode>("FullScreenMode", {{"ExclusiveFullScreen", FullScreenMode::ExclusiveFullScreen},
                                                  {"FullScreenWindow", FullScreenMode::FullScreenWindow},
                                                  {"MaximizedWindow", FullScreenMode::MaximizedWindow},
                                                  {"Windowed", FullScreenMode::Windowed}});
  RegisterEnum<CursorLockMode>("CursorLockMode", {{"None", CursorLockMode::None},
                                                  {"Locked", CursorLockMode::Locked},
                                                  {"Confined", CursorLockMode::Confined}});
}

}  // namespace engine
