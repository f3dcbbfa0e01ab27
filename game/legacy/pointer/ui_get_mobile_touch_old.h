#pragma once
// Turns drags on the right half of a touch screen into a per-event delta: pressed between pointer
// down and up, the last drag step longer than `minDeltaThreshold` pixels as (x, y, 0).
#include "engine/core/component.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/pointer_events.h"

namespace OldUIManager {

class UIGetMobileTouchOld final : public engine::Behaviour,
                                  public engine::ui::IPointerDownHandler,
                                  public engine::ui::IDragHandler,
                                  public engine::ui::IPointerUpHandler {
 public:
  float minDeltaThreshold = 1.0f;  // pixels a drag step must exceed
  float currentMagnitude = 0.0f;   // length of the last drag step on the right half
  bool onClick = false;
  engine::Vector3 getTouchDelta;
  // Not used by code.
  engine::Vector2 lastPosition;

  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;

  static void Reflect(engine::TypeBuilder<UIGetMobileTouchOld>& t);
};

}  // namespace OldUIManager
