/*
 * Keeps a number within a range, shows it through the anchors of a fill and a handle rect, and
 * lets the left pointer button change it. Value setters and pointer handlers lead to Set, which
 * clamps, stores, redraws and then tells listeners. Clicks and drags first turn a screen point
 * into a value in ValueAt, measured along trackRect. normalizedValue gives the way back from value
 * to screen, with the direction choosing the axis and the end that counts as zero.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"

namespace engine::ui {

void Slider::Awake() {
  Selectable::Awake();
  value_ = Clamped(value_);  // authored values are taken as they are, quietly brought in range
  UpdateVisuals();
}

float Slider::Clamped(float v) const {
  // The limits may be given in reverse order, and std::clamp is undefined when its low bound
  // exceeds its high one, so they are sorted first.
  const float lo = std::min(minValue_, maxValue_);
  const float hi = std::max(minValue_, maxValue_);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers_) v = std::nearbyint(v);  // halves go to the even neighbour
  return v;
}

void Slider::Set(float v, bool notify) {
  if (!std::isfinite(v)) return;
  const float next = Clamped(v);
  if (next == value_) return;
  // The value and the visuals are in place before listeners run, so a listener that reads the
  // slider sees the new state.
  value_ = next;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::set_value(float v) { Set(v, true); }

void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::set_minValue(float v) {
  if (minValue_ == v || !std::isfinite(v)) return;
  minValue_ = v;
  Set(value_, true);
  // Set returns early when the value still fits, yet its fraction has moved: 5 is at 0.5 in 0..10
  // but at 0.375 in 2..10.
  UpdateVisuals();
}

void Slider::set_maxValue(float v) {
  if (maxValue_ == v || !std::isfinite(v)) return;
  maxValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::set_wholeNumbers(bool on) {
  if (wholeNumbers_ == on) return;
  wholeNumbers_ = on;
  Set(value_, true);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  if (minValue_ == maxValue_) return 0.0f;
  // With reversed limits both differences change sign and the fraction still holds: 2.5 between 10
  // and 0 gives -7.5 / -10 = 0.75.
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::set_normalizedValue(float n) { set_value(minValue_ + (maxValue_ - minValue_) * std::clamp(n, 0.0f, 1.0f)); }

void Slider::set_direction(SliderDirection d) {
  direction_ = d;
  UpdateVisuals();
}

void Slider::set_fillRect(RectTransform* r) {
  fillRect_ = r;
  UpdateVisuals();
}

void Slider::set_handleRect(RectTransform* r) {
  handleRect_ = r;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const bool reverse = direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
  const bool horizontal = direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
  if (RectTransform* fill = fillRect_.get()) {
    Vector2 aMin{0.0f, 0.0f};
    Vector2 aMax{1.0f, 1.0f};
    float& lo = horizontal ? aMin.x : aMin.y;
    float& hi = horizontal ? aMax.x : aMax.y;
    if (reverse) {
      // A reversed fill grows from the far end: at n = 0.25 it spans 0.75..1 instead of 0..0.25.
      lo = 1.0f - n;
    } else {
      hi = n;
    }
    fill->set_anchorMin(aMin);
    fill->set_anchorMax(aMax);
  }
  if (RectTransform* handle = handleRect_.get()) {
    const float at = reverse ? 1.0f - n : n;
    Vector2 aMin{0.0f, 0.0f};
    Vector2 aMax{1.0f, 1.0f};
    (horizontal ? aMin.x : aMin.y) = at;
    (horizontal ? aMax.x : aMax.y) = at;
    handle->set_anchorMin(aMin);
    handle->set_anchorMax(aMax);
  }
}

RectTransform& Slider::trackRect() const {
  const auto parentRect = [](RectTransform* r) -> RectTransform* {
    if (r == nullptr) return nullptr;
    Transform* p = r->transform().parent();
    return p != nullptr ? p->gameObject().GetComponent<RectTransform>() : nullptr;
  };
  // The handle's parent is preferred as the track, then the fill's parent, then the slider's own
  // rect, so there is a rect to measure even with neither part set.
  if (RectTransform* r = parentRect(handleRect_.get())) return *r;
  if (RectTransform* r = parentRect(fillRect_.get())) return *r;
  return RequireRectTransform(gameObject());
}

float Slider::ValueAt(Vector2 p) const {
  const Rect& r = trackRect().screenRect();
  const bool horizontal = direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
  const bool reverse = direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
  const float length = horizontal ? r.width : r.height;
  // A track without length reads as 0. For RightToLeft over 0..10 on a track at x 100, 200 wide, a
  // pointer at x 150 gives 0.25, reversed to 0.75, so 7.5.
  float t = length > 0.0f ? (horizontal ? p.x - r.x : p.y - r.y) / length : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  if (reverse) t = 1.0f - t;
  return Clamped(minValue_ + (maxValue_ - minValue_) * t);
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (data.button != PointerButton::Left || !IsInteractable()) return;
  Set(ValueAt(data.position), true);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsInteractable()) return;
  Set(ValueAt(data.position), true);
}

void Slider::Reflect(TypeBuilder<Slider>& t) {
  t.Base<Selectable>();
  t.Field("fillRect", &Slider::fillRect_);
  t.Field("handleRect", &Slider::handleRect_);
  t.Field("direction", &Slider::direction_);
  t.Field("minValue", &Slider::minValue_);
  t.Field("maxValue", &Slider::maxValue_);
  t.Field("wholeNumbers", &Slider::wholeNumbers_);
  // Bound to the member itself, so a write through this field does not pass Set; Awake brings the
  // value into range.
  t.Field("value", &Slider::value_);
  t.Field("onValueChanged", &Slider::onValueChanged);
}

}  // namespace engine::ui
