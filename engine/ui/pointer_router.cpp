/*
 * Turns mouse and touchscreen state into UI events for the objects under each pointer. Process
 * reads the devices and calls Update once for the mouse and once for each finger that is down or
 * just lifted. Update ray casts when needed, sends hover changes through EnterExit, then handles
 * press, drag, release and scroll in that order. What lasts between calls lives in the Pointer
 * records, and MakeData copies it into the event data given to handlers.
 */
#include "pointer_router.h"

#include <algorithm>
#include <string>

#include "engine/input/control_layout.h"
#include "engine/input/input_service.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_service.h"

namespace engine::ui {

namespace {

struct MouseControls {
  int position, leftButton, scroll;
};
// The names are looked up once, on the first call, and the indices are reused for every later
// read.
const MouseControls& Mouse() {
  static const MouseControls c = [] {
    const auto& l = input::DeviceLayout::For(input::DeviceKind::Mouse);
    return MouseControls{l.FindControl("position"), l.FindControl("leftButton"), l.FindControl("scroll")};
  }();
  return c;
}

struct TouchControls {
  int press[10];
  int position[10];
};
// Builds names from "touch0/press" to "touch9/position". The arrays hold ten entries and Process
// indexes them up to kTouches, so kTouches must not exceed ten.
const TouchControls& Touches() {
  static const TouchControls c = [] {
    TouchControls t{};
    const auto& l = input::DeviceLayout::For(input::DeviceKind::Touchscreen);
    for (int i = 0; i < 10; ++i) {
      t.press[i] = l.FindControl("touch" + std::to_string(i) + "/press");
      t.position[i] = l.FindControl("touch" + std::to_string(i) + "/position");
    }
    return t;
  }();
  return c;
}

// Gives null for a null object and for a root, which is what ends the walk up the hierarchy in
// EnterExit.
GameObject* ParentObject(GameObject* o) {
  Transform* p = o != nullptr ? o->transform().parent() : nullptr;
  return p != nullptr ? &p->gameObject() : nullptr;
}

}  // namespace

void PointerRouter::Process() {
  EventSystem* system = ui_.currentEventSystem();
  if (system == nullptr) return;
  input::InputSystem& input = input::InputOf(runtime_);
  mouse_.id = -1;
  if (input::InputDevice* mouse = input.FirstOf(input::DeviceKind::Mouse)) {
    // The state reads as it did while the mouse is not written.
    if (!(mouseRead_.deviceId == mouse->deviceId() && mouseRead_.writes == mouse->stateWrites())) {
      const MouseControls& c = Mouse();
      mouseRead_ = {mouse->deviceId(), mouse->stateWrites(), mouse->ReadVector2(c.position),
                    mouse->ReadFloat(c.leftButton) >= 0.5f, mouse->ReadVector2(c.scroll)};
    }
    // Runs even when the cached read is reused: a layout pass can put another object under a mouse
    // that stands still.
    Update(mouse_, *system, mouseRead_.position, mouseRead_.pressed, mouseRead_.scroll, true);
  }
  input::InputDevice* screen = input.FirstOf(input::DeviceKind::Touchscreen);
  // The whole loop is skipped while no finger is down and the screen has not been written since
  // that was noted.
  if (screen != nullptr && !(noTouches_.deviceId == screen->deviceId() && noTouches_.writes == screen->stateWrites())) {
    const TouchControls& c = Touches();
    const int screenId = screen->deviceId();
    bool anyDown = false;
    for (int i = 0; i < kTouches; ++i) {
      Pointer& p = touches_[static_cast<size_t>(i)];
      p.id = i;
      const bool pressed = screen->ReadFloat(c.press[i]) >= 0.5f;
      if (!pressed && !p.down) continue;  // a finger that is not on the screen points nowhere
      Update(p, *system, screen->ReadVector2(c.position[i]), pressed, {}, false);
      // The next touch in this slot then starts with a zero delta instead of a jump from where the
      // last finger lifted.
      if (!pressed) p.hasPosition = false;
      anyDown = anyDown || p.down;
    }
    // A handler may have changed the devices: remember only the screen still connected.
    const input::InputDevice* now = input.FirstOf(input::DeviceKind::Touchscreen);
    noTouches_ = !anyDown && now != nullptr && now->deviceId() == screenId ? NoTouches{screenId, now->stateWrites()}
                                                                          : NoTouches{};
  }
}

// Any negative id means the mouse, and ids from 0 to kTouches - 1 are fingers. The answer is the
// hit kept from the last ray cast; no new one is made.
bool PointerRouter::IsOverGraphic(int pointerId) const {
  if (pointerId < 0) return static_cast<bool>(mouse_.hit);
  if (pointerId >= kTouches) return false;
  return static_cast<bool>(touches_[static_cast<size_t>(pointerId)].hit);
}

// Update calls this again before each stage, because handlers run in between may have changed or
// destroyed what the pointer refers to.
PointerEventData PointerRouter::MakeData(const Pointer& p, Vector2 delta) const {
  PointerEventData d;
  d.pointerId = p.id;
  d.position = p.position;
  d.delta = delta;
  d.pressPosition = p.pressPosition;
  d.pointerEnter = p.enter.get();
  d.pointerPress = p.press.get();
  d.rawPointerPress = p.rawPress.get();
  d.pointerDrag = p.drag.get();
  d.pointerCurrentRaycast.gameObject = p.hit.get();
  d.pointerCurrentRaycast.graphic = dynamic_cast<Graphic*>(p.hitGraphic.get());
  d.dragging = p.dragging;
  d.eligibleForClick = p.eligibleForClick;
  d.useDragThreshold = p.useDragThreshold;
  d.clickCount = p.clickCount;
  d.clickTime = p.lastPressTime;
  return d;
}

void PointerRouter::Update(Pointer& p, const EventSystem& system, Vector2 position, bool pressed, Vector2 scroll,
                           bool hovers) {
  const bool moved = !p.hasPosition || position != p.position;
  const Vector2 delta = p.hasPosition ? position - p.position : Vector2{};
  p.position = position;
  p.hasPosition = true;
  // A new ray cast only when the pointer, the press or the layout changed.
  if (moved || pressed != p.down || p.seenPasses != ui_.layoutPasses() || scroll != Vector2{}) {
    const std::vector<RaycastHit> hits = ui_.Raycast(position);
    p.hit = hits.empty() ? nullptr : hits.front().gameObject;
    p.hitGraphic = hits.empty() ? nullptr : hits.front().graphic;
    p.seenPasses = ui_.layoutPasses();
  }
  GameObject* hit = p.hit.get();
  const bool pressedNow = pressed && !p.down;
  const bool releasedNow = !pressed && p.down;
  if (!pressed && !releasedNow && scroll == Vector2{}) {
    // Nothing pressed, let go or scrolled: at most the hover changes (most frames: not even it).
    if (hovers) {
      if (SameEnter(p, hit)) {
        DropDestroyedHovers(p);
      } else {
        PointerEventData data = MakeData(p, delta);
        EnterExit(p, hit, data);
      }
    }
    p.down = pressed;
    return;
  }
  PointerEventData data = MakeData(p, delta);
  if (hovers || pressed || releasedNow) EnterExit(p, hit, data);

  if (pressedNow) {
    p.pressPosition = position;
    data = MakeData(p, delta);
    data.eligibleForClick = true;
    data.pressPosition = position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* newPress = ExecuteEvents::GetEventHandler<IPointerDownHandler>(hit);
    GameObject* newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    const double now = runtime_.time().unscaledTime;
    GameObject* pressTarget = newPress != nullptr ? newPress : newClick;
    // The time runs from press to press, so each press restarts the window. With a limit of 0.3,
    // presses on one target at 1.0, 1.2 and 1.4 count 1, 2, 3; one at 2.0 goes back to 1.
    if (pressTarget != nullptr && p.lastPress.get() == pressTarget && now - p.lastPressTime < static_cast<double>(system.doubleClickTime())) {
      ++p.clickCount;
    } else {
      p.clickCount = 1;
    }
    p.lastPress = pressTarget;
    p.lastPressTime = now;
    data.clickCount = p.clickCount;
    data.clickTime = now;
    data.pointerPress = pressTarget;
    data.rawPointerPress = hit;
    ExecuteEvents::Execute<IPointerDownHandler>(newPress, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    p.press = pressTarget;
    p.rawPress = hit;
    p.click = newClick;
    p.eligibleForClick = true;
    p.dragging = false;
    p.useDragThreshold = true;
    p.drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (GameObject* drag = p.drag.get()) {
      data.pointerDrag = drag;
      data.useDragThreshold = true;
      ExecuteEvents::Execute<IInitializePotentialDragHandler>(
          drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
      // The handler may clear the flag in the event data. Copied back, it lets the drag begin
      // below in this same call, before the pointer has moved.
      p.useDragThreshold = data.useDragThreshold;
    }
  }

  if (pressed && p.drag) {
    const float threshold = system.pixelDragThreshold();
    // Squares are compared, so no root is needed, and the distance is taken from the press
    // position. With a threshold of 10, an offset of (6, 8) gives 100 >= 100 and starts the drag.
    if (!p.dragging && (!p.useDragThreshold || (position - p.pressPosition).sqrMagnitude() >= threshold * threshold)) {
      data = MakeData(p, delta);
      ExecuteEvents::Execute<IBeginDragHandler>(p.drag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
      p.dragging = true;
      // When one object takes both press and drag, the press stays and can still end in a click.
      if (p.press.get() != p.drag.get()) {
        // Another object takes the drag: the press ends here, without a click.
        ExecuteEvents::Execute<IPointerUpHandler>(p.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        p.eligibleForClick = false;
        p.press = nullptr;
        p.click = nullptr;
      }
    }
    // The drag target is tested again because the handlers just called may have destroyed it. A
    // drag can begin and send its first OnDrag in one call.
    if (p.dragging && moved && p.drag) {
      data = MakeData(p, delta);
      ExecuteEvents::Execute<IDragHandler>(p.drag.get(), [&](IDragHandler& h) { h.OnDrag(data); });
    }
  }

  if (releasedNow) {
    data = MakeData(p, delta);
    Release(p, data);
    if (!hovers) EnterExit(p, nullptr, data);  // a lifted finger leaves what it was over
  }

  if (hovers && scroll != Vector2{}) {
    // For this event the delta field carries the scroll amount, not the pointer's movement.
    data = MakeData(p, scroll);
    ExecuteEvents::Execute<IScrollHandler>(ExecuteEvents::GetEventHandler<IScrollHandler>(hit),
                                           [&](IScrollHandler& h) { h.OnScroll(data); });
  }
  p.down = pressed;
}

// Sends up, then click, then end of drag, and clears the press state only afterwards. The last
// press target, time and click count stay, since the next press needs them to count repeated
// clicks.
void PointerRouter::Release(Pointer& p, PointerEventData& data) {
  ExecuteEvents::Execute<IPointerUpHandler>(p.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  GameObject* upClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(p.hit.get());
  // A click needs the same click handler under the pointer at release as at press, so sliding off
  // a button before letting go gives none. Testing p.click first keeps two nulls from counting as
  // a match.
  if (p.click && p.click.get() == upClick && p.eligibleForClick) {
    ExecuteEvents::Execute<IPointerClickHandler>(p.click.get(), [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  if (p.drag && p.dragging) {
    ExecuteEvents::Execute<IEndDragHandler>(p.drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  }
  p.press = nullptr;
  p.rawPress = nullptr;
  p.click = nullptr;
  p.drag = nullptr;
  p.dragging = false;
  p.eligibleForClick = false;
}

// No target now and none before also counts as the same.
bool PointerRouter::SameEnter(const Pointer& p, GameObject* target) {
  return target == p.enter.get() && static_cast<bool>(p.enter) == (target != nullptr);
}

void PointerRouter::DropDestroyedHovers(Pointer& p) {
  std::erase_if(p.hovered, [](const Ref<GameObject>& r) { return !r; });
}

// Moves the hover to target, where null means over nothing. Both lists run from the innermost
// object up to the root. Going from B to C, both children of A, hovered is {B, A} and chain is {C,
// A}: B gets the exit, C the enter, and A, being common, gets neither.
void PointerRouter::EnterExit(Pointer& p, GameObject* target, PointerEventData& data) {
  if (SameEnter(p, target)) {
    // Same target; drop parents that were destroyed meanwhile.
    DropDestroyedHovers(p);
    return;
  }
  // Handlers may destroy objects at once: hold the chain by reference.
  std::vector<Ref<GameObject>> chain;
  for (GameObject* o = target; o != nullptr; o = ParentObject(o)) chain.emplace_back(o);
  const auto inChain = [&](GameObject* o) {
    return std::any_of(chain.begin(), chain.end(), [o](const Ref<GameObject>& r) { return r.get() == o; });
  };
  GameObject* common = nullptr;
  for (const Ref<GameObject>& h : p.hovered) {
    if (h && inChain(h.get())) {
      common = h.get();
      break;
    }
  }
  const auto old = p.hovered;
  for (const Ref<GameObject>& h : old) {
    GameObject* o = h.get();
    // Must come before the test against common: when nothing is shared, common is null, and a
    // destroyed entry would match it and cut the loop short.
    if (o == nullptr) continue;
    if (o == common) break;
    ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
  }
  // Set between the two loops: exit handlers see the old pointerEnter in the data, enter handlers
  // the new one.
  p.hovered = chain;
  p.enter = target;
  data.pointerEnter = target;
  for (const Ref<GameObject>& r : chain) {
    GameObject* o = r.get();
    if (o == nullptr) continue;
    if (o == common) break;
    ExecuteEvents::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
  }
}

}  // namespace engine::ui
