// A scene, a template and data assets read from content: every authored value, the hierarchy,
// references by id and by path, shared assets, and a template instantiated with its inner
// references pointing at the copy.
#include <gtest/gtest.h>

#include "engine/scene/resources.h"
#include "result_assertions.h"
#include "scene_test_types.h"

namespace scene_test {
namespace {

using engine::GameObject;
using engine::Vector3;

class RoundTripTest : public SceneTest {
 protected:
  RoundTripTest() {
    EXPECT_TRUE(testing_support::IsOk(scenes().UseContent(DataFolder("roundtrip"))));
  }
  static Probe& ProbeOf(GameObject& go) { return *go.GetComponent<Probe>(); }
};

TEST_F(RoundTripTest, SceneObjectsCarryEveryAuthoredValue) {
  ASSERT_TRUE(engine::SceneManager::LoadScene(0));
  engine::Scene& scene = engine::SceneManager::GetActiveScene();
  EXPECT_EQ(scene.name(), "Arena");
  EXPECT_EQ(scene.buildIndex(), 0);
  EXPECT_EQ(scene.path(), "scenes/arena.scene.json");
  EXPECT_TRUE(scene.isLoaded());

  const auto roots = scene.GetRootGameObjects();
  ASSERT_EQ(roots.size(), 2u);
  GameObject& arena = *roots[0];
  EXPECT_EQ(arena.name(), "Arena");
  EXPECT_EQ(arena.tag(), "Respawn");
  EXPECT_EQ(arena.transform().localPosition(), (Vector3{1, 2, 3}));
  EXPECT_NEAR(arena.transform().localEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(arena.transform().localScale(), (Vector3{2, 2, 2}));

  // Nested children first, then the objects that name the parent by id, in file order.
  ASSERT_EQ(arena.transform().childCount(), 2);
  GameObject& child = arena.transform().GetChild(0)->gameObject();
  GameObject& late = arena.transform().GetChild(1)->gameObject();
  EXPECT_EQ(child.name(), "Child");
  EXPECT_EQ(child.layer(), 8);
  EXPECT_LT(Vector3::Distance(child.transform().position(), Vector3{1, 4, 3}), 1e-5f);  // local (0, 1, 0) scaled by 2
  EXPECT_EQ(late.name(), "Late");
  EXPECT_FALSE(late.activeSelf());

  Probe& p = ProbeOf(arena);
  EXPECT_EQ(p.count, 7);
  EXPECT_EQ(p.speed, 2.5f);
  EXPECT_EQ(p.label, "hello");
  EXPECT_TRUE(p.flag);
  EXPECT_EQ(p.offset, (Vector3{1, 0, -1}));
  EXPECT_NEAR(p.turn.eulerAngles().y, 45.0f, 1e-3f);
  EXPECT_EQ(p.tint.r, 1.0f);
  EXPECT_NEAR(p.tint.a, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(p.numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(p.mask.value, (1u << 0) | (1u << 8));
  EXPECT_EQ(p.mode, Mode::Fast);
  EXPECT_EQ(p.settings.limit, 3);
  EXPECT_EQ(p.settings.name, "tight");

  Probe& childProbe = ProbeOf(child);
  EXPECT_EQ(p.target.get(), &child);
  EXPECT_EQ(p.other.get(), &childProbe);
  EXPECT_EQ(p.anchor.get(), &child.transform());
  ASSERT_EQ(p.others.size(), 3u);
  EXPECT_EQ(p.others[0].get(), &p);  // an object id in a component list names its Probe
  EXPECT_EQ(p.others[1].get(), nullptr);
  EXPECT_EQ(p.others[2].get(), late.GetComponent<Probe>());
  EXPECT_FALSE(childProbe.enabled());
  ASSERT_NE(child.GetComponent<Plain>(), nullptr);
  EXPECT_EQ(child.GetComponent<Plain>()->value, 4);
  EXPECT_NE(child.GetComponent<b::Twin>(), nullptr);  // named by its qualified name

  p.onPoke.Invoke();
  EXPECT_EQ(childProbe.pokes, 1);
}

TEST_F(RoundTripTest, DataAssetsAreSharedByIdentity) {
  ASSERT_TRUE(engine::SceneManager::LoadScene(0));
  GameObject& arena = *engine::SceneManager::GetActiveScene().GetRootGameObjects()[0];
  Probe& p = ProbeOf(arena);
  Probe& childProbe = ProbeOf(arena.transform().GetChild(0)->gameObject());
  PresetAsset* fast = engine::Resources::Load<PresetAsset>("assets/fast.asset.json");
  ASSERT_NE(fast, nullptr);
  EXPECT_EQ(p.preset.get(), fast);
  EXPECT_EQ(childProbe.preset.get(), fast);  // "assets/fast" finds the same file
  EXPECT_EQ(engine::Resources::Load<PresetAsset>("./assets//fast"), fast);
  EXPECT_EQ(fast->name(), "Fast");
  EXPECT_EQ(fast->assetPath(), "assets/fast.asset.json");
  EXPECT_EQ(fast->topSpeed, 12.5f);
  // Two assets that refer to each other: each is loaded once.
  PresetAsset* slow = fast->fallback.get();
  ASSERT_NE(slow, nullptr);
  EXPECT_EQ(slow->name(), "slow");  // no "name": the file's name
  EXPECT_EQ(slow->fallback.get(), fast);

  // Loading the scene again reads the assets from memory: the same objects.
  ASSERT_TRUE(engine::SceneManager::LoadScene(0));
  GameObject& again = *engine::SceneManager::GetActiveScene().GetRootGameObjects()[0];
  EXPECT_EQ(ProbeOf(again).preset.get(), fast);
}

TEST_F(RoundTripTest, TemplateInstancesAndInstantiateRemapInnerReferences) {
  ASSERT_TRUE(engine::SceneManager::LoadScene(0));
  const auto roots = engine::SceneManager::GetActiveScene().GetRootGameObjects();
  Probe& p = ProbeOf(*roots[0]);
  PresetAsset* slow = engine::Resources::Load<PresetAsset>("assets/slow");

  GameObject* tmpl = p.prefab.get();
  ASSERT_NE(tmpl, nullptr);
  EXPECT_TRUE(tmpl->isTemplate());
  EXPECT_EQ(engine::Resources::Load<GameObject>("templates/crate"), tmpl);
  EXPECT_EQ(engine::FindGameObject("Crate"), nullptr);  // templates are never found

  // The instance authored in the scene.
  GameObject& crateA = *roots[1];
  EXPECT_EQ(crateA.name(), "CrateA");
  EXPECT_EQ(crateA.tag(), "Prop");
  EXPECT_EQ(crateA.transform().position(), (Vector3{5, 0, 0}));
  ASSERT_EQ(crateA.transform().childCount(), 1);
  GameObject& lidA = crateA.transform().GetChild(0)->gameObject();
  EXPECT_EQ(lidA.transform().localPosition(), (Vector3{0, 0.5f, 0}));
  EXPECT_EQ(engine::FindGameObject("Lid"), &lidA);  // the instance's, not the template's
  EXPECT_EQ(ProbeOf(crateA).target.get(), &lidA);
  EXPECT_EQ(ProbeOf(crateA).other.get(), &ProbeOf(lidA));
  EXPECT_EQ(ProbeOf(crateA).preset.get(), slow);

  // A copy made at run time.
  GameObject& copy = engine::Instantiate(*tmpl, Vector3{0, 0, 9}, engine::Quaternion::identity());
  ASSERT_EQ(copy.transform().childCount(), 1);
  GameObject& lidCopy = copy.transform().GetChild(0)->gameObject();
  Probe& copyProbe = ProbeOf(copy);
  EXPECT_EQ(copyProbe.label, "crate");
  EXPECT_EQ(copyProbe.target.get(), &lidCopy);
  EXPECT_EQ(copyProbe.other.get(), &ProbeOf(lidCopy));
  EXPECT_EQ(copyProbe.preset.get(), slow);  // outside the template: kept
  copyProbe.onPoke.Invoke();
  EXPECT_EQ(ProbeOf(lidCopy).pokes, 1);
  EXPECT_EQ(ProbeOf(lidA).pokes, 0);
  Probe& templateLid = *tmpl->transform().GetChild(0)->gameObject().GetComponent<Probe>();
  EXPECT_EQ(templateLid.pokes, 0);
}

TEST_F(RoundTripTest, ResourcesLoadRefusesTheWrongKindWithAnError) {
  EXPECT_EQ(engine::Resources::Load<SoundAsset>("assets/fast"), nullptr);
  EXPECT_TRUE(log().Has(engine::LogLevel::Error,
                        "Resources.Load('assets/fast'): asset 'assets/fast.asset.json' is a PresetAsset, not a SoundAsset"));
  EXPECT_EQ(engine::Resources::Load<PresetAsset>("assets/none"), nullptr);
  EXPECT_TRUE(log().Has(engine::LogLevel::Error, "Resources.Load('assets/none'): no content file 'assets/none.asset.json'"));
  EXPECT_EQ(engine::Resources::Load<GameObject>("assets/fast.asset.json"), nullptr);
  EXPECT_EQ(engine::Resources::Load<Probe>("templates/crate")->label, "crate");  // a component of the root
}

}  // namespace
}  // namespace scene_test
