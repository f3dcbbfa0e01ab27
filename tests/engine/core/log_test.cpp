#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace {

// A sink that, on its first entry, logs from inside its Write, removes itself and adds a
// capture: the entry being written still reaches every sink there was when it was logged.
class MeddlingSink final : public engine::LogSink {
 public:
  explicit MeddlingSink(std::shared_ptr<engine::CaptureLogSink> late) : late_(std::move(late)) {}
  void Write(const engine::LogEntry& entry) override {
    texts.push_back(entry.text);
    if (texts.size() > 1) return;
    engine::Log("from inside");
    engine::RemoveLogSink(self);
    engine::AddLogSink(late_);
  }
  std::vector<std::string> texts;
  std::shared_ptr<engine::LogSink> self;

 private:
  std::shared_ptr<engine::CaptureLogSink> late_;
};

TEST(Log, SinksChangedWhileWritingTakeEffectFromTheNextEntry) {
  engine::RemoveAllLogSinks();
  auto late = std::make_shared<engine::CaptureLogSink>();
  auto meddling = std::make_shared<MeddlingSink>(late);
  meddling->self = meddling;
  auto after = std::make_shared<engine::CaptureLogSink>();
  engine::AddLogSink(meddling);
  engine::AddLogSink(after);

  engine::Log("first");
  engine::Log("second");

  // The nested entry went to the sinks of its own moment (both still there), ahead of "first"
  // for the sink after the meddling one.
  EXPECT_EQ(meddling->texts, (std::vector<std::string>{"first", "from inside"}));
  EXPECT_EQ(after->Texts(), (std::vector<std::string>{"from inside", "first", "second"}));
  EXPECT_EQ(late->Texts(), (std::vector<std::string>{"second"}));
  meddling->self.reset();
  engine::RemoveAllLogSinks();
}

// Keeps the texts of the entries it is given, from `lowest` up.
class LevelSink final : public engine::LogSink {
 public:
  explicit LevelSink(engine::LogLevel lowest) : LogSink(lowest) {}
  void Write(const engine::LogEntry& entry) override { texts.push_back(entry.text); }
  std::vector<std::string> texts;
};

TEST(Log, EachSinkGetsTheLevelsItAsksFor) {
  engine::RemoveAllLogSinks();
  auto errors = std::make_shared<LevelSink>(engine::LogLevel::Error);
  auto warnings = std::make_shared<LevelSink>(engine::LogLevel::Warning);
  engine::AddLogSink(errors);
  engine::Log("info nobody keeps");
  engine::AddLogSink(warnings);
  engine::Log("info");
  engine::LogWarning("warning");
  engine::LogError("error");

  EXPECT_EQ(errors->texts, (std::vector<std::string>{"error"}));
  EXPECT_EQ(warnings->texts, (std::vector<std::string>{"warning", "error"}));
  engine::RemoveAllLogSinks();
}

}  // namespace
