/*
 * Scrolls a content rectangle behind a viewport by drag, wheel or normalized position. Drags and
 * the wheel move the content at once and leave a clamp to be done; a normalized position is kept
 * as a request. ResolvePosition settles both from the canvas rectangles, so it needs those to be
 * up to date from layout. TakePositionChange then tells whether the position differs from the one
 * last reported.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"

namespace engine::ui {

namespace {
float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

RectTransform& ScrollRect::viewRect() const {
  if (RectTransform* v = viewport_.get()) return *v;
  return RequireRectTransform(gameObject());
}

void ScrollRect::set_content(RectTransform* r) {
  content_ = r;
  MarkLayoutDirty();
}

// On each axis 0 means the lower or left edges meet and 1 the upper or right ones. Content of 300
// starting at -50 under a view of 100 starting at 0 gives 50 / 200 = 0.25. The value is not
// clamped, so content pulled past an edge reads below 0 or above 1.
Vector2 ScrollRect::ComputeNormalized() const {
  const RectTransform* content = content_.get();
  if (content == nullptr) return {0.0f, 0.0f};
  const Rect& cr = content->canvasRect();
  const Rect& vr = viewRect().canvasRect();
  Vector2 out;
  for (int axis = 0; axis < 2; ++axis) {
    const float contentSize = Axis(cr.size(), axis);
    const float viewSize = Axis(vr.size(), axis);
    const float viewMin = Axis(vr.min(), axis);
    const float contentMin = Axis(cr.min(), axis);
    float value = 0.0f;
    // Nothing is hidden here, so the division below would be by zero or a negative number; the
    // answer is just 0 or 1.
    if (contentSize <= viewSize) {
      value = viewMin > contentMin ? 1.0f : 0.0f;
    } else {
      value = (viewMin - contentMin) / (contentSize - viewSize);
    }
    (axis == 0 ? out.x : out.y) = value;
  }
  return out;
}

// A pending request is returned in place of the measured value, so a position reads back as set
// even before layout has applied it.
Vector2 ScrollRect::normalizedPosition() const {
  const Vector2 now = ComputeNormalized();
  return {hasPending_[0] ? pending_[0] : now.x, hasPending_[1] ? pending_[1] : now.y};
}

void ScrollRect::set_normalizedPosition(Vector2 p) {
  set_horizontalNormalizedPosition(p.x);
  set_verticalNormalizedPosition(p.y);
}

void ScrollRect::set_horizontalNormalizedPosition(float x) {
  // An infinity or NaN would spread into the content's anchored position, so it is dropped and an
  // earlier request stays.
  if (!std::isfinite(x)) return;
  hasPending_[0] = true;
  pending_[0] = x;
  MarkLayoutDirty();
}

void ScrollRect::set_verticalNormalizedPosition(float y) {
  if (!std::isfinite(y)) return;
  hasPending_[1] = true;
  pending_[1] = y;
  MarkLayoutDirty();
}

// Returns true when it moved the content, whose canvas rectangle then still shows the old place.
// Without content nothing is consumed: the requests and the clamp wait until there is some.
bool ScrollRect::ResolvePosition() {
  RectTransform* content = content_.get();
  bool moved = false;
  if (content != nullptr) {
    const Rect& cr = content->canvasRect();
    const Rect& vr = viewRect().canvasRect();
    Vector2 offset;
    for (int axis = 0; axis < 2; ++axis) {
      const bool enabled = axis == 0 ? horizontal_ : vertical_;
      const float contentSize = Axis(cr.size(), axis);
      const float viewSize = Axis(vr.size(), axis);
      const float contentMin = Axis(cr.min(), axis);
      const float viewMin = Axis(vr.min(), axis);
      float move = 0.0f;
      // A request wins over the clamp and applies even on an axis closed to dragging. With content
      // 300, view 100 from 0 and a request of 0.25, the content's start goes to -50.
      if (hasPending_[axis]) {
        const float hidden = contentSize - viewSize;
        move = (viewMin - pending_[axis] * hidden) - contentMin;
        hasPending_[axis] = false;
      } else if (clampPending_ && enabled) {
        // Keep the content over the viewport; content smaller than it sits at its top or left.
        const float contentMax = contentMin + contentSize;
        const float viewMax = viewMin + viewSize;
        if (contentSize <= viewSize) {
          move = axis == 0 ? viewMin - contentMin : viewMax - contentMax;
        } else if (contentMin > viewMin) {
          move = viewMin - contentMin;
        } else if (contentMax < viewMax) {
          move = viewMax - contentMax;
        }
      }
      (axis == 0 ? offset.x : offset.y) = move;
    }
    clampPending_ = false;
    if (offset != Vector2{}) {
      content->set_anchoredPosition(content->anchoredPosition() + offset);
      moved = true;
    }
  }
  return moved;
}

// The first call just records a baseline, so the initial placement does not count as a change.
// Each later change is reported once.
bool ScrollRect::TakePositionChange() {
  const Vector2 now = ComputeNormalized();
  const bool first = !reportedOnce_;
  reportedOnce_ = true;
  if (!first && now == lastNormalized_) return false;
  lastNormalized_ = now;
  return !first;
}

void ScrollRect::MoveContent(Vector2 delta) {
  RectTransform* content = content_.get();
  if (content == nullptr) return;
  if (!horizontal_) delta.x = 0.0f;
  if (!vertical_) delta.y = 0.0f;
  if (delta == Vector2{}) return;
  content->set_anchoredPosition(content->anchoredPosition() + delta);
  // The move itself may overshoot the edges; the next ResolvePosition pulls the content back.
  clampPending_ = true;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {}

void ScrollRect::OnBeginDrag(PointerEventData&) {}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!isActiveAndEnabled()) return;
  const float scale = viewRect().canvasScale();
  // Pointer deltas are in screen units and the anchored position in canvas units, hence the
  // division.
  MoveContent(data.delta / (scale > 0.0f ? scale : 1.0f));
}

void ScrollRect::OnEndDrag(PointerEventData&) {}

void ScrollRect::OnScroll(PointerEventData& data) {
  if (!isActiveAndEnabled()) return;
  Vector2 d = data.delta;
  d.y = -d.y;  // turning the wheel up shows what is above: the content moves down
  // With one axis open, the stronger of the two wheel directions drives it. On a vertical list (3,
  // 1) becomes (3, -1) after the flip and then (0, 3).
  if (vertical_ && !horizontal_) {
    if (std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
    d.x = 0.0f;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
    d.y = 0.0f;
  }
  MoveContent(d * scrollSensitivity_);
}

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& t) {
  t.Base<UiBehaviour>();
  t.Field("content", &ScrollRect::content_);
  t.Field("viewport", &ScrollRect::viewport_);
  t.Field("horizontal", &ScrollRect::horizontal_);
  t.Field("vertical", &ScrollRect::vertical_);
  t.Field("scrollSensitivity", &ScrollRect::scrollSensitivity_);
  t.Field("onValueChanged", &ScrollRect::onValueChanged);
}

}  // namespace engine::ui
