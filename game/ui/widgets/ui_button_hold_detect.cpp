/*
 * Tracks a press with three flags: the pointer handlers only set them, and Update does the timing,
 * filling and draining. Progress exists twice, as seconds in holdTimer and as a fraction in fill_;
 * while holding the fill follows the timer, while draining the timer follows the fill.
 */
#include "ui/widgets/ui_button_hold_detect.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/math/mathf.h"

namespace NewUIManager {

namespace {
// A drained fill below this snaps to empty.
constexpr float kEmptyFill = 0.001f;
}  // namespace

void UIButtonHoldDetect::Awake() {
  if (!button) button = gameObject().GetComponent<engine::ui::Button>();
  // The hold decides; a click alone does nothing.
  if (engine::ui::Button* b = button.get()) b->onClick.AddListener(*this, [] {});
  SetFill(0.0f);
}

void UIButtonHoldDetect::SetFill(float amount) {
  fill_ = amount;
  if (engine::ui::Image* image = fillBg.get()) image->set_fillAmount(amount);
}

// holdTimer is not cleared, which lets a new press carry on from a partly drained fill.
void UIButtonHoldDetect::OnPointerDown(engine::ui::PointerEventData&) {
  isHolding = true;
  isResetting = false;
}

void UIButtonHoldDetect::OnPointerUp(engine::ui::PointerEventData&) {
  isHolding = false;
  // A completed hold that must stay full skips the drain; otherwise the release clears
  // completedHold and starts it.
  if (completedHold && doNotReturnWhenCompleted) {
    isResetting = false;  // the fill stays full
  } else {
    completedHold = false;
    isResetting = true;
  }
}

void UIButtonHoldDetect::Update() {
  const float dt = engine::Time::deltaTime();
  // Pins the full state each frame, so a new press cannot start another hold before ResetHold.
  if (completedHold && doNotReturnWhenCompleted) {
    holdTimer = holdingTime;
    SetFill(1.0f);
    isHolding = false;
    isResetting = false;
  } else if (isHolding) {
    holdTimer += dt;
    // A hold time of 0 or less would break the division, so it counts as full.
    SetFill(holdingTime > 0.0f ? engine::Mathf::Clamp01(holdTimer / holdingTime) : 1.0f);
    if (holdTimer >= holdingTime) {
      // The flags are settled before the event, so a listener that calls ResetHold has the last
      // word. With isHolding off, keeping the button down does not raise it again.
      isHolding = false;
      isResetting = false;
      completedHold = true;
      OnHoldCompleted.Invoke();
    }
  } else if (isResetting) {
    SetFill(engine::Mathf::MoveTowards(fill_, 0.0f, fillResetSpeed * dt));
    // With holdingTime 2, a fill drained to 0.6 sets the timer to 1.2, and a new press needs 0.8
    // seconds more.
    holdTimer = fill_ * holdingTime;
    if (fill_ <= kEmptyFill) {
      SetFill(0.0f);
      holdTimer = 0.0f;
      isResetting = false;
    }
  }
}

void UIButtonHoldDetect::ResetHold() {
  isHolding = false;
  isResetting = false;
  completedHold = false;
  holdTimer = 0.0f;
  SetFill(0.0f);
}

void UIButtonHoldDetect::Reflect(engine::TypeBuilder<UIButtonHoldDetect>& t) {
  t.Base<engine::Behaviour>();
  t.Field("holdingTime", &UIButtonHoldDetect::holdingTime);
  t.Field("fillResetSpeed", &UIButtonHoldDetect::fillResetSpeed);
  t.Field("doNotReturnWhenCompleted", &UIButtonHoldDetect::doNotReturnWhenCompleted);
  t.Field("button", &UIButtonHoldDetect::button);
  t.Field("fillBg", &UIButtonHoldDetect::fillBg);
  t.Field("OnHoldCompleted", &UIButtonHoldDetect::OnHoldCompleted);
  t.Operation("ResetHold", &UIButtonHoldDetect::ResetHold);
}

}  // namespace NewUIManager
