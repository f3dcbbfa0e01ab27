// The level authors' tools from the command line: an operation run on a scene as authored, the
// changed scene written back as content the loader and the content check accept, and the build's
// scene list. Every shipped scene survives being loaded and written unchanged.
#include <algorithm>
#include <fstream>

#include "app_test.h"
#include "content_check.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_writer.h"
#include "game_types.h"

namespace {

using namespace apps_test;

// A level with an authoring helper, a car with a wheel body, a hidden object and an animated one.
constexpr const char* kWorkshop = R"({"kind": "scene", "objects": [
  {"name": "Tools", "components": [
    {"type": "SearchDynimicObjects", "fields": {"holderDynimics": {"id": "holder"}, "searchType": "ParentsOnly"}}]},
  {"id": "holder", "name": "Dynamics"},
  {"name": "Car", "position": [0, 1, 4], "components": [{"type": "Rigidbody"}],
   "children": [{"name": "Wheel", "components": [{"type": "Rigidbody"}]}]},
  {"name": "Hidden", "active": false},
  {"name": "Walker", "components": [{"type": "Animator"}]}
]})";

class AuthorTest : public AppTest {
 protected:
  // A copy of the game's content with the workshop scene beside its levels.
  std::filesystem::path Content() {
    const std::filesystem::path folder = work() / "content";
    if (!std::filesystem::exists(folder)) {
      std::filesystem::copy(WHEELCHAIR_SOURCE_CONTENT_DIR, folder, std::filesystem::copy_options::recursive);
      std::ofstream(folder / "scenes" / "workshop.scene.json") << kWorkshop;
    }
    return folder;
  }
  ProgramRun Author(std::vector<std::string> args) {
    args.insert(args.begin(), "author");
    args.insert(args.end(), {"--content", Content().string()});
    return RunWheelchair(args, work());
  }
  static bool Printed(const ProgramRun& run, const std::string& line) {
    return std::find(run.lines.begin(), run.lines.end(), line) != run.lines.end();
  }
};

TEST_F(AuthorTest, AnOperationsChangedSceneIsWrittenAsContentTheGameAccepts) {
  const std::string workshop = (Content() / "scenes" / "workshop.scene.json").string();
  const ProgramRun search = Author({"scenes/workshop.scene.json", "--op", "SearchAll"});
  ASSERT_EQ(search.exitCode, 0) << search.err;
  EXPECT_TRUE(Printed(search, "[Search] Found 1 objects with Rigidbody (ParentsOnly)"));
  EXPECT_TRUE(Printed(search, "[Search] Found 1 disabled objects"));
  EXPECT_TRUE(Printed(search, "[Search] Found 1 objects with Animator"));
  EXPECT_EQ(search.lines.back(), "written: " + workshop);  // over its own file: the lists are part of it

  // The lists were saved with the scene: the next run deletes what the search found.
  const std::string cleaned = (Content() / "scenes" / "cleaned.scene.json").string();
  const ProgramRun clean = Author({"scenes/workshop.scene.json", "--op", "DeleteDisabledObjects", "--out", cleaned});
  ASSERT_EQ(clean.exitCode, 0) << clean.err;
  EXPECT_TRUE(Printed(clean, "[Search] Deleted 1 disabled objects"));
  EXPECT_EQ(clean.lines.back(), "written: " + cleaned);
  const std::string text = ReadText(cleaned);
  EXPECT_EQ(text.find("Hidden"), std::string::npos);
  EXPECT_NE(text.find("\"Walker\""), std::string::npos);

  const ProgramRun move = Author({"scenes/cleaned.scene.json", "--op", "MoveDynimicsToHolder"});
  ASSERT_EQ(move.exitCode, 0) << move.err;
  EXPECT_TRUE(Printed(move, "[Search] Moved 1 objects to Dynamics"));

  const ProgramRun check = RunWheelchair({"--check-content", "--content", Content().string()}, work());
  EXPECT_EQ(check.exitCode, 0) << check.err;

  // A check changes nothing and writes nothing; the unset main root is reported.
  const ProgramRun validate = Author({"scenes/cleaned.scene.json", "--op", "ValidateSerializedFields"});
  EXPECT_EQ(validate.exitCode, 0) << validate.err;
  EXPECT_TRUE(Printed(validate, "Error: [ReferenceValidator] Campo mainRoot não está atribuído em SearchDynimicObjects (Tools)"));
  EXPECT_EQ(validate.lines.back(), "unchanged: nothing written");
}

TEST_F(AuthorTest, TheScenesListAndBadCommandLines) {
  const ProgramRun scenes = Author({"--scenes"});
  ASSERT_EQ(scenes.exitCode, 0) << scenes.err;
  ASSERT_EQ(scenes.lines.size(), 11u);
  EXPECT_EQ(scenes.lines[0], "0 - main_menu");
  EXPECT_EQ(scenes.lines[10], "10 - level_10");

  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--op", "SearchAll"}, "author needs a scene"},
      {{"1"}, "author needs --op NAME"},
      {{"1", "--op", "Explode"}, "--op Explode is no authoring operation"},
      {{"99", "--op", "SearchAll"}, "scene 99: the build has 11 scene(s)"},
      {{"nowhere", "--op", "SearchAll"}, "'nowhere' is no build index"},
      {{"1", "--op", "SearchAll"}, "no component of 'scenes/level_01.scene.json' has the operation SearchAll"},
      {{"1", "--op", "SearchAll", "--bogus"}, "unknown option '--bogus' of author"},
  };
  for (const auto& [args, message] : cases) {
    const ProgramRun run = Author(args);
    EXPECT_EQ(run.exitCode, 2) << message;
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
  }
}

// In process: every scene of the build, loaded as authored and written, reads back and checks
// clean, and writes the same text again.
class SceneRoundTripTest : public testing_support::RuntimeTest {};

TEST_F(SceneRoundTripTest, EveryShippedSceneIsWrittenAsItReads) {
  wheelchair::RegisterGameTypes();
  testing_support::TempFolder copy;
  std::filesystem::copy(WHEELCHAIR_SOURCE_CONTENT_DIR, copy.path(), std::filesystem::copy_options::recursive);
  world().SetEditing(true);
  engine::SceneService& scenes = runtime().Service<engine::SceneService>();
  const engine::Status used = scenes.UseContent(copy.path());
  ASSERT_TRUE(used) << used.message();
  std::vector<std::string> written;
  for (int i = 0; i < scenes.sceneCountInBuildSettings(); ++i) {
    ASSERT_TRUE(scenes.LoadScene(i));
    written.push_back(engine::WriteSceneContent(scenes.GetActiveScene()));
    std::ofstream(copy.path() / scenes.GetBuildScene(i)->path, std::ios::binary) << written.back();
  }
  EXPECT_TRUE(log().entries.empty()) << log().entries.front().text;
  const engine::ContentCheckReport report = wheelchair::CheckContentFolder(copy.path());
  EXPECT_TRUE(report.ok()) << report.errors.front().ToString();
  for (int i = 0; i < scenes.sceneCountInBuildSettings(); ++i) {
    ASSERT_TRUE(scenes.LoadScene(i));
    EXPECT_EQ(engine::WriteSceneContent(scenes.GetActiveScene()), written[static_cast<size_t>(i)]) << i;
  }
}

}  // namespace
