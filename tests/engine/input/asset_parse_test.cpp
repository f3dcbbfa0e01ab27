// Reading the asset text: lookups by name and id, and bad content named precisely.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/input/input_content_check.h"
#include "input_test_support.h"

using namespace input_test;
using engine::input::InputActionAsset;

namespace {

// Wraps its arguments in a single map called M, which is why the expected messages below speak of
// map 'M'. An empty string for either argument gives an empty JSON array.
std::string OneMap(const std::string& actions, const std::string& bindings) {
  return Asset({Map("M", actions, bindings)});
}

}  // namespace

TEST(InputAssetParse, FindsMapsAndActionsByNameOrIdAndFailsOnMissingOnes) {
  // Both maps hold an action called Go, so a lookup has to settle an ambiguous name, and the
  // second map and its action have empty ids, so they can be reached by name or position but not
  // by id.
  const std::string json = R"({"name":"Set","version":1,"maps":[
      {"name":"First","id":"0b6e1c1e-0000-4000-8000-000000000001","actions":[
        {"name":"Go","type":"Button","id":"0b6e1c1e-0000-4000-8000-000000000002"}],"bindings":[]},
      {"name":"Second","id":"","actions":[{"name":"Go","type":"Button","id":""}],"bindings":[]}],
      "controlSchemes":[]})";
  const auto asset = InputActionAsset::FromJson(json).value();
  EXPECT_EQ(asset->name(), "Set");
  EXPECT_EQ(asset->version(), 1);
  EXPECT_TRUE(asset->controlSchemes().empty());
  ASSERT_EQ(asset->actions().size(), 2u);
  EXPECT_EQ(asset->FindAction("Go"), asset->actions()[0]) << "a bare name takes the first map that has it";
  // The map name before the slash overrides the first-map rule: this is the Go of Second, the
  // other entry of actions().
  EXPECT_EQ(asset->FindAction("Second/Go"), asset->actions()[1]);
  // The id is asked for in braces but stored without them, so the lookup has to accept the braced
  // form.
  EXPECT_EQ(asset->FindAction("{0b6e1c1e-0000-4000-8000-000000000002}"), asset->actions()[0]);
  // Map names match without regard to case: "first" finds "First".
  EXPECT_EQ(asset->FindActionMap("first"), asset->actionMaps()[0]);
  EXPECT_TRUE(asset->Contains(asset->actions()[1]));
  // Find answers a missing name with null, while Require answers it with a failure whose message
  // gives the name and where it was sought. That place is the asset 'Set' when the asset is asked
  // and the map 'First' when the map is asked.
  EXPECT_EQ(asset->FindAction("Stop"), nullptr);
  EXPECT_EQ(asset->RequireAction("Stop").message(), "Cannot find action 'Stop' in 'Set'");
  EXPECT_EQ(asset->RequireActionMap("Third").message(), "Cannot find action map 'Third' in 'Set'");
  EXPECT_EQ(asset->actionMaps()[0]->RequireAction("Stop").message(), "Cannot find action 'Stop' in map 'First'");
  EXPECT_EQ(asset->RequireAction("Second/Go").value(), asset->actions()[1]);
}

