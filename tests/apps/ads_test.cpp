// Interstitial ads in the program: with --ads house an ad shows at every third death (the
// placement's cap permitting), the death screen's restart waits until it has closed, and the
// deployment's keys never reach the log; headless runs have none unless asked.
#include <algorithm>

#include "app_test.h"

namespace {

using namespace apps_test;

// Full throttle, then hard right off the start pad of the first level: a fall every few seconds.
const std::vector<std::string> kOffTheCourse = {R"({"t":0.2,"press":"<Keyboard>/w"})",
                                                R"({"t":1.0,"press":"<Keyboard>/d"})"};

int CountOf(const std::string& text, const std::string& line) {
  int n = 0;
  for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
  return n;
}

TEST_F(AppTest, HouseAdsShowAtTheThirdDeathAndTheRestartWaitsForTheAdToClose) {
  const std::string log = (work() / "ads.log").string();
  const ProgramRun run = Play({"--level", "0", "--input", Replay("off.jsonl", kOffTheCourse), "--dt", "0.05",
                               "--max-seconds", "40", "--ads", "house", "--log", log});
  ASSERT_EQ(run.exitCode, 3) << run.err;
  ASSERT_GE(run.Events("player_death").size(), 6u) << run.err;
  // One ad, right after the third death: the sixth finds the placement capped.
  std::vector<std::string> order;
  for (const Json& e : run.events) order.push_back(e["event"]);
  const auto ad = std::find(order.begin(), order.end(), "ad_shown");
  ASSERT_NE(ad, order.end());
  EXPECT_EQ(std::count(order.begin(), ad, "player_death"), 3);
  EXPECT_EQ(std::count(order.begin(), order.end(), "ad_shown"), 1);
  EXPECT_NE(std::find(run.lines.begin(), run.lines.end(), R"({"event":"ad_shown","placement":"Game_Over"})"),
            run.lines.end());

  const std::string text = ReadText(log);
  const size_t shown = text.find("Info: 📺 Interstitial EXIBIDO!\n");
  const size_t closed = text.find("Info: ❎ Interstitial FECHADO!\n");
  ASSERT_NE(shown, std::string::npos);
  ASSERT_NE(closed, std::string::npos);
  const std::string restart = "Info: <color=orange>[TenLevelsGameMode]</color> <color=white>RestartGame()</color>\n";
  EXPECT_EQ(CountOf(text.substr(0, closed), restart), 2);
  EXPECT_EQ(CountOf(text, "Warning: ⏱️ Placement 'Game_Over' está CAPPED! Respeitando regras de frequência.\n"), 1);
  EXPECT_EQ(CountOf(text, "Info: AdUnitId: ****\n"), 2);

  const Json deployment = Json::parse(ReadText(std::filesystem::path(WHEELCHAIR_SOURCE_CONTENT_DIR) / "ads" /
                                               "deployment.asset.json"))["fields"];
  for (const char* key : {"appKey", "interstitialAdUnitId"}) {
    const std::string secret = deployment[key];
    EXPECT_EQ(text.find(secret), std::string::npos) << key;
    EXPECT_EQ(run.err.find(secret), std::string::npos) << key;
  }
}

TEST_F(AppTest, HeadlessRunsHaveNoAdsUnlessAsked) {
  const std::string log = (work() / "off.log").string();
  const ProgramRun run = Play({"--level", "0", "--input", Replay("off.jsonl", kOffTheCourse), "--dt", "0.05",
                               "--max-seconds", "20", "--log", log});
  EXPECT_EQ(run.exitCode, 3) << run.err;
  EXPECT_GE(run.Events("player_death").size(), 3u);
  EXPECT_TRUE(run.Events("ad_shown").empty());
  const std::string text = ReadText(log);
  EXPECT_EQ(CountOf(text, "Error: Falha ao inicializar: ads are off: no ad provider\n"), 1);
  EXPECT_GE(CountOf(text, "Warning: ⚠️ Interstitial Ad não está pronto ainda!\n"), 1);

  const ProgramRun bad = Play({"--ads", "always"});
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.err.find("--ads must be off or house (got 'always')"), std::string::npos) << bad.err;
}

}  // namespace
