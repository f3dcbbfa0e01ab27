/*
 * Sends log messages to a process-wide list of sinks. LogAt builds one entry and offers it to each
 * sink that wants the level; the shorter log functions only fix the level. The console sink turns
 * rich-text tags into terminal colours or strips them, the file sink writes the text as it came,
 * and the capture sink's queries search its stored entries.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/object.h"

namespace engine {
namespace {

// A function-local static is built on first use, so logging works even from the constructors of
// other static objects.
std::vector<std::shared_ptr<LogSink>>& Sinks() {
  static std::vector<std::shared_ptr<LogSink>> sinks;
  return sinks;
}

const char* AnsiFor(std::string_view colour) {
  if (colour == "red") return "\x1b[31m";
  if (colour == "green") return "\x1b[32m";
  if (colour == "yellow") return "\x1b[33m";
  if (colour == "orange") return "\x1b[38;5;208m";
  if (colour == "blue") return "\x1b[34m";
  if (colour == "cyan") return "\x1b[36m";
  if (colour == "magenta") return "\x1b[35m";
  if (colour == "white") return "\x1b[37m";
  // An unlisted colour falls back to the terminal's default foreground.
  return "\x1b[39m";
}

// Replaces rich-text tags; `colour` gets the colour name of each opening colour tag.
template <class OnTag>
std::string RewriteTags(std::string_view text, OnTag onTag) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      const size_t end = text.find('>', i);
      if (end != std::string_view::npos) {
        const std::string_view tag = text.substr(i + 1, end - i - 1);
        const bool known = tag.starts_with("color=") || tag == "/color" || tag == "b" || tag == "/b" ||
                           tag == "i" || tag == "/i" || tag.starts_with("size=") || tag == "/size";
        if (known) {
          out += onTag(tag);
          i = end + 1;
          continue;
        }
      }
    }
    out += text[i++];
  }
  return out;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "Info";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
  }
  return "Info";
}

void LogAt(LogLevel level, std::string_view text, const Object* context) {
  const auto& installed = Sinks();
  // Leaves before any string is built when no sink wants this level.
  if (std::none_of(installed.begin(), installed.end(), [level](const auto& s) { return s->Wants(level); })) return;
  LogEntry entry{level, std::string(text), context != nullptr ? context->name() : std::string()};
  // The sinks of the moment, copied: a sink may add or remove sinks while writing. The copy's
  // storage is kept, so a game that logs every frame allocates nothing for it; a sink that logs
  // while writing gets a copy of its own.
  static std::vector<std::shared_ptr<LogSink>> kept;
  static bool writing = false;
  std::vector<std::shared_ptr<LogSink>> nested;
  // Only the outermost call may use the kept list; a nested call that reused it would change the
  // vector being looped over.
  const bool outermost = !writing;
  std::vector<std::shared_ptr<LogSink>>& sinks = outermost ? kept : nested;
  sinks = Sinks();
  writing = true;
  for (const auto& sink : sinks) {
    // Asked again for each sink, as the check above only showed that at least one wants the level.
    if (sink->Wants(level)) sink->Write(entry);
  }
  if (outermost) {
    writing = false;
    sinks.clear();  // lets go of the sinks, keeps the storage
  }
}

void Log(std::string_view text, const Object* context) { LogAt(LogLevel::Info, text, context); }
void LogWarning(std::string_view text, const Object* context) { LogAt(LogLevel::Warning, text, context); }
void LogError(std::string_view text, const Object* context) { LogAt(LogLevel::Error, text, context); }

void AddLogSink(std::shared_ptr<LogSink> sink) {
  // Null sinks are dropped, but one added twice is written to twice until RemoveLogSink takes out
  // both entries.
  if (sink) Sinks().push_back(std::move(sink));
}

void RemoveLogSink(const std::shared_ptr<LogSink>& sink) {
  auto& sinks = Sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void RemoveAllLogSinks() { Sinks().clear(); }

std::string StripRichText(std::string_view text) {
  return RewriteTags(text, [](std::string_view) { return std::string(); });
}

void ConsoleLogSink::Write(const LogEntry& entry) {
  std::string body;
  if (colours_) {
    body = RewriteTags(entry.text, [](std::string_view tag) {
      // substr(6) skips "color=", so "color=red" looks up "red".
      if (tag.starts_with("color=")) return std::string(AnsiFor(tag.substr(6)));
      // A closing tag returns to the default foreground, not to the colour of an enclosing tag.
      if (tag == "/color") return std::string("\x1b[39m");
      return std::string();
    });
  } else {
    body = StripRichText(entry.text);
  }
  std::FILE* out = toStderr_ ? stderr : stdout;
  // Info lines go out bare; warnings and errors carry their level as a prefix.
  if (entry.level == LogLevel::Info) {
    std::fprintf(out, "%s\n", body.c_str());
  } else {
    std::fprintf(out, "%s: %s\n", LogLevelName(entry.level), body.c_str());
  }
}

// Mode "w" empties an existing file. If opening fails, file_ is null and Write does nothing.
FileLogSink::FileLogSink(const std::string& path) : file_(std::fopen(path.c_str(), "w")) {}

FileLogSink::~FileLogSink() {
  if (file_ != nullptr) std::fclose(file_);
}

void FileLogSink::Write(const LogEntry& entry) {
  if (file_ == nullptr) return;
  std::fprintf(file_, "%s: %s\n", LogLevelName(entry.level), entry.text.c_str());
  // Flushed after each entry, so lines already written are not left in the stdio buffer if the
  // process dies.
  std::fflush(file_);
}

// Matches the whole text exactly, rich-text tags included.
bool CaptureLogSink::Has(LogLevel level, std::string_view text) const {
  return std::any_of(entries.begin(), entries.end(),
                     [&](const LogEntry& e) { return e.level == level && e.text == text; });
}

bool CaptureLogSink::HasText(std::string_view text) const { return Count(text) > 0; }

int CaptureLogSink::Count(std::string_view text) const {
  return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const LogEntry& e) { return e.text == text; }));
}

std::vector<std::string> CaptureLogSink::Texts() const {
  std::vector<std::string> out;
  out.reserve(entries.size());
  for (const auto& e : entries) out.push_back(e.text);
  return out;
}

}  // namespace engine