TEST(InputAssetParse, BadContentNamesTheMapBindingAndField) {
  struct Case {
    const char* label;
    std::string json;
    const char* message;
  };
  // A button and a two-axis value cover most rows. Rows about a processor or control that does not
  // fit build their own action, since the declared value type decides the outcome: Clamp is
  // refused on Vector2 for its type, but on Axis only its parameter "low" is refused.
  const std::string a = Action("A", "Button");
  const std::string v = Action("V", "Value", "Vector2");
  // Binding numbers in the messages count from 1, and a composite takes a number of its own. In
  // the "unknown part" row the 2DVector composite is binding 1, so the bad part "forward" is
  // reported as binding 2. A part with nothing before it is itself binding 1.
  const std::vector<Case> cases = {
      {"not JSON", "{", "test.json: is not valid JSON"},
      {"no maps", R"({"name":"x"})", "test.json: field \"maps\" must be an array"},
      {"unknown type", OneMap(Action("A", "Toggle"), ""), "test.json: map 'M' action 'A': unknown type \"Toggle\""},
      {"duplicate action", OneMap(Join({a, a}), ""), "test.json: map 'M' action 'A': appears twice"},
      {"unknown processor", OneMap(Action("A", "Value", "Axis", "Invert"), ""),
       "test.json: map 'M' action 'A': processors: unknown processor \"Invert\""},
      {"processor for another value type", OneMap(Action("A", "Value", "Vector2", "Clamp(min=-1,max=1)"), ""),
       "does not fit a value of type \"Vector2\""},
      {"bad processor parameter", OneMap(Action("A", "Value", "Axis", "Clamp(low=1)"), ""),
       "unknown parameter \"low\" of Clamp"},
      {"binding to no action", OneMap(a, Single("B", "<Keyboard>/w")),
       "test.json: map 'M' binding 1 (action 'B'): names no action of the map"},
      {"unknown device", OneMap(a, Single("A", "<Joystick>/trigger")),
       "test.json: map 'M' binding 1 (action 'A'): path \"<Joystick>/trigger\" names an unknown device \"Joystick\""},
      {"unknown control", OneMap(a, Single("A", "<Keyboard>/ww")), "path \"<Keyboard>/ww\" names no control of Keyboard"},
      {"no device part", OneMap(a, Single("A", "w")), "path \"w\" is not \"<Device>/control\""},
      {"unknown composite", OneMap(v, Composite("V", "C", "3DVector")), "path: unknown composite \"3DVector\""},
      {"bad composite mode", OneMap(v, Composite("V", "C", "2DVector(mode=7)")), "2DVector mode must be 0, 1 or 2"},
      {"part without composite", OneMap(v, Part("V", "up", "<Keyboard>/w")), "binding 1 (action 'V'): is a part with no composite before it"},
      {"unknown part", OneMap(v, Join({Composite("V", "C", "2DVector"), Part("V", "forward", "<Keyboard>/w")})),
       "binding 2 (action 'V'): \"forward\" is not a part of \"2DVector\""},
      {"vector control on a float action", OneMap(Action("F", "Value", "Axis"), Single("F", "<Mouse>/delta")),
       "control \"<Mouse>/delta\" does not fit a value of type \"Axis\""},
      {"interactions", OneMap(a, R"({"path":"<Keyboard>/w","action":"A","interactions":"Hold"})"),
       "interactions are not supported"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const auto parsed = InputActionAsset::FromJson(c.json, "test.json");
    // ASSERT leaves the whole test, not just this row, so one bad asset that parses keeps the
    // later rows from running.
    ASSERT_FALSE(parsed.ok());
    // The expected text may stand anywhere in the message. Rows that give only the tail therefore
    // do not pin the "test.json: map 'M'" prefix, while the longer ones do.
    EXPECT_NE(parsed.message().find(c.message), std::string::npos) << parsed.message();
  }
}

TEST(InputAssetParse, KeepsBindingsInOrderWithTheirFields) {
  // One composite, one part of it and one plain binding, all naming the action V. The part has to
  // follow its composite, because the reader ties a part to the composite before it.
  const auto asset = InputActionAsset::FromJson(
                         OneMap(Action("V", "Value", "Vector2"),
                                Join({Composite("V", "WASD", "2DVector"), Part("V", "up", "<Keyboard>/w"),
                                      Single("V", "<Mouse>/scroll", ";Keyboard&Mouse")})))
                         .value();
  const auto bindings = asset->bindings();
  // Composites are not folded into their parts: the WASD header, its "up" part and the mouse
  // binding make three entries, in the order written.
  ASSERT_EQ(bindings.size(), 3u);
  EXPECT_TRUE(bindings[0]->isComposite);
  EXPECT_EQ(bindings[0]->name, "WASD");
  EXPECT_TRUE(bindings[1]->isPartOfComposite);
  EXPECT_EQ(bindings[1]->path, "<Keyboard>/w");
  // The leading semicolon stays, so the groups text is kept as written rather than split or
  // trimmed.
  EXPECT_EQ(bindings[2]->groups, ";Keyboard&Mouse");
  // The action's own list also counts the composite header and its part, not just bindings that
  // read a control directly.
  EXPECT_EQ(asset->actions()[0]->bindings().size(), 3u);
}

TEST(InputAssetParse, ContentCheckReadsTheFileAsTheGameDoes) {
  // The process id in the folder name keeps test processes running at the same time from writing
  // over each other's files.
  const auto folder = std::filesystem::temp_directory_path() / ("input-check-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto good = folder / "good.inputactions.json";
  const auto bad = folder / "bad.inputactions.json";
  // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
  // closed before the check opens it.
  std::ofstream(good) << OneMap(Action("A", "Button"), Single("A", "<Keyboard>/w"));
  std::ofstream(bad) << OneMap(Action("A", "Button"), Single("A", "<Keyboard>/ww"));
  EXPECT_TRUE(engine::input::CheckInputActionsFile(good).ok());
  // The whole message is compared, and it starts at the map: unlike FromJson with a name, the
  // check puts no file name in front.
  EXPECT_EQ(engine::input::CheckInputActionsFile(bad).message(),
            "map 'M' binding 1 (action 'A'): path \"<Keyboard>/ww\" names no control of Keyboard");
  EXPECT_EQ(engine::input::CheckInputActionsFile(folder / "missing.inputactions.json").message(),
            "cannot be read: it does not exist");
  // The checks above are EXPECTs, so a failed one still reaches this cleanup.
  std::filesystem::remove_all(folder);
}

// Text that is valid JSON but that the content reader refuses reads as the JSON library reads
// it: a key given twice keeps its last value, a byte order mark is skipped, and an integer
// version beyond the int64 range is cut to an int as the library cuts it.
TEST(InputAssetParse, JsonTheContentReaderRefusesReadsAsTheJsonLibraryReadsIt) {
  // The shared tail of each case, without the closing brace that the cases add. It leaves out ids
  // and controlSchemes, so these must be optional for the cases to parse.
  const std::string body = R"("maps":[{"name":"M","actions":[{"name":"A","type":"Button"}],"bindings":[]}])";
  const struct {
    std::string json;
    const char* name;
    // The version after the cut to an int, which keeps the low 32 bits. 9223372036854775808 is
    // 2^63, whose low 32 bits are all zero, giving 0; -4294967295 is -2^32 + 1, giving 1.
    int version;
  } cases[] = {
      {R"({"name":"first","version":2,"name":"last",)" + body + "}", "last", 2},
      {"\xEF\xBB\xBF{\"name\":\"bom\",\"version\":3," + body + "}", "bom", 3},
      {R"({"name":"big","version":9223372036854775808,)" + body + "}", "big", 0},
      {R"({"name":"wide","version":-4294967295,)" + body + "}", "wide", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    const auto parsed = InputActionAsset::FromJson(c.json, "test.json");
    ASSERT_TRUE(parsed.ok()) << parsed.message();
    EXPECT_EQ(parsed.value()->name(), c.name);
    EXPECT_EQ(parsed.value()->version(), c.version);
    EXPECT_EQ(parsed.value()->actions().size(), 1u);
  }
  // The first "maps" is a valid array and the second a string. Since the last value wins, the
  // asset must fail, and with the same message as an asset without any maps.
  const auto twice = InputActionAsset::FromJson(R"({"maps":[],"maps":"x"})", "test.json");
  ASSERT_FALSE(twice.ok());
  EXPECT_EQ(twice.message(), "test.json: field \"maps\" must be an array");
}
