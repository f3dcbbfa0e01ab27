#pragma once
// Clicks on the game's screens by object path ("Level/Result/NextButton"), given the way a
// player's mouse gives them, inside the runner's own frames: the press before one frame, the
// release before the next, whose frame clicks. Clicks queued together go one after the other.
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/result.h"
#include "engine/ui/ui_driver.h"

namespace wheelchair {

class ScreenClicks {
 public:
  // Hears whether the widget could be pressed: at its release, or at once when it is missing,
  // inactive or covered.
  using Done = std::function<void(const engine::Status&)>;

  explicit ScreenClicks(engine::Runtime& runtime) : driver_(runtime) {}

  void Click(std::string path, Done done = {});
  // Before each frame: the release of the press before, else the press of the next click.
  void BeforeFrame();
  // No click queued or under way.
  bool idle() const { return !pressed_ && queue_.empty(); }
  // Lets go of a press under way and forgets the queued clicks.
  void Reset();

 private:
  struct Pending {
    std::string path;
    Done done;
  };

  engine::ui::UiDriver driver_;
  std::deque<Pending> queue_;
  std::optional<Pending> pressed_;
};

}  // namespace wheelchair
