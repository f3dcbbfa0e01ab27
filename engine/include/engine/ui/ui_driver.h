#pragma once
// UiDriver: drives the UI headless the way a player would, for tests and the menu autopilot. It
// finds widgets by object path ("Canvas/Menu/Play", matched at the end of the full path) or name,
// reads their texts and acts through the virtual mouse: a click is a press and a release at the
// centre of the widget's rect, routed by the event system, so a widget covered by another is not
// clicked (the covering one is, and the driver reports it). Each action steps the frames it needs.
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/result.h"
#include "engine/core/runtime.h"
#include "engine/math/rect.h"
#include "engine/ui/rect_transform.h"

namespace engine::input {
class InputDevice;
}

namespace engine::ui {

class Slider;

class UiDriver {
 public:
  explicit UiDriver(Runtime& runtime, float frameSeconds = 1.0f / 60.0f);

  // An active object by path or name (an inactive one when no active one matches).
  Result<GameObject*> Find(std::string_view pathOrName) const;
  template <class T>
  Result<T*> FindComponent(std::string_view pathOrName) const {
    auto found = Find(pathOrName);
    if (!found) return Result<T*>::Fail(found.message());
    if (T* c = found.value()->GetComponentInChildren<T>(true)) return c;
    return Result<T*>::Fail("'" + std::string(pathOrName) + "' has no " + TypeOf<T>().name);
  }
  // The visible text (tags taken out) of the label on the object or the first one below it.
  Result<std::string> Text(std::string_view pathOrName) const;
  // Active, laid out on an enabled canvas, with a rect that shows on the screen.
  bool IsVisible(std::string_view pathOrName) const;
  Result<Rect> ScreenRect(std::string_view pathOrName) const;

  // Press and release at the widget's centre.
  Status Click(std::string_view pathOrName);
  // The same for one object (among copies that share a path).
  Status Click(GameObject& target);
  // Where a click on the widget presses (its centre), without stepping: fails when the widget is
  // missing, inactive or not laid out, or another one covers that point.
  Result<Vector2> ClickPoint(std::string_view pathOrName) const;
  // Moves the virtual mouse and sets its left button; the next frame samples them. For callers
  // that step the frames themselves (a click is a press before one frame, a release before the
  // next).
  void SetPointer(Vector2 screenPoint, bool pressed) const;
  // "Canvas/Menu/Play": the object's names from the top of its hierarchy.
  static std::string PathOf(const GameObject& object);
  Status ClickAt(Vector2 screenPoint);
  // Press at the centre, keep pressed for `seconds` of frames, release.
  Status Hold(std::string_view pathOrName, float seconds);
  // Press at the centre, move by `screenDelta` over `frames` frames, release.
  Status Drag(std::string_view pathOrName, Vector2 screenDelta, int frames = 10);
  Status DragBetween(Vector2 from, Vector2 to, int frames = 10);
  // Presses the slider's track where `value` lies; the slider's value afterwards.
  Result<float> SetSlider(std::string_view pathOrName, float value);
  Result<float> SetSlider(Slider& slider, float value);
  // Opens the drop-down and clicks the item of the option.
  Status PickDropdownOption(std::string_view pathOrName, int index);
  // Sends the carousel to the panel and runs frames until it rests there (at most `maxSeconds`).
  Status SnapCarousel(std::string_view pathOrName, int panel, float maxSeconds = 5.0f);

  void Step(int frames = 1) { driver_.Step(frames); }
  HeadlessDriver& frames() { return driver_; }

 private:
  input::InputDevice& Mouse() const;
  Result<Vector2> CenterOf(std::string_view pathOrName, GameObject** object) const;
  // `shownAs` names the widget in messages (empty: its path).
  Result<Vector2> CenterOf(GameObject& object, std::string_view shownAs) const;
  Status Click(GameObject& target, std::string_view shownAs);
  Result<float> SetSlider(Slider& slider, float value, std::string_view shownAs);
  // Empty when `hit` is the target or inside it; else why the click went elsewhere.
  std::string CoveredBy(GameObject& target, Vector2 point) const;
  void MoveMouse(Vector2 point) const;
  void SetButton(bool down) const;

  Runtime& runtime_;
  HeadlessDriver driver_;
};

}  // namespace engine::ui
