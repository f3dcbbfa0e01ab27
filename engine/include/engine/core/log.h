#pragma once
// The developer log. Texts are kept verbatim, rich-text colour tags included; sinks decide
// what to do with the tags (the console may turn them into terminal colours, files keep them).
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string text;
  std::string contextName;  // name of the context object, empty when none was given
};

class LogSink {
 public:
  // A sink is given only entries of `lowest` level and above; when no sink wants an entry, the
  // entry is never built (a line logged every frame costs nothing while nobody keeps it).
  explicit LogSink(LogLevel lowest = LogLevel::Info) : lowest_(lowest) {}
  virtual ~LogSink() = default;
  virtual void Write(const LogEntry& entry) = 0;
  bool Wants(LogLevel level) const { return level >= lowest_; }

 private:
  LogLevel lowest_;
};

void Log(std::string_view text, const Object* context = nullptr);
void LogWarning(std::string_view text, const Object* context = nullptr);
void LogError(std::string_view text, const Object* context = nullptr);
void LogAt(LogLevel level, std::string_view text, const Object* context = nullptr);

// Sinks receive every entry in the order they were added. The logger shares ownership.
void AddLogSink(std::shared_ptr<LogSink> sink);
void RemoveLogSink(const std::shared_ptr<LogSink>& sink);
void RemoveAllLogSinks();

// Strips "<color=...>", "</color>", "<b>", "</b>", "<i>", "</i>", "<size=..>" and "</size>".
std::string StripRichText(std::string_view text);

// Writes to stdout or stderr; with `colours` the colour tags become ANSI colours, else they are stripped.
class ConsoleLogSink final : public LogSink {
 public:
  explicit ConsoleLogSink(bool toStderr = true, bool colours = false) : toStderr_(toStderr), colours_(colours) {}
  void Write(const LogEntry& entry) override;

 private:
  bool toStderr_;
  bool colours_;
};

// Appends "<Level>: <text>" lines to a file, texts verbatim with their tags.
class FileLogSink final : public LogSink {
 public:
  explicit FileLogSink(const std::string& path);
  ~FileLogSink() override;
  FileLogSink(const FileLogSink&) = delete;
  FileLogSink& operator=(const FileLogSink&) = delete;
  bool ok() const { return file_ != nullptr; }
  void Write(const LogEntry& entry) override;

 private:
  std::FILE* file_ = nullptr;
};

// Keeps every entry for tests.
class CaptureLogSink final : public LogSink {
 public:
  void Write(const LogEntry& entry) override { entries.push_back(entry); }
  // True when an entry of this level has exactly this text.
  bool Has(LogLevel level, std::string_view text) const;
  bool HasText(std::string_view text) const;
  int Count(std::string_view text) const;
  // Texts only, in order, for comparing sequences.
  std::vector<std::string> Texts() const;
  void Clear() { entries.clear(); }

  std::vector<LogEntry> entries;
};

}  // namespace engine
