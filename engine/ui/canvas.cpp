/*
 * Keeps a canvas registered with the UI service while it is enabled, and works out how many screen
 * pixels one canvas unit covers. Setters store a value only when it differs and then mark the
 * layout dirty, so repeated assignments cost no pass. The layout pass later asks the scaler on the
 * root canvas for its factor through ScaleFor.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/ui/ui_service.h"

namespace engine::ui {

void Canvas::OnEnable() { CurrentUi().Register(*this); }

void Canvas::OnDisable() {
  // The service may already be gone when a canvas is disabled, so it is looked up with a null
  // check here, unlike in OnEnable.
  if (UiService* ui = FindUi()) ui->Unregister(*this);
}

void Canvas::set_sortingOrder(int order) {
  if (sortingOrder_ == order) return;
  sortingOrder_ = order;
  MarkLayoutDirty();
}

void Canvas::set_overrideSorting(bool on) {
  if (overrideSorting_ == on) return;
  overrideSorting_ = on;
  // Which canvas draws a nested one's graphics is part of the layout's view of the tree.
  if (Runtime* runtime = Runtime::Current()) runtime->world().NoteStructureChange(gameObject());
  MarkLayoutDirty();
}

// The walk starts at the parent, so this canvas's own enabled state plays no part. Disabled or
// inactive canvases above it do not count.
bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
    if (auto* c = t->gameObject().GetComponent<Canvas>(); c != nullptr && c->isActiveAndEnabled()) return false;
  }
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  // Goes on to the top instead of stopping at the first match, so the outermost active canvas
  // wins. With none above, the result is this canvas.
  for (Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
    if (auto* c = t->gameObject().GetComponent<Canvas>(); c != nullptr && c->isActiveAndEnabled()) root = c;
  }
  return root;
}

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
  t.Base<UiBehaviour>();
  t.Field("sortingOrder", &Canvas::sortingOrder_);
  t.Field("overrideSorting", &Canvas::overrideSorting_);
}

void CanvasScaler::set_uiScaleMode(ScaleMode m) {
  if (mode_ == m) return;
  mode_ = m;
  MarkLayoutDirty();
}

void CanvasScaler::set_scaleFactor(float f) {
  if (!(f > 0.0f) || f == scaleFactor_) return;  // a factor of 0 or below would fold the canvas
  scaleFactor_ = f;
  MarkLayoutDirty();
}

void CanvasScaler::set_referenceResolution(Vector2 r) {
  // Written as negated comparisons so that NaN is refused along with zero and negative sizes.
  if (!(r.x > 0.0f) || !(r.y > 0.0f) || r == referenceResolution_) return;
  referenceResolution_ = r;
  MarkLayoutDirty();
}

void CanvasScaler::set_screenMatchMode(ScreenMatchMode m) {
  if (matchMode_ == m) return;
  matchMode_ = m;
  MarkLayoutDirty();
}

void CanvasScaler::set_matchWidthOrHeight(float m) {
  m = m < 0.0f ? 0.0f : (m > 1.0f ? 1.0f : m);
  if (match_ == m) return;
  match_ = m;
  MarkLayoutDirty();
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
  // Checked again although the setter refuses such values, because Reflect binds the field itself
  // and not the setter.
  if (mode_ == ScaleMode::ConstantPixelSize) return scaleFactor_ > 0.0f ? scaleFactor_ : 1.0f;
  if (!(referenceResolution_.x > 0.0f) || !(referenceResolution_.y > 0.0f) || !(screen.x > 0.0f) || !(screen.y > 0.0f)) {
    return 1.0f;
  }
  // Screen pixels per reference unit on each axis. Expand takes the smaller ratio, so the whole
  // reference area fits; Shrink takes the larger.
  const float rx = screen.x / referenceResolution_.x;
  const float ry = screen.y / referenceResolution_.y;
  switch (matchMode_) {
    case ScreenMatchMode::Expand: return std::min(rx, ry);
    case ScreenMatchMode::Shrink: return std::max(rx, ry);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
      // Blend in log space so that matching half-way between a doubled width and a halved height
      // gives 1, not 1.25.
      const float logW = std::log2(rx);
      const float logH = std::log2(ry);
      // With ratios 4 and 1 and a match of 0.5 the logs are 2 and 0, the blend is 1 and the scale
      // is 2. Match 0 follows the width alone, 1 the height alone.
      return std::exp2(logW + (logH - logW) * match_);
    }
  }
}

void CanvasScaler::Reflect(TypeBuilder<CanvasScaler>& t) {
  t.Base<UiBehaviour>();
  t.Field("uiScaleMode", &CanvasScaler::mode_);
  t.Field("scaleFactor", &CanvasScaler::scaleFactor_);
  t.Field("referenceResolution", &CanvasScaler::referenceResolution_);
  t.Field("screenMatchMode", &CanvasScaler::matchMode_);
  t.Field("matchWidthOrHeight", &CanvasScaler::match_);
}

}  // namespace engine::ui
