#pragma once
// SDL events onto the engine's input devices. Keys go by their physical position (scancodes),
// so the bindings' "<Keyboard>/w" is the key left of E whatever the layout prints on it. Mouse
// positions are pixels from the window's bottom-left corner, vertical deltas and scrolls
// positive upward; sticks read -1 to 1 with up positive, triggers 0 to 1.
#include <SDL.h>

#include <array>
#include <map>
#include <vector>

#include "engine/input/input_system.h"

namespace engine::window {

class SdlInput {
 public:
  // Adds the keyboard and the mouse; controllers join as SDL reports them.
  explicit SdlInput(input::InputSystem& system);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Takes the event when it is an input event; `width` and `height` are the window's size in
  // the event's coordinates.
  void Handle(const SDL_Event& event, int width, int height);

 private:
  struct Pad {
    SDL_GameController* controller = nullptr;
    input::InputDevice* device = nullptr;
  };
  struct Touch {
    SDL_FingerID finger = 0;
    bool down = false;
  };

  void AddController(int joystickIndex);
  void RemoveController(SDL_JoystickID instance);
  input::InputDevice* EnsureTouchscreen();
  int TouchSlot(SDL_FingerID finger, bool claim);
  void Queue(input::InputDevice* device, int control, float value);
  void Queue(input::InputDevice* device, int control, Vector2 value);

  input::InputSystem& system_;
  input::InputDevice* keyboard_ = nullptr;
  input::InputDevice* mouse_ = nullptr;
  input::InputDevice* touchscreen_ = nullptr;
  std::map<SDL_JoystickID, Pad> pads_;
  std::array<Touch, 10> touches_{};
  // Control index per SDL scancode, -1 for keys the keyboard layout lacks.
  std::vector<int> keyControls_;
  int mousePosition_ = -1, mouseDelta_ = -1, mouseScroll_ = -1;
  int mouseButtons_[5] = {-1, -1, -1, -1, -1};
  int padAxes_[SDL_CONTROLLER_AXIS_MAX] = {};
  int padButtons_[SDL_CONTROLLER_BUTTON_MAX] = {};
  struct TouchControls {
    int press = -1, position = -1, delta = -1;
  };
  std::array<TouchControls, 10> touchControls_{};
};

}  // namespace engine::window
