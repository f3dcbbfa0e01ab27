#pragma once
// ScrollRect: a viewport over a larger content rect, moved by dragging or the mouse wheel, kept
// inside the viewport's bounds. The normalized position is 0..1 per axis: horizontally 0 shows the
// content's left edge, 1 its right edge; vertically 0 its bottom, 1 its top. A position set in
// code applies at the next layout pass, after the content's new size is known, so a position set
// right after rows are added or removed lands on the new rows.
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_part.h"

namespace engine::ui {

class ScrollRect : public UiBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  std::uint32_t uiRoles() const override { return Role::ScrollRect; }
  Event<Vector2> onValueChanged;

  RectTransform* content() const { return content_.get(); }
  void set_content(RectTransform* r);
  // The viewport; its own rect when none is set.
  RectTransform& viewRect() const;
  bool horizontal() const { return horizontal_; }
  void set_horizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void set_vertical(bool on) { vertical_ = on; }
  float scrollSensitivity() const { return scrollSensitivity_; }

  // As of the last layout (or the position waiting for the next one).
  Vector2 normalizedPosition() const;
  void set_normalizedPosition(Vector2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void set_horizontalNormalizedPosition(float x);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void set_verticalNormalizedPosition(float y);

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;

  static void Reflect(TypeBuilder<ScrollRect>& t);

 private:
  friend class LayoutTree;
  // Called by the layout pass once sizes are known: applies a waiting position and keeps the
  // content inside the viewport. True when the content moved.
  bool ResolvePosition();
  // After the pass: whether the position differs from the one last reported (the first pass only
  // records it).
  bool TakePositionChange();
  void MoveContent(Vector2 canvasDelta);
  Vector2 ComputeNormalized() const;

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  float scrollSensitivity_ = 20.0f;  // canvas units per wheel detent
  bool hasPending_[2] = {false, false};
  float pending_[2] = {0.0f, 0.0f};
  bool clampPending_ = false;
  Vector2 lastNormalized_{0.0f, 1.0f};
  bool reportedOnce_ = false;
};

}  // namespace engine::ui
