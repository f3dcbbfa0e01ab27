#pragma once
// Routes the mouse and the touches to the UI once per frame: ray casts at each pointer and sends
// the pointer events (see pointer_events.h for who receives what).
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/math/vector2.h"
#include "engine/ui/pointer_events.h"

namespace engine::ui {

class UiService;
class EventSystem;

class PointerRouter {
 public:
  PointerRouter(UiService& ui, Runtime& runtime) : ui_(ui), runtime_(runtime) {}
  void Process();
  bool IsOverGraphic(int pointerId) const;

 private:
  static constexpr int kTouches = 10;
  struct Pointer {
    int id = -1;
    bool down = false;
    bool hasPosition = false;
    Vector2 position;
    Ref<GameObject> hit;
    Ref<Object> hitGraphic;
    std::uint64_t seenPasses = ~0ull;
    Ref<GameObject> enter;
    std::vector<Ref<GameObject>> hovered;  // enter and its parents, leaf first
    Ref<GameObject> press;
    Ref<GameObject> rawPress;
    Ref<GameObject> click;
    Ref<GameObject> drag;
    Vector2 pressPosition;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    Ref<GameObject> lastPress;
    double lastPressTime = -1.0;
    int clickCount = 0;
  };

  void Update(Pointer& p, const EventSystem& system, Vector2 position, bool pressed, Vector2 scroll, bool hovers);
  void EnterExit(Pointer& p, GameObject* target, PointerEventData& data);
  // `target` is what the pointer already entered.
  static bool SameEnter(const Pointer& p, GameObject* target);
  // Forgets hovered objects destroyed meanwhile.
  static void DropDestroyedHovers(Pointer& p);
  void Release(Pointer& p, PointerEventData& data);
  PointerEventData MakeData(const Pointer& p, Vector2 delta) const;

  UiService& ui_;
  Runtime& runtime_;
  Pointer mouse_;
  std::array<Pointer, kTouches> touches_;
  // The touchscreen and its write count when every finger was last seen off it: until it is
  // written again no finger can be on it, and its touches need no look.
  struct NoTouches {
    int deviceId = -1;
    std::uint64_t writes = 0;
  };
  NoTouches noTouches_;
  // The mouse's controls as read at its write count.
  struct MouseRead {
    int deviceId = -1;
    std::uint64_t writes = 0;
    Vector2 position;
    bool pressed = false;
    Vector2 scroll;
  };
  MouseRead mouseRead_;
};

}  // namespace engine::ui
