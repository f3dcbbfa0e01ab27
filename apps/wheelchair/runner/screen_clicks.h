#pragma once
// Clicks on the game's screens by object path ("Level/Result/NextButton"), given the way a
// player's mouse gives them, inside the runner's own frames (PointerClick: the press before one
// frame, the release before the next, whose frame clicks). Clicks queued together go one after
// the other.
#include <deque>
#include <functional>
#include <string>

#include "engine/core/result.h"
#include "engine/ui/ui_driver.h"
#include "runner/pointer_click.h"

namespace wheelchair {

class ScreenClicks {
 public:
  // Hears whether the widget could be clicked: at its release, or at once when it is missing,
  // hidden or covered (then nothing was pressed).
  using Done = std::function<void(const engine::Status&)>;

  explicit ScreenClicks(engine::Runtime& runtime) : ui_(runtime) {}

  void Click(std::string path, Done done = {});
  // Before each frame: the release of the press before, else the press of the next click.
  void BeforeFrame();
  // No click queued or under way.
  bool idle() const { return !click_.pressed() && queue_.empty(); }
  // Lets go of a press under way and forgets the queued clicks.
  void Reset();

 private:
  struct Pending {
    std::string path;
    Done done;
  };

  engine::ui::UiDriver ui_;
  PointerClick click_;
  std::deque<Pending> queue_;
  Done pressedDone_;
};

}  // namespace wheelchair
