/*
 * Feeds queued clicks to a single PointerClick, one half per call of BeforeFrame: with two clicks
 * waiting, calls 1 and 2 press and release the first, 3 and 4 the second.
 */
#include "runner/screen_clicks.h"

#include <utility>

namespace wheelchair {

void ScreenClicks::Click(std::string path, Done done) { queue_.push_back({std::move(path), std::move(done)}); }

void ScreenClicks::BeforeFrame() {
  if (click_.Release(ui_)) {
    if (Done done = std::move(pressedDone_)) done(engine::Status::Ok());
    pressedDone_ = {};
    return;
  }
  // A click that cannot be pressed reports its failure and costs no frame: the loop tries the next
  // one at once.
  while (!queue_.empty()) {
    Pending next = std::move(queue_.front());
    queue_.pop_front();
    const engine::Status pressed = click_.Press(ui_, next.path);
    if (pressed) {
      pressedDone_ = std::move(next.done);
      return;
    }
    if (next.done) next.done(pressed);
  }
}

void ScreenClicks::Reset() {
  click_.Release(ui_);
  pressedDone_ = {};
  queue_.clear();
}

}  // namespace wheelchair
