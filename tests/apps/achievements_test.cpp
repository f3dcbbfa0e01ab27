// Achievements in the whole program: an autopilot run earns some and says so, the records line
// lists every achievement's state, and the next run finds them kept in the data folder.
#include <algorithm>

#include "app_test.h"

namespace {

using namespace apps_test;

class AchievementsTest : public AppTest {
 protected:
  ProgramRun PlayStrip(const std::string& log) {
    return Play({"--content", Strip(), "--level", "0", "--log", (work() / log).string()});
  }
  static std::vector<std::string> Unlocked(const ProgramRun& run) {
    std::vector<std::string> ids;
    for (const Json& e : run.Events("achievement_unlocked")) ids.push_back(e["id"].get<std::string>());
    return ids;
  }
  // The records line's entry for `id`, or null.
  static Json State(const ProgramRun& run, const std::string& id) {
    const std::vector<Json> records = run.Events("records");
    if (records.size() != 1) return Json();
    for (const Json& a : records[0]["achievements"]) {
      if (a["id"] == id) return a;
    }
    return Json();
  }
};

TEST_F(AchievementsTest, AnAutopilotRunUnlocksThemAndTheNextRunFindsThemKept) {
  const ProgramRun first = PlayStrip("first.log");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  ASSERT_EQ(first.Events("level_completed").size(), 1u) << first.err;
  // The strip is the only level: finishing it on Easy is the first level and every Easy level.
  const std::vector<std::string> unlocked = Unlocked(first);
  for (const char* id : {"primeiros_passos", "campeao_brenzo"}) {
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), id), unlocked.end()) << id;
  }
  EXPECT_EQ(State(first, "primeiros_passos"), Json({{"id", "primeiros_passos"}, {"unlocked", true}}));
  EXPECT_EQ(State(first, "campeao_brenzo"),
            Json({{"id", "campeao_brenzo"}, {"unlocked", true}, {"progress", 1}, {"target", 1}}));
  EXPECT_EQ(State(first, "domador_de_rodas")["unlocked"], false);
  EXPECT_EQ(State(first, "meio_caminho_andado")["progress"], 1);
  // Each line of an unlock comes after the finish that earned it, before the records.
  const auto index = [&](const std::string& name) {
    for (size_t i = 0; i < first.events.size(); ++i) {
      if (first.events[i].value("event", "") == name) return i;
    }
    return first.events.size();
  };
  EXPECT_LT(index("level_completed"), index("achievement_unlocked"));
  EXPECT_LT(index("achievement_unlocked"), index("records"));
  const std::string log = ReadText(work() / "first.log");
  EXPECT_NE(log.find("Info: CONQUISTA 'primeiros_passos' DESBLOQUEADA!"), std::string::npos);
  EXPECT_EQ(log.find("AchievementsManager ausente"), std::string::npos);
  EXPECT_EQ(log.find("AchievementsManager.instance é nulo"), std::string::npos);

  // The next run loads them: nothing unlocks again, and the records line still shows them.
  const ProgramRun second = PlayStrip("second.log");
  ASSERT_EQ(second.exitCode, 0) << second.err;
  const std::vector<std::string> again = Unlocked(second);
  for (const char* id : {"primeiros_passos", "campeao_brenzo"}) {
    EXPECT_EQ(std::find(again.begin(), again.end(), id), again.end()) << id;
    EXPECT_EQ(State(second, id)["unlocked"], true) << id;
  }
  EXPECT_EQ(State(second, "meio_caminho_andado")["progress"], 1) << "the same level again adds nothing";
}

}  // namespace
