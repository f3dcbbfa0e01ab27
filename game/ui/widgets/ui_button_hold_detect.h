#pragma once
// UIButtonHoldDetect: a button that must be held for `holdingTime` seconds of game time. The fill
// image shows the progress; OnHoldCompleted is raised once per hold. Let go early and the fill
// drains at `fillResetSpeed` per second; pressing again resumes from what is left. A hold time of
// 0 or less completes at once; without a fill image the held time still drains.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"

namespace NewUIManager {

class UIButtonHoldDetect : public engine::Behaviour,
                           public engine::ui::IPointerDownHandler,
                           public engine::ui::IPointerUpHandler {
 public:
  float holdingTime = 2.0f;     // seconds
  float fillResetSpeed = 1.0f;  // fill units per second
  // After completion the fill stays full until ResetHold.
  bool doNotReturnWhenCompleted = false;
  bool completedHold = false;
  // The button on this object when unset.
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Image> fillBg;
  engine::Event<> OnHoldCompleted;
  bool isHolding = false;
  bool isResetting = false;
  float holdTimer = 0.0f;  // seconds

  // The progress shown (0 to 1), kept when there is no fill image.
  float Fill() const { return fill_; }

  void Awake() override;
  void Update() override;
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  void ResetHold();

  static void Reflect(engine::TypeBuilder<UIButtonHoldDetect>& t);

 private:
  void SetFill(float amount);
  float fill_ = 0.0f;
};

}  // namespace NewUIManager
