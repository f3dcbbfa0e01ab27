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

}  // namespace
