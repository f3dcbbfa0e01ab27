/*
 * Scrolls a row or column of panels so that it comes to rest with one of them centred.
 * ReceiveLayout supplies the panel centres, the view centre and the content position they belong
 * to, and all targets are computed from that set. GoToPanel and the end of a drag choose a panel
 * and let Update glide to it, while JumpToPanel leaves an index for ResolveJump to apply without a
 * glide. While a drag is on, Update stands still.
 */
#include "engine/ui/scroll_snap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"

namespace engine::ui {

namespace {
constexpr float kRestDistance = 0.5f;  // canvas units: close enough to stop gliding
}

RectTransform& ScrollSnap::viewRect() const {
  if (RectTransform* v = viewport_.get()) return *v;
  return RequireRectTransform(gameObject());
}

void ScrollSnap::set_content(RectTransform* r) {
  content_ = r;
  MarkLayoutDirty();
}

void ScrollSnap::set_horizontal(bool on) {
  horizontal_ = on;
  MarkLayoutDirty();
}

float ScrollSnap::AxisPosition() const {
  const RectTransform* c = content_.get();
  if (c == nullptr) return 0.0f;
  return horizontal_ ? c->anchoredPosition().x : c->anchoredPosition().y;
}

void ScrollSnap::SetAxisPosition(float v) {
  RectTransform* c = content_.get();
  if (c == nullptr) return;
  Vector2 p = c->anchoredPosition();
  (horizontal_ ? p.x : p.y) = v;
  c->set_anchoredPosition(p);
}

// Returns -1 without panels; on a tie the lower index wins. If the view centre was 50 at layout
// and the content has since moved by -100, `view` is 150 and a panel centred there is chosen.
int ScrollSnap::centeredPanel() const {
  int best = -1;
  float bestDistance = 0.0f;
  // Against where the content is now: since the last layout it moved by `shift`, so the view's
  // centre sits that much the other way relative to the panels.
  const float view = viewCenter_ - (AxisPosition() - layoutPosition_);
  for (size_t i = 0; i < panelCenters_.size(); ++i) {
    const float d = std::fabs(panelCenters_[i] - view);
    if (best < 0 || d < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = d;
    }
  }
  return best;
}

// The content position that centres the panel. With layout position 0, view centre 50 and panel
// centre 150 it is -100. The index is not checked, so callers must pass a valid one.
float ScrollSnap::TargetPosition(int index) const {
  return layoutPosition_ + (viewCenter_ - panelCenters_[static_cast<size_t>(index)]);
}

void ScrollSnap::Select(int index, bool notify) {
  if (selected_ == index) return;
  // Stored before the event, so a listener that reads the selection sees the new panel.
  selected_ = index;
  if (notify) onPanelSelected.Invoke(index);
}

void ScrollSnap::GoToPanel(int index) {
  if (index < 0 || index >= panelCount()) return;
  Select(index, true);
  // Set even if the panel was selected already: no event is sent then, but the content still
  // glides back to it.
  moving_ = true;
}

// Without panels the minimum is -1, which GoToPanel rejects. With panels but no selection it goes
// to panel 0.
void ScrollSnap::GoToNextPanel() { GoToPanel(std::min(selected_ + 1, panelCount() - 1)); }

void ScrollSnap::GoToPreviousPanel() { GoToPanel(std::max(selected_ - 1, 0)); }

void ScrollSnap::JumpToPanel(int index) {
  if (index < 0 || index >= panelCount()) return;
  Select(index, true);
  // The index waits for ResolveJump, which can then use the centres of the coming layout.
  jumpTo_ = index;
  moving_ = false;
  MarkLayoutDirty();
}

void ScrollSnap::ReceiveLayout(std::vector<float> centers, float viewCenter) {
  panelCenters_ = std::move(centers);
  viewCenter_ = viewCenter;
  // Must be taken together with the centres, since both describe the same moment; later movement
  // is measured from here.
  layoutPosition_ = AxisPosition();
  const int count = panelCount();
  if (count == 0) {
    // Forgetting the selection makes the next panels begin at the starting one again.
    selected_ = -1;
    moving_ = false;
    return;
  }
  if (selected_ < 0) {
    // First panels: rest on the starting one, without an event.
    selected_ = std::clamp(startingPanel_, 0, count - 1);
    jumpTo_ = selected_;
  } else if (selected_ >= count) {
    // Assigned directly and not through Select, so the shrinking of the list sends no event.
    selected_ = count - 1;
    moving_ = true;
  }
}

bool ScrollSnap::ResolveJump() {
  if (jumpTo_ < 0 || jumpTo_ >= panelCount()) {
    jumpTo_ = -1;
    return false;
  }
  const float target = TargetPosition(jumpTo_);
  const float moved = target - layoutPosition_;
  jumpTo_ = -1;
  if (moved == 0.0f) return false;
  SetAxisPosition(target);
  // The panels and the viewport keep their places relative to the content's new position.
  viewCenter_ -= moved;
  layoutPosition_ = target;
  return true;
}

void ScrollSnap::Update() {
  if (dragging_ || !moving_ || selected_ < 0 || selected_ >= panelCount()) return;
  const float target = TargetPosition(selected_);
  const float current = AxisPosition();
  const float dt = Time::unscaledDeltaTime();
  // Exponential easing: the part of the way left after a step is exp(-speed * dt), so two half
  // steps leave as much as one whole step. With speed * dt = 1 about 63% is covered.
  const float t = 1.0f - std::exp(-snapSpeed_ * dt);
  float next = current + (target - current) * t;
  // The easing alone would approach the target without quite arriving, so the last bit is closed
  // in one go.
  if (std::fabs(target - next) < kRestDistance) {
    next = target;
    moving_ = false;
  }
  SetAxisPosition(next);
}

void ScrollSnap::OnInitializePotentialDrag(PointerEventData&) {}

void ScrollSnap::OnBeginDrag(PointerEventData&) {
  if (!isActiveAndEnabled() || panelCount() == 0) return;
  dragging_ = true;
  moving_ = false;
  dragStartPanel_ = selected_ >= 0 ? selected_ : centeredPanel();
  dragDistance_ = 0.0f;
}

void ScrollSnap::OnDrag(PointerEventData& data) {
  if (!dragging_) return;
  const float d = horizontal_ ? data.delta.x : data.delta.y;
  // Kept in the pointer's own units, without the canvas scale, so swipeThreshold_ is compared in
  // those units too.
  dragDistance_ += d;
  const float scale = viewRect().canvasScale();
  SetAxisPosition(AxisPosition() + d / (scale > 0.0f ? scale : 1.0f));
}

void ScrollSnap::OnEndDrag(PointerEventData&) {
  if (!dragging_) return;
  dragging_ = false;
  const int count = panelCount();
  // std::clamp below needs an upper bound that is not under the lower one, which a count of 0
  // would break.
  if (count == 0) return;
  // Content dragged towards the start shows the next panel: left for a row, up for a column.
  const float forward = horizontal_ ? -dragDistance_ : dragDistance_;
  int target = centeredPanel();
  if (forward >= swipeThreshold_) {
    // A swipe advances at least one panel even if the starting one is still nearest: from panel 1
    // it goes to 2. If the drag already brought panel 3 to the centre, the maximum keeps 3.
    target = std::max(target, dragStartPanel_ + 1);
  } else if (forward <= -swipeThreshold_) {
    target = std::min(target, dragStartPanel_ - 1);
  }
  target = std::clamp(target, 0, count - 1);
  Select(target, true);
  moving_ = true;
}

void ScrollSnap::Reflect(TypeBuilder<ScrollSnap>& t) {
  t.Base<UiBehaviour>();
  t.Field("content", &ScrollSnap::content_);
  t.Field("viewport", &ScrollSnap::viewport_);
  t.Field("horizontal", &ScrollSnap::horizontal_);
  t.Field("snapSpeed", &ScrollSnap::snapSpeed_);
  t.Field("swipeThreshold", &ScrollSnap::swipeThreshold_);
  t.Field("startingPanel", &ScrollSnap::startingPanel_);
  t.Field("onPanelSelected", &ScrollSnap::onPanelSelected);
  t.Operation("GoToNextPanel", &ScrollSnap::GoToNextPanel);
  t.Operation("GoToPreviousPanel", &ScrollSnap::GoToPreviousPanel);
  t.Operation("GoToPanel", &ScrollSnap::GoToPanel);
}

}  // namespace engine::ui
