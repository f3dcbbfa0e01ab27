#pragma once
// Slider: a value between minValue and maxValue, optionally whole numbers, set by code or by
// pressing and dragging along it. Setting the value (from code or the pointer) clamps it to the
// range and rounds it when whole numbers are on, and raises onValueChanged only when the result
// differs from the current value; SetValueWithoutNotify never raises it. Changing the range or the
// whole-number flag re-applies the current value the same way. The fill rect's anchors and the
// handle's follow the value.
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  Event<float> onValueChanged;

  void Awake() override;

  float value() const { return value_; }
  void set_value(float v);
  void SetValueWithoutNotify(float v);
  float minValue() const { return minValue_; }
  void set_minValue(float v);
  float maxValue() const { return maxValue_; }
  void set_maxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void set_wholeNumbers(bool on);
  // 0..1 along the range.
  float normalizedValue() const;
  void set_normalizedValue(float n);
  SliderDirection direction() const { return direction_; }
  void set_direction(SliderDirection d);
  RectTransform* fillRect() const { return fillRect_.get(); }
  void set_fillRect(RectTransform* r);
  RectTransform* handleRect() const { return handleRect_.get(); }
  void set_handleRect(RectTransform* r);

  // The rect the pointer moves along: the handle's parent, else the fill's parent, else its own.
  RectTransform& trackRect() const;
  // The value a pointer at this screen point sets.
  float ValueAt(Vector2 screenPoint) const;

  void OnPointerDown(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

  static void Reflect(TypeBuilder<Slider>& t);

 private:
  float Clamped(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();

  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
};

}  // namespace engine::ui
