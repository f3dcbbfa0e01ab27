/*
 * Brackets each test between two resets of static state, building the runtime after the first and
 * destroying it before the second.
 */
#include "runtime_fixture.h"

#include <cstdlib>
#include <string>

namespace testing_support {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "wheelchair-test-XXXXXX").string();
  // mkdtemp writes the real name over the X's, so it needs a writable buffer.
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

namespace {
std::unique_ptr<engine::Runtime> MakeRuntime() {
  engine::ResetStatics();
  return std::make_unique<engine::Runtime>();
}
}  // namespace

RuntimeTest::RuntimeTest()
    : log_(std::make_shared<engine::CaptureLogSink>()), runtime_(MakeRuntime()), driver_(*runtime_, 1.0f / 60.0f) {
  engine::AddLogSink(log_);
}

RuntimeTest::~RuntimeTest() {
  // Destroyed while the sink is still attached, so messages logged during shutdown are captured.
  runtime_.reset();
  engine::RemoveLogSink(log_);
  engine::ResetStatics();
}

}  // namespace testing_support
