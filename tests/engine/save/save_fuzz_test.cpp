// Seeded fuzzing of the save reader: a scores-like file mutated a few thousand ways, each read
// and loaded as typed records by a fresh package, some written and pruned too. Nothing may crash, hang or
// throw, and every failure names the file.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/type_registry.h"
#include "engine/save/save_package.h"
#include "file_bytes.h"
#include "text_mutator.h"

namespace engine::save {
namespace {

using save_test::operator/;
using save_test::ReadBytes;
using save_test::TempFolder;
using save_test::WriteBytes;

struct FuzzLap {
  float seconds = 0.0f;
  std::int32_t grade = 0;
  static void Reflect(TypeBuilder<FuzzLap>& t) {
    t.Field("seconds", &FuzzLap::seconds);
    t.Field("grade", &FuzzLap::grade);
  }
};

struct FuzzRecord {
  float score = 0.0f;
  FuzzLap best;
  std::vector<FuzzLap> history;
  static void Reflect(TypeBuilder<FuzzRecord>& t) {
    t.Field("score", &FuzzRecord::score);
    t.Field("best", &FuzzRecord::best);
    t.Field("history", &FuzzRecord::history);
  }
};

constexpr const char* kFile = "TenLevelsScores.kvq";

// Every failure of the package names the file it was about.
void ExpectNamed(const std::string& message, const std::string& input) {
  if (message.empty()) return;
  EXPECT_NE(message.find("'TenLevelsScores.kvq'"), std::string::npos) << message << "\ninput: " << input.substr(0, 300);
}

TEST(SaveFuzz, MutatedFilesNeverCrashAndEveryFailureNamesTheFile) {
  TempFolder root;
  const std::filesystem::path folder = root / "data";
  const SaveSettings settings{folder, "SaveFile.kvq", "Preferences.json", {}};
  {
    SavePackage package(settings);
    SaveBatch seed;
    for (int i = 0; i < 4; ++i) {
      FuzzRecord record{90.5f + static_cast<float>(i), {41.25f, 6}, {{40.0f, 5}, {42.5f, 6}}};
      ASSERT_TRUE(seed.Add("TenLevels_Level" + std::to_string(i) + "_DifficultyEasy", record));
      ASSERT_TRUE(seed.Add("count" + std::to_string(i), std::int32_t{i}));
    }
    ASSERT_TRUE(seed.Add("name", std::string("pt-BR ção")));
    ASSERT_TRUE(seed.Add("levels", std::vector<std::int32_t>{1, 2, 3}));
    ASSERT_TRUE(package.Save(seed, kFile));
  }
  const std::string original = ReadBytes(folder / kFile);

  testing_support::TextMutator mutator(15);
  const auto start = std::chrono::steady_clock::now();
  constexpr int kInputs = 3000;
  for (int n = 0; n < kInputs; ++n) {
    const std::string input = mutator.Mutate(original);
    WriteBytes(folder / kFile, input);
    SavePackage package(settings);
    const FileHealth health = package.Inspect(kFile);
    ExpectNamed(health.message, input);
    const Result<std::vector<std::string>> keys = package.ListKeys(kFile);
    ExpectNamed(keys.message(), input);
    if (keys) {
      for (const std::string& key : keys.value()) {
        ExpectNamed(package.Load<FuzzRecord>(key, kFile).message(), input);
        ExpectNamed(package.Load<std::int32_t>(key, kFile).message(), input);
      }
    }
    // Writes flush to the disk: one input in ten is enough to drive them.
    if (n % 10 == 0) {
      ExpectNamed(package.Save("added", 1.5f, kFile).message(), input);
      if (keys && !keys.value().empty()) ExpectNamed(package.DeleteKey(keys.value().front(), kFile).message(), input);
    }
    if (HasFailure()) return;  // one input's report is enough
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

}  // namespace
}  // namespace engine::save
