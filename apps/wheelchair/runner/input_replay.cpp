/*
 * Turns a replay file into checked, time-sorted events and plays them into the game's input.
 * ReadReplayFile loads the bytes, ReadReplay takes them line by line, and ParseLine checks the
 * form of each before trying its control on a separate input system, so a wrong path is reported
 * at load rather than mid-run. InputReplay then walks the events with a cursor, next_, and records
 * the paths it wrote so that Restart can put them back to 0.
 */
#include "runner/input_replay.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/file_read.h"
#include "engine/core/json_nesting.h"
#include "engine/input/control_layout.h"
#include "engine/input/input_system.h"

namespace wheelchair {

namespace {

using Json = nlohmann::json;
using engine::input::ControlDef;
using engine::input::ControlType;

// A replay is a few thousand short lines at most.
constexpr std::size_t kMaxReplayBytes = 64u * 1024u * 1024u;
constexpr std::size_t kMaxLineBytes = 4096;
// A line is one flat object.
constexpr int kMaxLineDepth = 4;
// Mouse and touch positions and movements, in pixels.
constexpr float kMaxPixels = 1.0e6f;

struct ValueRange {
  float min;
  float max;
};

// What "set" may write to an axis: a stick's or d-pad's axis from -1 to 1; a pointer position
// from 0, a movement or scroll either way, in pixels or detents.
ValueRange RangeOf(engine::input::DeviceKind kind, const engine::input::DeviceLayout& layout, const ControlDef& axis) {
  // The first test wins: a gamepad axis gets -1 to 1 however it is read. Of the rest, a slot that
  // does not accumulate is a position and starts from 0, so -5 is refused there but accepted for a
  // movement.
  if (kind == engine::input::DeviceKind::Gamepad || axis.read == ControlDef::Read::Difference) return {-1.0f, 1.0f};
  if (axis.read == ControlDef::Read::Slot && !layout.SlotAccumulates(axis.a)) return {0.0f, kMaxPixels};
  return {-kMaxPixels, kMaxPixels};
}

// Why the event cannot drive the control its path names, or empty. Only the form is checked
// here; whether the control exists is the input system's verdict.
std::string CheckControl(const ReplayEvent& event) {
  std::string_view kindName;
  std::string_view controlPath;
  if (!engine::input::SplitControlPath(event.path, kindName, controlPath)) return {};
  const auto kind = engine::input::DeviceKindFromName(kindName);
  if (!kind) return {};
  const engine::input::DeviceLayout& layout = engine::input::DeviceLayout::For(*kind);
  const int index = layout.FindControl(controlPath);
  if (index < 0) return {};
  const ControlDef& control = layout.control(index);
  if (event.kind != ReplayEvent::Kind::Set) {
    if (control.type == ControlType::Button) return {};
    return "\"" + event.path + "\" is not a button or key: press and release take buttons and keys (use \"set\" for an axis)";
  }
  if (control.type != ControlType::Axis) {
    return "\"" + event.path + "\" is not an axis: \"set\" takes an axis such as \"<Gamepad>/leftStick/x\"";
  }
  const ValueRange range = RangeOf(*kind, layout, control);
  if (event.value < range.min || event.value > range.max) {
    std::ostringstream text;
    text << "\"value\" " << event.value << " is outside " << range.min << " to " << range.max << " for \"" << event.path
         << "\"";
    return text.str();
  }
  return {};
}

std::string Trim(const std::string& text) {
  // The carriage return is trimmed too, so files with Windows line ends read the same; a line of
  // blanks alone gives an empty text, which ReadReplay skips.
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The line's event, or the reason it is not one.
std::string ParseLine(const std::string& text, ReplayEvent& event, engine::input::InputSystem& probe) {
  if (text.size() > kMaxLineBytes) return "longer than " + std::to_string(kMaxLineBytes) + " characters";
  if (auto deep = engine::CheckJsonNesting(text, kMaxLineDepth)) return "not a flat JSON object: " + *deep;
  // A number beyond the double range is an error of the text, as any other.
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return "not a JSON object";
  if (!json.is_object()) return "not a JSON object";
  // A misspelt key would otherwise be dropped in silence, for example "valeu" beside a press.
  for (const auto& [key, value] : json.items()) {
    if (key != "t" && key != "press" && key != "release" && key != "set" && key != "value" && key != "click") {
      return "unknown key \"" + key + "\" (expected t, press, release, set, value, click)";
    }
  }
  const auto t = json.find("t");
  if (t == json.end() || !t->is_number()) return "\"t\" must be a number of seconds";
  event.time = t->get<double>();
  if (!std::isfinite(event.time) || event.time < 0.0) return "\"t\" must be a number of seconds from 0";

  int actions = 0;
  for (const char* key : {"press", "release", "set", "click"}) {
    const auto found = json.find(key);
    if (found == json.end()) continue;
    // The loop goes on after a match, so that a line with both "press" and "release" counts 2 and
    // is refused below; a line with only "t" counts 0.
    ++actions;
    const bool click = std::string(key) == "click";
    if (!found->is_string() || found->get<std::string>().empty()) {
      return std::string("\"") + key + "\" must be " +
             (click ? "a widget's object path such as \"Level/Pause/ResumeButton\""
                    : "a control path such as \"<Keyboard>/w\"");
    }
    event.path = found->get<std::string>();
    event.kind = std::string(key) == "press"     ? ReplayEvent::Kind::Press
                 : std::string(key) == "release" ? ReplayEvent::Kind::Release
                 : click                         ? ReplayEvent::Kind::Click
                                                 : ReplayEvent::Kind::Set;
  }
  if (actions != 1) return "needs exactly one of \"press\", \"release\", \"set\" or \"click\"";
  const auto value = json.find("value");
  if (event.kind == ReplayEvent::Kind::Set) {
    if (value == json.end() || !value->is_number()) return "\"set\" needs a number \"value\"";
    const double v = value->get<double>();
    // The value is stored as a float, so it is tested in that form too: 1e39 is finite as a double
    // but beyond the float range.
    if (!std::isfinite(v) || !std::isfinite(static_cast<float>(v))) return "\"value\" must be a finite number";
    event.value = static_cast<float>(v);
  } else if (value != json.end()) {
    return "\"value\" goes only with \"set\"";
  }
  // The widgets are the content's: a click's path is looked up when it is played.
  if (event.kind == ReplayEvent::Kind::Click) return {};

  // The path must name a control of a device the game has, of the kind the event drives.
  if (std::string wrong = CheckControl(event); !wrong.empty()) return wrong;
  // The event is tried on the probe, whose own complaint, if it makes one, becomes the error. A
  // release is tried as a press, since all that is asked is whether the control is known.
  std::string complaint;
  probe.set_errorHandler([&complaint](std::string_view message) { complaint = std::string(message); });
  const bool known = event.kind == ReplayEvent::Kind::Set ? probe.SetValue(event.path, event.value)
                                                          : probe.Press(event.path);
  if (!known) return complaint.empty() ? "no control \"" + event.path + "\"" : complaint;
  return {};
}

}  // namespace

// All or nothing: the first bad line empties the events and sets the error, so the caller does not
// get half a replay.
ReplayFile ReadReplay(std::istream& in, const std::string& name) {
  ReplayFile out;
  engine::input::InputSystem probe;
  probe.AddVirtualDevices();
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    // Counted before blank lines are skipped, so the number in a message is the one an editor
    // shows.
    ++line;
    const std::string trimmed = Trim(text);
    if (trimmed.empty()) continue;
    ReplayEvent event;
    event.line = line;
    if (std::string error = ParseLine(trimmed, event, probe); !error.empty()) {
      out.error = name + " line " + std::to_string(line) + ": " + error;
      out.events.clear();
      return out;
    }
    out.events.push_back(std::move(event));
  }
  // Apply needs time order. The sort is stable so that a press and then a release, both at 0.5,
  // keep their file order; swapped, the key would stay down.
  std::stable_sort(out.events.begin(), out.events.end(),
                   [](const ReplayEvent& a, const ReplayEvent& b) { return a.time < b.time; });
  return out;
}

ReplayFile ReadReplayFile(const std::string& path) {
  engine::FileRead file = engine::ReadRegularFile(path, kMaxReplayBytes);
  if (!file.ok()) {
    ReplayFile out;
    out.error = "cannot read the input file '" + path + "': it " + file.problem;
    return out;
  }
  std::istringstream in(std::move(file.bytes));
  return ReadReplay(in, path);
}

void InputReplay::Restart(engine::input::InputSystem& input) {
  // Writing 0 serves buttons and axes alike. Clicks are not in the list, so they are not undone.
  for (const std::string& path : touched_) input.SetValue(path, 0.0f);
  touched_.clear();
  next_ = 0;
}

void InputReplay::Apply(double elapsed, engine::input::InputSystem& input,
                        const std::function<void(const std::string&)>& click) {
  // Relies on the events being sorted, as it stops at the first one not yet due. With times 0.5,
  // 1.0 and 2.0 and elapsed 1.2 it plays two and leaves next_ at 2, so a later call starts with
  // the third; after a long frame it catches up on all that came due.
  while (next_ < events_.size() && events_[next_].time <= elapsed) {
    const ReplayEvent& e = events_[next_++];
    switch (e.kind) {
      case ReplayEvent::Kind::Press: input.Press(e.path); break;
      case ReplayEvent::Kind::Release: input.Release(e.path); break;
      case ReplayEvent::Kind::Set: input.SetValue(e.path, e.value); break;
      case ReplayEvent::Kind::Click:
        // The continue goes to the while loop, past the note of touched paths: a click's path is a
        // widget, not a control to write 0 to. Without a handler the click is passed over and
        // still counts as played.
        if (click) click(e.path);
        continue;
    }
    if (std::find(touched_.begin(), touched_.end(), e.path) == touched_.end()) touched_.push_back(e.path);
  }
}

}  // namespace wheelchair
