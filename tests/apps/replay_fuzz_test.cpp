// Seeded fuzzing of the replay reader: a replay mutated a few thousand ways. Each reads as
// events or fails naming the file and the line; nothing throws.
#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <sstream>
#include <string>

#include "runner/input_replay.h"
#include "text_mutator.h"

namespace {

TEST(ReplayFuzz, MutatedReplaysReadOrFailNamingTheLine) {
  const std::string original =
      "{\"t\":0,\"press\":\"<Keyboard>/w\"}\n"
      "{\"t\":1.5,\"set\":\"<Gamepad>/leftStick/x\",\"value\":-0.5}\n"
      "\n"
      "{\"t\":2.25,\"release\":\"<Keyboard>/w\"}\n"
      "{\"t\":3,\"press\":\"<Gamepad>/rightTrigger\"}\n"
      "{\"t\":4,\"set\":\"<Mouse>/delta/x\",\"value\":12}\n";
  {
    // The untouched text must read without error first, or refusals in the loop could come from
    // the sample itself. It has six lines, one of them blank, and gives five events.
    std::istringstream in(original);
    const wheelchair::ReplayFile replay = wheelchair::ReadReplay(in, "run.jsonl");
    ASSERT_EQ(replay.error, "");
    ASSERT_EQ(replay.events.size(), 5u);
  }
  testing_support::TextMutator mutator(15);
  const auto start = std::chrono::steady_clock::now();
  int refused = 0;
  for (int n = 0; n < 3000; ++n) {
    // Each round starts again from the original, so damage does not pile up from one input to the
    // next.
    const std::string input = mutator.Mutate(original);
    std::istringstream in(input);
    try {
      const wheelchair::ReplayFile replay = wheelchair::ReadReplay(in, "run.jsonl");
      if (replay.error.empty()) continue;
      ++refused;
      // Searching backwards from position 0 can match only at the very start, which makes this a
      // prefix check.
      ASSERT_EQ(replay.error.rfind("run.jsonl line ", 0), 0u) << replay.error;
      EXPECT_TRUE(replay.events.empty());
    } catch (const std::exception& e) {
      FAIL() << "input " << n << " escaped as " << e.what();
    }
  }
  // Over a third of the 3000 inputs must be refused, or the checks on refusals would hardly have
  // run.
  EXPECT_GT(refused, 1000);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

}  // namespace
