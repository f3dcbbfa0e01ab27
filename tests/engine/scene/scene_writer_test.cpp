// A scene loaded into an editing world and written back as content: nothing wakes, the written
// file reads into the same objects, writing it again gives the same text, and what a scene file
// cannot hold is named in a warning.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/scene_writer.h"
#include "scene_test_types.h"

namespace scene_test {
namespace {

using engine::GameObject;

class SceneWriterTest : public SceneTest {
 protected:
  SceneWriterTest() {
    // Must come before any scene is loaded, since it is the editing world that keeps Awake and the
    // other hooks from running.
    world().SetEditing(true);
    // Works on a copy because SaveArena overwrites a scene file, and the shared test data has to
    // stay as it is for the next run.
    std::filesystem::copy(DataFolder("roundtrip"), content_.path(), std::filesystem::copy_options::recursive);
    const engine::Status used = scenes().UseContent(content_.path());
    EXPECT_TRUE(used) << used.message();
  }

  // A failed load is reported but does not stop the helper, which then writes whichever scene is
  // active.
  std::string LoadAndWrite(int buildIndex) {
    EXPECT_TRUE(scenes().LoadScene(buildIndex));
    return engine::WriteSceneContent(scenes().GetActiveScene());
  }
  // Replaces the arena's file with `text`.
  void SaveArena(const std::string& text) {
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the next load reads it. Binary mode keeps line endings exactly as the writer
    // made them.
    std::ofstream(content_.path() / "scenes" / "arena.scene.json", std::ios::binary) << text;
  }
  // The reference is good only until the next load replaces the scene. An index past the last root
  // throws instead of reading out of bounds.
  GameObject& Root(size_t index) { return *scenes().GetActiveScene().GetRootGameObjects().at(index); }

  testing_support::TempFolder content_;
};

TEST_F(SceneWriterTest, AWrittenSceneReadsBackIntoTheSameObjectsAndWritesTheSameText) {
  const std::string first = LoadAndWrite(0);
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty journal.
  EXPECT_TRUE(journal.empty()) << "nothing wakes in an editing world: " << journal.front();
  // The second load has to read the writer's own output. Without this step both passes would read
  // the same source file and equal texts would prove nothing about reading back.
  SaveArena(first);
  const std::string second = LoadAndWrite(0);
  EXPECT_EQ(second, first);
  EXPECT_TRUE(log().entries.empty()) << log().entries.front().text;

  // Fetched after the second load, so all the checks below look at objects built from the written
  // file.
  GameObject& arena = Root(0);
  EXPECT_EQ(arena.tag(), "Respawn");
  // The angle is compared with a tolerance because rotation passes through a quaternion and comes
  // back rounded.
  EXPECT_NEAR(arena.transform().localEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(arena.transform().localScale(), (engine::Vector3{2, 2, 2}));
  GameObject& child = arena.transform().GetChild(0)->gameObject();
  GameObject& late = arena.transform().GetChild(1)->gameObject();
  EXPECT_EQ(child.layer(), 8);
  EXPECT_FALSE(late.activeSelf());

  const Probe& p = *arena.GetComponent<Probe>();
  const Probe& childProbe = *child.GetComponent<Probe>();
  EXPECT_EQ(p.count, 7);
  EXPECT_EQ(p.label, "hello");
  // Layers 0 and 8 are set, so the value is 1 + 256 = 257.
  EXPECT_EQ(p.mask.value, (1u << 0) | (1u << 8));
  EXPECT_EQ(p.mode, Mode::Fast);
  EXPECT_EQ(p.settings.name, "tight");
  EXPECT_EQ(p.target.get(), &child);
  EXPECT_EQ(p.other.get(), &childProbe);
  EXPECT_EQ(p.anchor.get(), &child.transform());
  ASSERT_EQ(p.others.size(), 3u);
  // The list holds a reference to its own component, an empty one and one to a later object. The
  // empty entry must keep its place, or the third would move up to index 1.
  EXPECT_EQ(p.others[0].get(), &p);
  EXPECT_EQ(p.others[1].get(), nullptr);
  EXPECT_EQ(p.others[2].get(), late.GetComponent<Probe>());
  ASSERT_NE(p.preset.get(), nullptr);
  EXPECT_EQ(p.preset->assetPath(), "assets/fast.asset.json");
  ASSERT_NE(p.prefab.get(), nullptr);
  // The reference must lead to the template itself and not to an instance of it placed in the
  // scene.
  EXPECT_TRUE(p.prefab->isTemplate());
  EXPECT_FALSE(childProbe.enabled());
  EXPECT_EQ(child.GetComponent<Plain>()->value, 4);
  EXPECT_NE(child.GetComponent<b::Twin>(), nullptr);
  // The template instance, written out in full.
  EXPECT_EQ(Root(1).name(), "CrateA");
  EXPECT_EQ(Root(1).transform().localPosition(), (engine::Vector3{5, 0, 0}));

  // Ids only where something refers; default values left out.
  EXPECT_NE(first.find(R"("type": "scene_test::b::Twin")"), std::string::npos);
  // Compares positions: the first "speed" in the text has to be the one with 2.5, so no earlier
  // object wrote out a default speed.
  EXPECT_EQ(first.find(R"("speed")"), first.find(R"("speed": 2.5)"));
  EXPECT_EQ(first.find(R"("count": 0)"), std::string::npos);
}

TEST_F(SceneWriterTest, WhatAFileCannotHoldIsNamedInAWarning) {
  ASSERT_TRUE(scenes().LoadScene(0));
  // Created in the persistent scene, so the object is alive and valid but lies outside the scene
  // being written.
  GameObject& kept = world().CreateGameObject("Kept", &world().persistentScene());
  Probe& p = *Root(0).GetComponent<Probe>();
  p.target = &kept;
  // JSON has no way to write infinity, so the field has to be left out and cannot be rounded to
  // something else.
  p.speed = std::numeric_limits<float>::infinity();
  const std::string text = engine::WriteSceneContent(scenes().GetActiveScene());
  EXPECT_TRUE(log().HasText(
      "Scene 'Arena', object 'Arena', component Probe, field 'target': the reference to 'Kept' (GameObject) is not "
      "written: it is not in this scene, a loaded asset or a template's root"));
  EXPECT_TRUE(log().HasText("Scene 'Arena', object 'Arena', component Probe, field 'speed': a number that is not "
                            "finite is not written; the field keeps its default"));
  EXPECT_EQ(text.find(R"("target": {"id": "obj1"})"), std::string::npos);
  // The name must be missing from the whole text: this probe's value cannot be written, and the
  // others keep the default, which is left out.
  EXPECT_EQ(text.find(R"("speed")"), std::string::npos);
  EXPECT_EQ(text.find("Kept"), std::string::npos);
}

}  // namespace
}  // namespace scene_test
