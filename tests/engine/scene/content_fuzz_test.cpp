// Seeded fuzzing of the content loader: a scene, a template and a data asset mutated fifteen
// hundred ways and checked as the game reads them. Nothing may crash, hang or throw, and every
// fault names its file.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/scene/content_check.h"
#include "scene_test_types.h"
#include "text_mutator.h"

namespace scene_test {
namespace {

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class ContentFuzzTest : public SceneTest {};

TEST_F(ContentFuzzTest, MutatedContentFailsWithItsFileNamedAndNeverCrashes) {
  testing_support::TempFolder copy;
  std::filesystem::copy(DataFolder("roundtrip"), copy.path(), std::filesystem::copy_options::recursive);
  const char* files[] = {"scenes/arena.scene.json", "templates/crate.template.json", "assets/fast.asset.json"};
  std::string originals[3];
  for (int i = 0; i < 3; ++i) originals[i] = ReadText(copy.path() / files[i]);

  testing_support::TextMutator mutator(15);
  const auto start = std::chrono::steady_clock::now();
  int faults = 0;
  for (int n = 0; n < 1500; ++n) {
    // Mostly the scene, which reaches the template and the asset too.
    const size_t which = mutator.Below(4) == 0 ? 1 + static_cast<size_t>(mutator.Below(2)) : 0;
    const std::string input = mutator.Mutate(originals[which]);
    std::ofstream(copy.path() / files[which], std::ios::binary | std::ios::trunc) << input;
    const engine::ContentCheckReport report = engine::CheckContent(copy.path());
    for (const engine::ContentError& e : report.errors) {
      ASSERT_FALSE(e.file.empty()) << e.ToString();
      ASSERT_TRUE(std::filesystem::exists(copy.path() / e.file)) << e.ToString();
      ++faults;
    }
    std::ofstream(copy.path() / files[which], std::ios::binary | std::ios::trunc) << originals[which];
  }
  EXPECT_GT(faults, 750) << "most mutations break something";
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

}  // namespace
}  // namespace scene_test
