#pragma once
// A fresh work folder per test: the program's output files, its data folder, and the strip
// content when a test asks for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime_fixture.h"
#include "wheelchair_run.h"

namespace apps_test {

class AppTest : public ::testing::Test {
 protected:
  const std::filesystem::path& work() const { return work_.path(); }
  std::filesystem::path data() const { return work() / "data"; }
  std::filesystem::path scores() const { return data() / "TenLevelsScores.kvq"; }

  // The strip content (written once per test).
  std::string Strip() {
    const std::filesystem::path folder = work() / "strip-content";
    if (!std::filesystem::exists(folder)) WriteStripContent(folder);
    return folder.string();
  }
  // A replay file in the work folder.
  std::string Replay(const std::string& name, const std::vector<std::string>& lines) {
    const std::filesystem::path file = work() / name;
    WriteLines(file, lines);
    return file.string();
  }
  ProgramRun Play(std::vector<std::string> args) {
    args.insert(args.begin(), {"--data-dir", data().string()});
    return RunWheelchair(args, work());
  }

 private:
  testing_support::TempFolder work_;
};

// Holding W from the start.
inline const std::vector<std::string> kFullThrottle = {R"({"t":0,"press":"<Keyboard>/w"})"};

}  // namespace apps_test
