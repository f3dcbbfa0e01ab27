/*
 * Holds the placement inputs of a UI rectangle (anchors, pivot, anchored position, size delta) and
 * the conversions between them and edges, sizes or screen points. The composite calls go through
 * the five basic setters, which request a new layout when a value really changes. canvasRect_ and
 * screenRect_ are results of layout, so what is read from them can lag behind the inputs until the
 * next one.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/ui_service.h"

namespace engine::ui {

namespace {
// An equal value returns before `dirty`, so code may assign the same placement each frame without
// causing a layout.
void SetIfChanged(Vector2& field, Vector2 value, void (*dirty)()) {
  if (field == value) return;
  field = value;
  dirty();
}
}  // namespace

void RectTransform::MarkDirty() {
  if (UiService* ui = FindUi()) ui->SetLayoutDirty();
}

void RectTransform::set_anchorMin(Vector2 v) { SetIfChanged(anchorMin_, v, &MarkDirty); }
void RectTransform::set_anchorMax(Vector2 v) { SetIfChanged(anchorMax_, v, &MarkDirty); }
void RectTransform::set_pivot(Vector2 v) { SetIfChanged(pivot_, v, &MarkDirty); }
void RectTransform::set_anchoredPosition(Vector2 v) { SetIfChanged(anchoredPosition_, v, &MarkDirty); }
void RectTransform::set_sizeDelta(Vector2 v) { SetIfChanged(sizeDelta_, v, &MarkDirty); }

Vector2 RectTransform::offsetMin() const {
  return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
  return {anchoredPosition_.x + sizeDelta_.x * (1.0f - pivot_.x), anchoredPosition_.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

// Moves the lower left corner and leaves the upper right one in place. With pivot 0.5, size 100
// and position 0 the edges are -50 and 50; setting -30 gives offset 20, size 80 and position 10,
// so the edges become -30 and 50.
void RectTransform::set_offsetMin(Vector2 v) {
  const Vector2 offset = v - offsetMin();
  set_sizeDelta(sizeDelta_ - offset);
  set_anchoredPosition(anchoredPosition_ + Vector2{offset.x * (1.0f - pivot_.x), offset.y * (1.0f - pivot_.y)});
}

void RectTransform::set_offsetMax(Vector2 v) {
  const Vector2 offset = v - offsetMax();
  set_sizeDelta(sizeDelta_ + offset);
  set_anchoredPosition(anchoredPosition_ + Vector2{offset.x * pivot_.x, offset.y * pivot_.y});
}

// With zero position and size delta both offsets are zero whatever the pivot, so the edges lie on
// the parent's.
void RectTransform::Stretch() {
  set_anchorMin({0.0f, 0.0f});
  set_anchorMax({1.0f, 1.0f});
  set_anchoredPosition({0.0f, 0.0f});
  set_sizeDelta({0.0f, 0.0f});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  Vector2 parentSize;
  if (Transform* p = transform().parent()) {
    if (auto* pr = p->gameObject().GetComponent<RectTransform>()) parentSize = pr->canvasRect_.size();
  }
  Vector2 delta = sizeDelta_;
  // Anchors that are apart already supply `span` of the parent's size, and the delta adds the
  // rest. For a parent of 400, anchors 0 and 1 and a wanted size of 300, the delta is -100.
  const float span = axis == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y;
  (axis == 0 ? delta.x : delta.y) = size - (axis == 0 ? parentSize.x : parentSize.y) * span;
  set_sizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
  const int axis = edge == RectEdge::Top || edge == RectEdge::Bottom ? 1 : 0;
  const bool end = edge == RectEdge::Top || edge == RectEdge::Right;
  const float anchor = end ? 1.0f : 0.0f;
  Vector2 aMin = anchorMin_, aMax = anchorMax_, delta = sizeDelta_, pos = anchoredPosition_;
  float& pv = axis == 0 ? pos.x : pos.y;
  const float pivot = axis == 0 ? pivot_.x : pivot_.y;
  (axis == 0 ? aMin.x : aMin.y) = anchor;
  (axis == 0 ? aMax.x : aMax.y) = anchor;
  (axis == 0 ? delta.x : delta.y) = size;
  // The position is that of the pivot, measured from the anchored edge. On the right edge, inset
  // 10, size 100 and pivot 0.5 give -60, which puts the far side at -10.
  pv = end ? -inset - size * (1.0f - pivot) : inset + size * pivot;
  set_anchorMin(aMin);
  set_anchorMax(aMax);
  set_sizeDelta(delta);
  set_anchoredPosition(pos);
}

Rect RectTransform::rect() const {
  const Vector2 size = canvasRect_.size();
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::position() const {
  return {screenRect_.x + screenRect_.width * pivot_.x, screenRect_.y + screenRect_.height * pivot_.y};
}

void RectTransform::set_position(Vector2 screenPoint) {
  const Vector2 delta = screenPoint - position();
  // Screen distances become canvas units here: at scale 2, a move of 10 is 5 units. A scale that
  // is not positive counts as 1, which also avoids dividing by zero.
  const float scale = canvasScale_ > 0.0f ? canvasScale_ : 1.0f;
  set_anchoredPosition(anchoredPosition_ + delta / scale);
  // Read back at once as well, so consecutive moves add up before the next layout.
  canvasRect_.x += delta.x / scale;
  canvasRect_.y += delta.y / scale;
  screenRect_.x += delta.x;
  screenRect_.y += delta.y;
}

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
  t.Field("anchorMin", &RectTransform::anchorMin_);
  t.Field("anchorMax", &RectTransform::anchorMax_);
  t.Field("pivot", &RectTransform::pivot_);
  t.Field("anchoredPosition", &RectTransform::anchoredPosition_);
  t.Field("sizeDelta", &RectTransform::sizeDelta_);
}

RectTransform& RequireRectTransform(GameObject& object) {
  if (auto* r = object.GetComponent<RectTransform>()) return *r;
  return object.AddComponent<RectTransform>();
}

}  // namespace engine::ui
