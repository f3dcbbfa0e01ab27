#pragma once
// Pointer events. A component receives an event by implementing its handler interface; the event
// system calls every active and enabled handler component of the object concerned, in component
// order. Which object is concerned:
//   enter/exit  the object under the pointer and its parents, up to the part shared with the
//               previous one;
//   down        the first object up the hierarchy from the hit with a down handler (or, without
//               one, with a click handler);
//   up          the object that took the down;
//   click       the first click handler up the hierarchy from the hit, when the release happens
//               over the same handler that was under the press;
//   drags       the first drag handler up from the pressed hit, once the pointer moved the drag
//               threshold (a drag that another object takes ends the press without a click).
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine::ui {

class Graphic;

enum class PointerButton { Left, Right, Middle };

struct RaycastHit {
  Graphic* graphic = nullptr;
  GameObject* gameObject = nullptr;
  int sortingOrder = 0;
  int depth = 0;  // draw position inside its canvas, higher on top
};

struct PointerEventData {
  int pointerId = -1;  // -1 the mouse, 0.. the touches
  PointerButton button = PointerButton::Left;
  Vector2 position;       // screen pixels
  Vector2 delta;          // since the last event
  Vector2 pressPosition;  // where the press happened
  GameObject* pointerEnter = nullptr;     // under the pointer
  GameObject* pointerPress = nullptr;     // took the down
  GameObject* rawPointerPress = nullptr;  // was hit by the press
  GameObject* pointerDrag = nullptr;      // takes the drag
  RaycastHit pointerCurrentRaycast;
  RaycastHit pointerPressRaycast;
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;  // a potential-drag handler may turn it off (sliders drag at once)
  int clickCount = 0;            // 2 for a second click inside the double-click time
  double clickTime = 0.0;        // unscaled seconds
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  // data.delta holds the wheel's turn (y up positive).
  virtual void OnScroll(PointerEventData& data) = 0;
};

namespace ExecuteEvents {

// The handler components of `object` that may receive events now (active and enabled).
template <class Handler>
std::vector<Handler*> HandlersOn(GameObject& object) {
  std::vector<Handler*> out;
  if (!object.activeInHierarchy() || object.isPendingDestroy()) return out;
  for (const auto& c : object.components()) {
    if (!c->isActiveAndEnabled() || c->isPendingDestroy()) continue;
    if (auto* h = dynamic_cast<Handler*>(c.get())) out.push_back(h);
  }
  return out;
}

// Calls `fn` on every handler of `object`; true when it had any.
template <class Handler, class Fn>
bool Execute(GameObject* object, Fn&& fn) {
  if (object == nullptr) return false;
  const Ref<GameObject> alive(object);
  const auto handlers = HandlersOn<Handler>(*object);
  for (Handler* h : handlers) {
    if (!alive) break;  // a handler destroyed the object at once
    fn(*h);
  }
  return !handlers.empty();
}

// The first object from `object` up its parents that has a handler.
template <class Handler>
GameObject* GetEventHandler(GameObject* object) {
  for (GameObject* o = object; o != nullptr; o = o->transform().parent() != nullptr ? &o->transform().parent()->gameObject() : nullptr) {
    if (!HandlersOn<Handler>(*o).empty()) return o;
  }
  return nullptr;
}

}  // namespace ExecuteEvents

}  // namespace engine::ui
