/*
 * Keeps the point found at the press and releases at that same point, so a widget that moves or
 * hides between the two frames does not shift the release.
 */
#include "runner/pointer_click.h"

namespace wheelchair {

engine::Status PointerClick::Press(const engine::ui::UiDriver& ui, const std::string& path) {
  const engine::Result<engine::Vector2> point = ui.ClickPoint(path);
  if (!point) return engine::Status::Fail(point.message());
  point_ = point.value();
  ui.SetPointer(point_, true);
  pressed_ = true;
  return engine::Status::Ok();
}

bool PointerClick::Release(const engine::ui::UiDriver& ui) {
  if (!pressed_) return false;
  ui.SetPointer(point_, false);
  pressed_ = false;
  return true;
}

}  // namespace wheelchair
