/*
 * Keeps a drag delta for other code to read: press and release set it to zero, and a drag on the
 * right half overwrites it.
 */
#include "legacy/pointer/ui_get_mobile_touch_old.h"

#include "engine/core/type_registry.h"
#include "engine/display/display.h"

namespace OldUIManager {

void UIGetMobileTouchOld::OnPointerDown(engine::ui::PointerEventData&) {
  onClick = true;
  getTouchDelta = engine::Vector3::zero();
}

void UIGetMobileTouchOld::OnDrag(engine::ui::PointerEventData& data) {
  // The comparison is strict: on a screen 1920 pixels wide, x = 960 still counts as the left half.
  if (!(data.position.x > static_cast<float>(engine::Screen::width()) / 2.0f)) return;
  currentMagnitude = data.delta.magnitude();
  // With the default threshold of 1, a step of (1, 0) gives zero, while (3, 4), length 5, gives
  // (3, 4, 0).
  getTouchDelta = currentMagnitude > minDeltaThreshold ? engine::Vector3{data.delta.x, data.delta.y, 0.0f}
                                                       : engine::Vector3::zero();
}

void UIGetMobileTouchOld::OnPointerUp(engine::ui::PointerEventData&) {
  onClick = false;
  getTouchDelta = engine::Vector3::zero();
}

void UIGetMobileTouchOld::Reflect(engine::TypeBuilder<UIGetMobileTouchOld>& t) {
  t.Base<engine::Behaviour>();
  t.Field("minDeltaThreshold", &UIGetMobileTouchOld::minDeltaThreshold);
  t.Field("lastPosition", &UIGetMobileTouchOld::lastPosition);
}

}  // namespace OldUIManager
