#pragma once
// A replay of the player's controls, read from a file of one JSON object a line:
//   {"t":0.5,"press":"<Keyboard>/w"}
//   {"t":2.0,"release":"<Keyboard>/w"}
//   {"t":1.0,"set":"<Gamepad>/leftStick/x","value":0.5}
//   {"t":3.0,"click":"Level/Pause/ResumeButton"}
// `t` is in seconds since the level's scene finished loading: game time, and real time while
// the game is paused (so a paused game can be resumed); blank lines are skipped. A click names a
// widget by its object path (the end of it is enough). Events play in time order (lines with the
// same time in file order), each once per attempt: the replay starts again at every load of a
// level.
#include <cstddef>
#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace engine::input {
class InputSystem;
}

namespace wheelchair {

struct ReplayEvent {
  enum class Kind { Press, Release, Set, Click };
  double time = 0.0;  // seconds since the scene loaded
  Kind kind = Kind::Press;
  std::string path;   // full control path, "<Keyboard>/w"; for Click a widget's object path
  float value = 0.0f;  // for Set
  int line = 0;        // 1-based line in the file
};

struct ReplayFile {
  std::vector<ReplayEvent> events;  // sorted by time
  std::string error;                // "<name> line N: ..." when the file is wrong
};

// Reads and checks the file's lines, control paths included (against the virtual devices).
ReplayFile ReadReplay(std::istream& in, const std::string& name);
ReplayFile ReadReplayFile(const std::string& path);

class InputReplay {
 public:
  explicit InputReplay(std::vector<ReplayEvent> events) : events_(std::move(events)) {}

  // From the first event again, every control this replay pressed or set let go.
  void Restart(engine::input::InputSystem& input);
  // Queues every event due by `elapsed` seconds since the scene loaded; the next frame samples
  // them. Clicks go to `click`.
  void Apply(double elapsed, engine::input::InputSystem& input, const std::function<void(const std::string&)>& click);
  bool finished() const { return next_ >= events_.size(); }

 private:
  std::vector<ReplayEvent> events_;
  size_t next_ = 0;
  std::vector<std::string> touched_;  // paths this attempt wrote, to let go at a restart
};

}  // namespace wheelchair
