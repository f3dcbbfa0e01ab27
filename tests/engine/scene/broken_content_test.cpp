// Bad content: each broken file gives one error naming the file, the object, the component and
// the field, and a failed load leaves nothing behind.
#include <gtest/gtest.h>

#include <map>

#include "engine/scene/content_check.h"
#include "result_assertions.h"
#include "scene_test_types.h"

namespace scene_test {
namespace {

// Checks a folder of broken content from three sides. A check of the whole folder is compared with
// the table below, every broken scene in the table is loaded both at once and over several frames,
// and a faulty asset and template are asked of the library directly. The table drives the first
// two: `file` is the key into the report's errors, and its "scenes/" prefix picks the rows to
// load, so a new scene row extends both tests.
struct BrokenCase {
  const char* file;
  const char* error;  // the whole text after "<file>: "
};

// Rows are looked up by name, so their order is free, but a file may stand here only once: its
// errors are erased after the first match, and a second row would find none. A file that fails
// through another carries the inner file's error after its own field, as cycle_a does with
// cycle_b.
const BrokenCase kCases[] = {
    {"build.json", "scenes[0]: scene file 'scenes/gone.scene.json' not found"},
    {"other.build.json", "scenes[0]: scene file 'scenes/elsewhere.scene.json' not found"},
    {"scenes/malformed.scene.json",
     "malformed JSON at line 2, column 16: expected a key in double quotes, got '}'"},
    {"scenes/duplicate_key.scene.json", "duplicate key 'count' in objects[0].components[0].fields"},
    {"scenes/wrong_kind.scene.json", "\"kind\" is \"template\" but this file must be a scene (from its name)"},
    {"scenes/unknown_key.scene.json",
     "object 'A' (objects[0]): unknown key 'colour' in an object (keys: id, name, tag, layer, active, position, "
     "rotation, scale, parent, components, children)"},
    {"scenes/missing_name.scene.json", "object '(unnamed)' (id \"nameless\"): an object needs a \"name\""},
    {"scenes/duplicate_id.scene.json", "object 'B' (id \"x\"): the id \"x\" is used twice (also by objects[0])"},
    {"scenes/unknown_layer.scene.json", "object 'A' (objects[0]): unknown layer 'Lava' (layers are named in build.json)"},
    {"scenes/parent_cycle.scene.json", "object 'A' (id \"a\"): parent cycle: 'A' -> 'B' -> 'A'"},
    {"scenes/unknown_component.scene.json", "object 'Car' (objects[0]), component Rocket: unknown component type 'Rocket'"},
    {"scenes/ambiguous_type.scene.json",
     "object 'A' (objects[0]), component Twin: 'Twin' names several types; write one of scene_test::a::Twin, "
     "scene_test::b::Twin"},
    {"scenes/enabled_plain.scene.json",
     "object 'A' (objects[0]), component Plain: Plain has no enabled switch (it is not a Behaviour)"},
    {"scenes/unknown_field.scene.json", "object 'Car' (objects[0]), component Probe, field 'sped': unknown field of Probe"},
    {"scenes/wrong_type.scene.json", "object 'Car' (id \"car\"), component Probe, field 'speed': expected float, got string"},
    {"scenes/wrong_element_type.scene.json",
     "object 'Car' (objects[0]), component Probe, field 'numbers[1]': expected int, got string"},
    {"scenes/bad_reference.scene.json",
     "object 'A' (objects[0]), component Probe, field 'other': expected a reference ({\"id\": \"...\"}, "
     "{\"path\": \"...\"} or null), got string"},
    {"scenes/missing_id.scene.json",
     "object 'Track/Car' (objects[0].children[0]), component Probe, field 'other': no object or component has the id "
     "\"ghost\" in this file"},
    {"scenes/component_for_object.scene.json",
     "object 'A' (objects[0]), component Probe, field 'target': component \"probe\" is a component (Probe); a "
     "GameObject field takes an object's id"},
    {"scenes/no_such_component.scene.json",
     "object 'A' (objects[1]), component Probe, field 'other': object 'Bare' (id \"bare\") has no Probe component"},
    {"scenes/bad_operation.scene.json",
     "object 'A' (objects[0]), component Probe, field 'onPoke[0].operation': Probe has no operation 'Explode'"},
    {"scenes/missing_template.scene.json",
     "object 'Spawner' (objects[0]), component Probe, field 'prefab': cannot load templates/absent.template.json: file "
     "not found"},
    {"scenes/missing_instance.scene.json",
     "object 'Prop' (objects[0]): \"template\": cannot load templates/absent.template.json: file not found"},
    {"scenes/escape.scene.json",
     "object 'A' (objects[0]), component Probe, field 'preset': content path '../secret.asset.json' leaves the content "
     "folder"},
    {"scenes/wrong_asset_type.scene.json",
     "object 'A' (objects[0]), component Probe, field 'preset': asset 'ok/sound.asset.json' is a SoundAsset, not a "
     "PresetAsset"},
    {"scenes/bad_nested_asset.scene.json",
     "object 'A' (objects[0]), component Probe, field 'preset': cannot load assets/bad_speed.asset.json: field "
     "'topSpeed': expected float, got string"},
    {"templates/instance_cycle.template.json",
     "object 'instance_cycle' (objects[1]): \"template\": 'templates/instance_cycle.template.json' contains an instance "
     "of itself"},
    {"templates/two_roots.template.json", "a template has exactly one root object, this one has 2 ('Left', 'Right')"},
    {"assets/bad_speed.asset.json", "field 'topSpeed': expected float, got string"},
    {"assets/unknown_type.asset.json", "unknown data asset type 'Rocket'"},
    {"assets/component_type.asset.json", "'Probe' is not a data asset type that content can make"},
    {"assets/cycle_a.asset.json",
     "field 'fallback': cannot load assets/cycle_b.asset.json: field 'topSpeed': expected float, got string"},
    {"assets/cycle_b.asset.json", "field 'topSpeed': expected float, got string"},
};

class BrokenContentTest : public SceneTest {
 protected:
  // Set in the constructor, so relative names such as "assets/cycle_a" resolve in the broken
  // folder before a test body runs.
  BrokenContentTest() { scenes().content().SetRoot(DataFolder("broken")); }
};

TEST_F(BrokenContentTest, EachBrokenFileGivesItsOneError) {
  const engine::ContentCheckReport report = engine::CheckContent(DataFolder("broken"));
  std::map<std::string, std::vector<std::string>> byFile;
  // Grouping by file keeps every error of a file, so a second, unwanted error shows up as a longer
  // list.
  for (const auto& e : report.errors) byFile[e.file].push_back(e.ToString());
  for (const BrokenCase& c : kCases) {
    SCOPED_TRACE(c.file);
    // A file that gave no error gets an empty list from operator[], which then differs from the
    // one-element list expected.
    EXPECT_EQ(byFile[c.file], std::vector<std::string>{std::string(c.file) + ": " + c.error});
    // What is left after the loop are the files with errors that no row claims.
    byFile.erase(c.file);
  }
  // Lists made empty by the lookup above are already erased, so each one left has at least the
  // entry that was pushed.
  for (const auto& [file, errors] : byFile) ADD_FAILURE() << "no case for " << file << ": " << errors.front();
  // The full list is compared, so a content file that the check passes over by mistake fails here.
  EXPECT_EQ(report.unchecked, std::vector<std::string>{"ok/notes.json"});
  // Membership is enough here; the next test pins the full list and its order on a folder with
  // fewer files.
  EXPECT_NE(std::find(report.checked.begin(), report.checked.end(), "ok/sound.asset.json"), report.checked.end());
}

TEST_F(BrokenContentTest, SoundContentPassesTheCheck) {
  const engine::ContentCheckReport report = engine::CheckContent(DataFolder("roundtrip"));
  // The message is built only when the expectation fails, so front() is not reached for a report
  // without errors.
  EXPECT_TRUE(report.ok()) << report.errors.front().ToString();
  // The order is part of the expectation: build.json first, then the other files sorted by path.
  EXPECT_EQ(report.checked, (std::vector<std::string>{"build.json", "assets/fast.asset.json", "assets/slow.asset.json",
                                                      "scenes/arena.scene.json", "scenes/other.scene.json",
                                                      "templates/crate.template.json"}));
  // A folder that does not exist must not pass as one in which nothing is wrong.
  EXPECT_FALSE(engine::CheckContent(DataFolder("absent")).ok());
}

TEST_F(BrokenContentTest, FailedSceneLoadsLeaveNothingBehind) {
  // A bystander with a Probe gives both counts a baseline above zero, so a failed load that
  // removes too much is seen as well as one that leaves something.
  engine::CreateGameObject("Keeper").AddComponent<Probe>();
  Step();
  const size_t objects = world().objectCount();
  const int probes = Probe::alive;
  engine::BuildSettings settings;
  for (const BrokenCase& c : kCases) {
    const std::string file = c.file;
    // The scene list is made from the table because the folder's own build.json is one of the
    // broken files.
    if (file.starts_with("scenes/")) settings.scenes.push_back({file, file, {}});
  }
  // Taken before the move below, after which the size of `settings.scenes` can no longer be relied
  // on.
  const int count = static_cast<int>(settings.scenes.size());
  scenes().UseBuildSettings(std::move(settings));
  // The smallest step per frame spreads a load out, so a fault can come while objects are half
  // built.
  scenes().set_loadWorkPerFrame(1);
  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE(scenes().GetBuildScene(i)->path);
    EXPECT_FALSE(engine::SceneManager::LoadScene(i));
    auto op = engine::SceneManager::LoadSceneAsync(i);
    // A failed load must still reach isDone(); the limit ends the wait if it never does.
    ASSERT_TRUE(driver().RunUntil([&] { return op->isDone(); }, 5.0));
    EXPECT_FALSE(op->error().empty());
    // The baseline was also taken after a frame, so cleanup that waits for one has had its turn
    // before the counts.
    Step();
    EXPECT_EQ(world().objectCount(), objects);
    EXPECT_EQ(Probe::alive, probes);  // templates and objects under construction are gone too
    // A failed load neither adds a scene nor replaces the active one.
    EXPECT_EQ(world().scenes().size(), 2u);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Untitled");
  }
  // Counts alone would miss a Keeper torn down and built anew, so the journal is searched for its
  // callbacks whose names begin with OnD.
  EXPECT_TRUE(std::none_of(journal.begin(), journal.end(), [](const std::string& line) {
    return line.starts_with("Keeper.OnD");
  }));
}

TEST_F(BrokenContentTest, AssetsThatReferToABrokenAssetAreNotKept) {
  engine::ContentLibrary& library = scenes().content();
  EXPECT_FALSE(library.LoadAsset("assets/cycle_a").ok());
  // The fault names the file that was asked for, although the wrong value lies further down the
  // chain of references.
  EXPECT_EQ(library.lastFault().file, "assets/cycle_a.asset.json");
  // Zero covers the asset asked for and the ones loaded on its way.
  EXPECT_EQ(library.loadedCount(), 0u);
  EXPECT_FALSE(library.LoadTemplate("templates/two_roots").ok());
  EXPECT_EQ(library.loadedCount(), 0u);
  Step();
  EXPECT_EQ(Probe::alive, 0);
  // A sound asset still loads after the faults, and it alone is counted.
  ASSERT_TRUE(testing_support::IsOk(library.LoadAsset("ok/sound.asset.json")));
  EXPECT_EQ(library.loadedCount(), 1u);
}

}  // namespace
}  // namespace scene_test
