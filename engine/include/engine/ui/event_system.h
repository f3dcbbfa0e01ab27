#pragma once
// EventSystem: routes the mouse and the touchscreen to the UI. A scene that takes pointer input
// holds one (the first enabled one is current). Each frame, right after the input devices are
// sampled, it ray casts the canvases at every pointer and sends the pointer events of
// pointer_events.h. It reads the devices directly, so it works at time scale 0 and whatever
// input action maps are enabled.
#include <vector>

#include "engine/core/type_builder_fwd.h"
#include "engine/math/vector2.h"
#include "engine/ui/pointer_events.h"
#include "engine/core/component.h"

namespace engine::ui {

class EventSystem final : public Behaviour {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The event system in charge, or null.
  static EventSystem* current();

  // Screen pixels a pressed pointer moves before a drag begins.
  float pixelDragThreshold() const { return dragThreshold_; }
  void set_pixelDragThreshold(float px) { dragThreshold_ = px; }
  // Seconds between two clicks that count as a double click (unscaled).
  float doubleClickTime() const { return doubleClickTime_; }

  // Every graphic under the point, top first (lays out first when anything changed).
  std::vector<RaycastHit> RaycastAll(Vector2 screenPoint) const;
  // Whether the mouse (-1) or a touch is over a UI graphic.
  bool IsPointerOverGameObject(int pointerId = -1) const;

  static void Reflect(TypeBuilder<EventSystem>& t);

 private:
  float dragThreshold_ = 10.0f;
  float doubleClickTime_ = 0.3f;
};

}  // namespace engine::ui
