#pragma once
// The screen the game draws to: the main display's native mode and its list of resolutions, the
// window's size and full-screen mode, the cursor, and the vertical-sync count. Headless it is a
// virtual display (1920x1080 at 60 Hz unless a test says otherwise) that keeps what it is told;
// with a window, the window module reports the real display and window here and applies the
// changes asked for (the last write in a frame wins, applied once per frame).
#include <string>
#include <vector>

#include "engine/core/runtime.h"

namespace engine {

// How the window covers the display. The values match the authoring data's numbers.
enum class FullScreenMode { ExclusiveFullScreen = 0, FullScreenWindow = 1, MaximizedWindow = 2, Windowed = 3 };

enum class CursorLockMode { None = 0, Locked = 1, Confined = 2 };

struct Resolution {
  int width = 0;              // pixels
  int height = 0;             // pixels
  double refreshRate = 60.0;  // hertz

  bool operator==(const Resolution&) const = default;
};

std::string FullScreenModeName(FullScreenMode mode);

class DisplayService final : public RuntimeService {
 public:
  explicit DisplayService(Runtime& runtime);
  static DisplayService& Current();

  // --- the display (what the hardware offers)
  // The main display's native mode.
  const Resolution& mainDisplay() const { return native_; }
  // Every mode the display offers, smallest first (the native one included).
  const std::vector<Resolution>& resolutions() const { return resolutions_; }
  // Makes the virtual display (or, from the window module, the real one) this size; sizes of
  // 0 or below and refresh rates that are not positive are refused with an error log.
  bool SetDisplay(Resolution native, std::vector<Resolution> modes = {});

  // --- the window (what the game asks for)
  int width() const { return current_.width; }
  int height() const { return current_.height; }
  const Resolution& currentResolution() const { return current_; }
  FullScreenMode fullScreenMode() const { return mode_; }
  bool fullScreen() const { return mode_ != FullScreenMode::Windowed; }
  // Asks for a window size, mode and refresh rate (0: keep the current rate). Sizes of 0 or
  // below are refused with an error log and change nothing.
  bool SetResolution(int width, int height, FullScreenMode mode, double refreshRate = 0.0);
  void SetFullScreenMode(FullScreenMode mode);
  void SetFullScreen(bool on) { SetFullScreenMode(on ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed); }

  // --- cursor and frame pacing
  bool cursorVisible = true;
  CursorLockMode cursorLockState = CursorLockMode::None;
  // Above 0 the picture waits for that many vertical blanks and the frame loop ignores the
  // target frame rate; 0 paces by the target frame rate alone.
  int vSyncCount = 0;

  // Grows with every accepted change of size or mode, so a backend applies each change once.
  unsigned changeSerial() const { return serial_; }
  // The backend's report of the size the window really has (a person resized it, the window
  // manager refused a size): it becomes the current size without counting as a request.
  void ReportWindowSize(int width, int height);

 private:
  Resolution native_{1920, 1080, 60.0};
  std::vector<Resolution> resolutions_;
  Resolution current_{1920, 1080, 60.0};
  FullScreenMode mode_ = FullScreenMode::FullScreenWindow;
  unsigned serial_ = 0;
};

// The usual spellings of the display, for the game's code.
namespace Screen {
int width();
int height();
Resolution currentResolution();
std::vector<Resolution> resolutions();
Resolution mainDisplayNative();
FullScreenMode fullScreenMode();
void SetFullScreenMode(FullScreenMode mode);
bool fullScreen();
void SetResolution(int width, int height, FullScreenMode mode, double refreshRate = 0.0);
}  // namespace Screen

namespace Cursor {
bool visible();
void SetVisible(bool visible);
CursorLockMode lockState();
void SetLockState(CursorLockMode mode);
}  // namespace Cursor

// Registers the display's enumerations so content and settings can name them.
void RegisterDisplayTypes();

}  // namespace engine
