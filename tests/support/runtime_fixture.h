#pragma once
// A fresh runtime per test: fixed frame delta, a temporary data folder, a log capture and
// the game's statics reset before and after.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core.h"

namespace testing_support {

// A unique empty folder, removed when the object goes away.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class RuntimeTest : public ::testing::Test {
 protected:
  RuntimeTest();
  ~RuntimeTest() override;

  engine::Runtime& runtime() { return *runtime_; }
  engine::World& world() { return runtime_->world(); }
  engine::CaptureLogSink& log() { return *log_; }
  const std::filesystem::path& dataFolder() const { return data_.path(); }
  // Steps `frames` frames of the fixed delta (1/60 s unless a test changes `driver`).
  void Step(int frames = 1) { driver_.Step(frames); }
  void RunFor(double seconds) { driver_.RunFor(seconds); }
  engine::HeadlessDriver& driver() { return driver_; }

 private:
  TempFolder data_;
  std::shared_ptr<engine::CaptureLogSink> log_;
  std::unique_ptr<engine::Runtime> runtime_;
  engine::HeadlessDriver driver_;
};

}  // namespace testing_support
