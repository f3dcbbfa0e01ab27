// Seeded fuzzing of the action-asset reader: the game's own asset mutated two thousand ways.
// Each reads as an asset or fails with a message naming the asset; nothing escapes.
#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/input/input_action_asset.h"
#include "text_mutator.h"

namespace {

TEST(InputAssetFuzz, MutatedAssetsReadOrFailNamingTheAsset) {
  std::ifstream in(std::string(WHEELCHAIR_SOURCE_CONTENT_DIR) + "/input/EntradasGlobais.inputactions.json");
  std::ostringstream text;
  text << in.rdbuf();
  const std::string original = text.str();
  ASSERT_GT(original.size(), 1000u);

  testing_support::TextMutator mutator(15);
  const auto start = std::chrono::steady_clock::now();
  for (int n = 0; n < 2000; ++n) {
    const std::string input = mutator.Mutate(original);
    try {
      const auto parsed = engine::input::InputActionAsset::FromJson(input, "EntradasGlobais.inputactions.json");
      if (!parsed) {
        ASSERT_EQ(parsed.message().rfind("EntradasGlobais.inputactions.json: ", 0), 0u) << parsed.message();
      }
    } catch (const std::exception& e) {
      FAIL() << "input " << n << " escaped as " << e.what();
    }
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

}  // namespace
