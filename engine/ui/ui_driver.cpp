/*
 * Drives the UI as a player would: it finds widgets by name or path, works out a screen point on
 * them, queues mouse input there and steps frames so that the UI reacts. Find and CenterOf turn a
 * name into an object and a point, CoveredBy tells whether something else would take the pointer,
 * and ClickAt or DragBetween play the gesture. Queued mouse state has no effect until driver_ runs
 * a frame, so each gesture steps after its changes. Results carry a readable message on failure,
 * and a covered target is reported even though the gesture was played.
 */
#include "engine/ui/ui_driver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/world.h"
#include "engine/input/input_service.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_snap.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_service.h"

namespace engine::ui {

namespace {

// "a/b/c" matches "b/c" and "c" (whole names), not "/c" nor "x/c" for "a/b/c".
// Whether the object's path (PathOf) ends with `tail` at the start of a name, read from the object
// up through its parents without building the path: a search tries every object of the world.
bool PathEndsWith(const GameObject& object, std::string_view tail) {
  size_t left = tail.size();  // tail[0, left) is still to match, at the end of the names above
  for (const Transform* t = &object.transform();;) {
    const std::string& name = t->gameObject().name();
    if (name.size() >= left) {
      if (name.compare(name.size() - left, left, tail.data(), left) != 0) return false;
      // A single object's name may itself contain '/', so a match inside a name counts when it
      // starts right after one.
      return name.size() == left || name[name.size() - left - 1] == '/';
    }
    // This name is shorter than what is left, so it must match whole. For "b/c" on c below b, "c"
    // takes left from 3 to 2, the '/' takes it to 1, and "b" then completes the match.
    if (name.compare(0, name.size(), tail.data() + (left - name.size()), name.size()) != 0) return false;
    left -= name.size();
    t = t->parent();
    if (t == nullptr || tail[left - 1] != '/') return false;  // longer than the path, or no '/' between names
    --left;
  }
}

}  // namespace

UiDriver::UiDriver(Runtime& runtime, float frameSeconds) : runtime_(runtime), driver_(runtime, frameSeconds) {}

std::string UiDriver::PathOf(const GameObject& object) {
  std::string path = object.name();
  for (const Transform* t = object.transform().parent(); t != nullptr; t = t->parent()) {
    // Each parent goes in front, so the result runs from the root down to the object.
    path = t->gameObject().name() + "/" + path;
  }
  return path;
}

Result<GameObject*> UiDriver::Find(std::string_view pathOrName) const {
  if (pathOrName.empty()) return Result<GameObject*>::Fail("an empty widget path");
  GameObject* inactive = nullptr;
  for (GameObject* go : runtime_.world().AllGameObjects(true)) {
    // Objects waiting to be destroyed are still listed by the world but must not be picked as
    // targets.
    if (go->isPendingDestroy()) continue;
    const bool match = pathOrName.find('/') == std::string_view::npos ? go->name() == pathOrName
                                                                      : PathEndsWith(*go, pathOrName);
    if (!match) continue;
    // The first active match wins at once. An inactive one is only remembered, so a hidden object
    // with the same name does not get in the way of the one on screen.
    if (go->activeInHierarchy()) return go;
    if (inactive == nullptr) inactive = go;
  }
  if (inactive != nullptr) return inactive;
  return Result<GameObject*>::Fail("no object '" + std::string(pathOrName) + "'");
}

Result<std::string> UiDriver::Text(std::string_view pathOrName) const {
  auto label = FindComponent<Label>(pathOrName);
  if (!label) return Result<std::string>::Fail(label.message());
  return label.value()->visibleText();
}

Result<Rect> UiDriver::ScreenRect(std::string_view pathOrName) const {
  auto found = Find(pathOrName);
  if (!found) return Result<Rect>::Fail(found.message());
  // Rects are valid only after a layout pass, and objects changed since the last frame may not
  // have had one, so layout is brought up to date before isLaidOut is asked.
  CurrentUi().EnsureLayout();
  auto* rect = found.value()->GetComponent<RectTransform>();
  if (rect == nullptr || !rect->isLaidOut()) {
    return Result<Rect>::Fail("'" + std::string(pathOrName) + "' is not laid out on an enabled canvas");
  }
  return rect->screenRect();
}

bool UiDriver::IsVisible(std::string_view pathOrName) const {
  auto found = Find(pathOrName);
  if (!found || !found.value()->activeInHierarchy()) return false;
  auto rect = ScreenRect(pathOrName);
  if (!rect) return false;
  const Vector2 screen = CurrentUi().screenSize();
  // Visible means that some area lies on the screen: a rect that merely touches an edge has zero
  // width or height here and does not count. Other widgets on top are not considered.
  const Rect r = Rect::Intersection(rect.value(), {0.0f, 0.0f, screen.x, screen.y});
  return r.width > 0.0f && r.height > 0.0f;
}

input::InputDevice& UiDriver::Mouse() const {
  input::InputSystem& input = input::InputOf(runtime_);
  // An existing mouse is reused, and a virtual one is added only when there is none, so later
  // calls find the same device again.
  if (input::InputDevice* mouse = input.FirstOf(input::DeviceKind::Mouse)) return *mouse;
  return input.AddDevice(input::DeviceKind::Mouse, "Virtual Mouse");
}

void UiDriver::MoveMouse(Vector2 point) const {
  input::InputDevice& mouse = Mouse();
  const int position = mouse.layout().FindControl("position");
  (void)mouse.QueueValue(position, point);
}

void UiDriver::SetButton(bool down) const {
  input::InputDevice& mouse = Mouse();
  (void)mouse.QueueValue(mouse.layout().FindControl("leftButton"), down ? 1.0f : 0.0f);
}

Result<Vector2> UiDriver::CenterOf(std::string_view pathOrName, GameObject** object) const {
  auto found = Find(pathOrName);
  if (!found) return Result<Vector2>::Fail(found.message());
  if (object != nullptr) *object = found.value();
  return CenterOf(*found.value(), pathOrName);
}

Result<Vector2> UiDriver::CenterOf(GameObject& go, std::string_view shownAs) const {
  // Messages show the text the caller searched for; when the object was passed directly there is
  // none, and its full path stands in.
  const std::string name = shownAs.empty() ? PathOf(go) : std::string(shownAs);
  if (!go.activeInHierarchy()) return Result<Vector2>::Fail("'" + name + "' is not active");
  CurrentUi().EnsureLayout();
  auto* rect = go.GetComponent<RectTransform>();
  if (rect == nullptr || !rect->isLaidOut()) {
    return Result<Vector2>::Fail("'" + name + "' is not laid out on an enabled canvas");
  }
  return rect->screenRect().center();
}

std::string UiDriver::CoveredBy(GameObject& target, Vector2 point) const {
  // Raycast lists hits from the topmost graphic down, so the first one is what would take the
  // pointer.
  const std::vector<RaycastHit> hits = CurrentUi().Raycast(point);
  if (hits.empty()) return Format("nothing takes the pointer at ({0}, {1})", point.x, point.y);
  GameObject* top = hits.front().gameObject;
  // A hit on a descendant counts as the target itself, such as a label lying on its button. An
  // empty string means not covered.
  if (top == &target || top->transform().IsChildOf(target.transform())) return {};
  return "'" + PathOf(target) + "' is covered by '" + PathOf(*top) + "'";
}

Status UiDriver::ClickAt(Vector2 point) {
  MoveMouse(point);
  SetButton(true);
  // Press and release each get their own frame. Queued together, both would reach the UI in the
  // same frame.
  driver_.Step();
  SetButton(false);
  driver_.Step();
  return Status::Ok();
}

// Makes the same checks as Click but presses nothing: it returns the point, or fails when the
// target is covered.
Result<Vector2> UiDriver::ClickPoint(std::string_view pathOrName) const {
  GameObject* target = nullptr;
  auto center = CenterOf(pathOrName, &target);
  if (!center) return center;
  if (std::string covered = CoveredBy(*target, center.value()); !covered.empty()) return Result<Vector2>::Fail(covered);
  return center;
}

void UiDriver::SetPointer(Vector2 screenPoint, bool pressed) const {
  // Only queues the state; the caller decides when frames run.
  MoveMouse(screenPoint);
  SetButton(pressed);
}

Status UiDriver::Click(std::string_view pathOrName) {
  auto found = Find(pathOrName);
  if (!found) return Status::Fail(found.message());
  return Click(*found.value(), pathOrName);
}

Status UiDriver::Click(GameObject& target) { return Click(target, {}); }

Status UiDriver::Click(GameObject& target, std::string_view shownAs) {
  auto center = CenterOf(target, shownAs);
  if (!center) return Status::Fail(center.message());
  // Asked before the click, because the click may close, move or destroy the target and the answer
  // would then describe another screen.
  const std::string covered = CoveredBy(target, center.value());
  // The press happens either way, as a player's would: whatever is on top takes it.
  (void)ClickAt(center.value());
  return covered.empty() ? Status::Ok() : Status::Fail(covered);
}

Status UiDriver::Hold(std::string_view pathOrName, float seconds) {
  GameObject* target = nullptr;
  auto center = CenterOf(pathOrName, &target);
  if (!center) return Status::Fail(center.message());
  const std::string covered = CoveredBy(*target, center.value());
  MoveMouse(center.value());
  SetButton(true);
  // This frame delivers the press, and the hold time is counted after it.
  driver_.Step();
  driver_.RunFor(static_cast<double>(seconds));
  SetButton(false);
  driver_.Step();
  return covered.empty() ? Status::Ok() : Status::Fail(covered);
}

Status UiDriver::DragBetween(Vector2 from, Vector2 to, int frames) {
  frames = std::max(1, frames);
  MoveMouse(from);
  SetButton(true);
  driver_.Step();
  for (int i = 1; i <= frames; ++i) {
    // Starting at 1 makes the last move land exactly on the end point: with 4 frames the pointer
    // stops at 25, 50, 75 and 100 percent of the way, and the release follows in a frame of its
    // own.
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    MoveMouse(from + (to - from) * t);
    driver_.Step();
  }
  SetButton(false);
  driver_.Step();
  return Status::Ok();
}

Status UiDriver::Drag(std::string_view pathOrName, Vector2 screenDelta, int frames) {
  GameObject* target = nullptr;
  auto center = CenterOf(pathOrName, &target);
  if (!center) return Status::Fail(center.message());
  // Only the starting point is checked, since the press there decides which widget takes the drag.
  const std::string covered = CoveredBy(*target, center.value());
  (void)DragBetween(center.value(), center.value() + screenDelta, frames);
  return covered.empty() ? Status::Ok() : Status::Fail(covered);
}

Result<float> UiDriver::SetSlider(std::string_view pathOrName, float value) {
  auto slider = FindComponent<Slider>(pathOrName);
  if (!slider) return Result<float>::Fail(slider.message());
  return SetSlider(*slider.value(), value, pathOrName);
}

Result<float> UiDriver::SetSlider(Slider& slider, float value) { return SetSlider(slider, value, {}); }

Result<float> UiDriver::SetSlider(Slider& s, float value, std::string_view shownAs) {
  if (!s.gameObject().activeInHierarchy()) {
    return Result<float>::Fail("'" + (shownAs.empty() ? PathOf(s.gameObject()) : std::string(shownAs)) + "' is not active");
  }
  CurrentUi().EnsureLayout();
  const Rect& track = s.trackRect().screenRect();
  const float range = s.maxValue() - s.minValue();
  // The inverse of the slider's own mapping from point to value: 5 in 0..10 gives 0.5, which on a
  // track at x 100, 200 wide, is pressed at x 200. An empty range avoids the division and presses
  // the zero end.
  float t = range != 0.0f ? (value - s.minValue()) / range : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  const bool horizontal = s.direction() == SliderDirection::LeftToRight || s.direction() == SliderDirection::RightToLeft;
  const bool reverse = s.direction() == SliderDirection::RightToLeft || s.direction() == SliderDirection::TopToBottom;
  if (reverse) t = 1.0f - t;
  // Just inside the track's far edge, so 1 stays on it.
  const float along = std::min(t, 0.9999f);
  const Vector2 point = horizontal ? Vector2{track.x + track.width * along, track.center().y}
                                   : Vector2{track.center().x, track.y + track.height * along};
  const std::string covered = CoveredBy(s.gameObject(), point);
  (void)ClickAt(point);
  if (!covered.empty()) return Result<float>::Fail(covered);
  // Read back after the click rather than echoing the request, as the slider may clamp or round
  // it. Asking for 10 in 0..10 gives about 9.999, or 10 with whole numbers.
  return s.value();
}

Status UiDriver::PickDropdownOption(std::string_view pathOrName, int index) {
  auto dropdown = FindComponent<Dropdown>(pathOrName);
  if (!dropdown) return Status::Fail(dropdown.message());
  Dropdown& d = *dropdown.value();
  if (index < 0 || index >= static_cast<int>(d.options().size())) {
    return Status::Fail(Format("'{0}' has no option {1} ({2} options)", pathOrName, index, d.options().size()));
  }
  if (!d.IsExpanded()) {
    if (Status s = Click(pathOrName); !s) return s;
  }
  // Read after the click has run its frames, since opening the list is what fills it. The size
  // check below catches a list that did not open.
  const std::vector<Toggle*> items = d.listItems();
  if (static_cast<int>(items.size()) <= index) return Status::Fail("'" + std::string(pathOrName) + "' did not open its list");
  const std::string itemPath = PathOf(items[static_cast<size_t>(index)]->gameObject());
  return Click(itemPath);
}

Status UiDriver::SnapCarousel(std::string_view pathOrName, int panel, float maxSeconds) {
  auto snap = FindComponent<ScrollSnap>(pathOrName);
  if (!snap) return Status::Fail(snap.message());
  ScrollSnap& s = *snap.value();
  CurrentUi().EnsureLayout();
  if (panel < 0 || panel >= s.panelCount()) {
    return Status::Fail(Format("'{0}' has no panel {1} ({2} panels)", pathOrName, panel, s.panelCount()));
  }
  s.GoToPanel(panel);
  const Ref<ScrollSnap> alive(&s);
  // The snap may be destroyed while frames run, so the reference is tested before use; its
  // destruction also ends the wait. Standing still is not enough, as the requested panel must also
  // be the centred one.
  const bool rested = driver_.RunUntil([&] { return !alive || (!alive->isMoving() && alive->centeredPanel() == panel); },
                                       static_cast<double>(maxSeconds));
  if (!rested) return Status::Fail(Format("'{0}' did not come to rest on panel {1}", pathOrName, panel));
  return Status::Ok();
}

}  // namespace engine::ui
