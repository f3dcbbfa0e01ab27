#pragma once
// PointerClick: one click of the virtual mouse as a player makes it, over two frames that the
// caller steps: pressed on the widget's centre before one frame, released before the next.
#include <string>

#include "engine/core/result.h"
#include "engine/math/vector2.h"
#include "engine/ui/ui_driver.h"

namespace wheelchair {

class PointerClick {
 public:
  // Presses on the widget for the coming frame; fails, pressing nothing, when the widget is not
  // there to be clicked (missing, hidden, covered).
  engine::Status Press(const engine::ui::UiDriver& ui, const std::string& path);
  // Before each frame: releases a press made before the last one. True when it did.
  bool Release(const engine::ui::UiDriver& ui);
  bool pressed() const { return pressed_; }

 private:
  bool pressed_ = false;
  engine::Vector2 point_;
};

}  // namespace wheelchair
