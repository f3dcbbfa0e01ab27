#include "runner/screen_clicks.h"

#include <utility>

namespace wheelchair {

void ScreenClicks::Click(std::string path, Done done) { queue_.push_back({std::move(path), std::move(done)}); }

void ScreenClicks::BeforeFrame() {
  if (pressed_) {
    driver_.Release();
    Pending released = std::move(*pressed_);
    pressed_.reset();
    if (released.done) released.done(engine::Status::Ok());
    return;
  }
  while (!queue_.empty()) {
    Pending next = std::move(queue_.front());
    queue_.pop_front();
    const engine::Status pressed = driver_.Press(next.path);
    if (pressed) {
      pressed_ = std::move(next);
      return;
    }
    // Covered, the press still went down on whatever is on top: it is let go at once.
    driver_.Release();
    if (next.done) next.done(pressed);
  }
}

void ScreenClicks::Reset() {
  if (pressed_) driver_.Release();
  pressed_.reset();
  queue_.clear();
}

}  // namespace wheelchair
