// Hook order and lifetime rules that the game's start-up and scene loads rely on.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core.h"
#include "engine/core/type_registry.h"
#include "runtime_fixture.h"

namespace {

// The journal that hooks write to. It is null whenever no LifecycleTest is alive, and Note then
// drops the text.
std::vector<std::string>* g_journal = nullptr;

void Note(const std::string& text) {
  if (g_journal != nullptr) g_journal->push_back(text);
}

// Writes the object's name and the hook's name, so a test can check the order across several
// objects by comparing one list.
class Recorder : public engine::Behaviour {
 public:
  void Awake() override { Note(name() + ".Awake"); }
  void OnEnable() override { Note(name() + ".OnEnable"); }
  void Start() override { Note(name() + ".Start"); }
  void Update() override {
    // Only the first Update is noted, so the number of frames a test steps through does not change
    // the expected journal.
    if (!updatedOnce_) Note(name() + ".Update");
    updatedOnce_ = true;
  }
  void OnDisable() override { Note(name() + ".OnDisable"); }
  void OnDestroy() override { Note(name() + ".OnDestroy"); }

 private:
  bool updatedOnce_ = false;
};

// Destroys its own object inside Awake, as a duplicate singleton does.
class SelfDestroyer : public engine::Behaviour {
 public:
  void Awake() override {
    Note("SelfDestroyer.Awake");
    // The deferred form of destroy: the object still exists when this Awake returns, and the hooks
    // below are there to show that none of them follows.
    engine::Destroy(&gameObject());
  }
  void OnEnable() override { Note("SelfDestroyer.OnEnable"); }
  void Start() override { Note("SelfDestroyer.Start"); }
  void OnDestroy() override { Note("SelfDestroyer.OnDestroy"); }
};

// Destroys another object at once inside its Awake.
class Executioner : public engine::Behaviour {
 public:
  // Has to be set before Awake runs, so the component is added to an object still under
  // construction.
  engine::GameObject* victim = nullptr;
  void Awake() override {
    Note(name() + ".Awake");
    engine::DestroyImmediate(victim);
  }
};

// Carries references and a plain value for the Instantiate test. It overrides no hook, which the
// registry test relies on when it expects an empty hook mask.
class Holder : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> inner;
  engine::Ref<Recorder> innerRecorder;
  engine::Ref<engine::GameObject> outer;
  float value = 0.0f;
  static void Reflect(engine::TypeBuilder<Holder>& t) {
    t.Field("inner", &Holder::inner);
    t.Field("innerRecorder", &Holder::innerRecorder);
    t.Field("outer", &Holder::outer);
    t.Field("value", &Holder::value);
  }
};

class LifecycleTest : public testing_support::RuntimeTest {
 protected:
  LifecycleTest() { g_journal = &journal; }
  // This body runs before the journal member and the base fixture are destroyed, so a hook that
  // fires during the base's teardown finds null instead of a dead vector.
  ~LifecycleTest() override { g_journal = nullptr; }
  std::vector<std::string> journal;
};

TEST_F(LifecycleTest, EveryAwakeOfOneBatchRunsBeforeAnyStart) {
  auto& a = world().CreateUnderConstruction("A", nullptr);
  a.AddComponent<Recorder>();
  auto& b = world().CreateUnderConstruction("B", nullptr);
  b.AddComponent<Recorder>();
  // Awake and OnEnable run as a pair for each object in list order. Start waits for the next
  // frame, where both Starts come before either Update.
  world().FinishConstruction({&a, &b});
  EXPECT_EQ(journal, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start",
                                               "A.Update", "B.Update"}));
}

TEST_F(LifecycleTest, ObjectDestroyedInsideItsOwnAwakeRunsNoFurtherHook) {
  auto& go = world().CreateUnderConstruction("Dup", nullptr);
  go.AddComponent<SelfDestroyer>();
  // A second component on the same object, placed after the one that destroys it: its Awake must
  // not run either.
  go.AddComponent<Recorder>();
  world().FinishConstruction({&go});
  engine::Ref<engine::GameObject> ref(&go);
  // Three frames give a late hook time to show up. Not even OnDestroy is noted, though the object
  // is gone by the end.
  Step(3);
  EXPECT_EQ(journal, (std::vector<std::string>{"SelfDestroyer.Awake"}));
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ObjectDestroyedByAnEarlierAwakeOfItsBatchRunsNoHook) {
  auto& a = world().CreateUnderConstruction("A", nullptr);
  auto& b = world().CreateUnderConstruction("B", nullptr);
  b.AddComponent<Recorder>();
  a.AddComponent<Executioner>().victim = &b;
  auto& c = world().CreateUnderConstruction("C", nullptr);
  c.AddComponent<Recorder>();
  // A destroys B before the batch reaches it, so the walk has to pass over B without running its
  // hooks and still go on to C.
  world().FinishConstruction({&a, &b, &c});
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"A.Awake", "C.Awake", "C.OnEnable", "C.Start", "C.Update"}));
}

TEST_F(LifecycleTest, DeferredDestroyStaysVisibleUntilTheFrameEnds) {
  auto& go = engine::CreateGameObject("Doomed");
  go.AddComponent<Recorder>();
  go.set_tag("Marked");
  engine::Ref<Recorder> recorder(go.GetComponent<Recorder>());
  // Only marks the object: until Step ends the frame, the Ref, the tag search and GetComponent all
  // still find it.
  engine::Destroy(&go);
  EXPECT_TRUE(recorder);
  EXPECT_EQ(engine::FindWithTag("Marked"), &go);
  EXPECT_NE(go.GetComponent<Recorder>(), nullptr);
  Step();
  EXPECT_FALSE(recorder);
  EXPECT_EQ(engine::FindWithTag("Marked"), nullptr);
  EXPECT_EQ(journal.back(), "Doomed.OnDestroy");
  engine::Destroy(recorder.get());  // destroying what is gone is harmless
}

TEST_F(LifecycleTest, TearingTheWorldDownRunsEachEndHookOnceAndTheRuntimeStillFreesIt) {
  auto& parent = engine::CreateGameObject("P");
  parent.AddComponent<Recorder>();
  auto& child = engine::CreateGameObject("C");
  child.AddComponent<Recorder>();
  child.transform().SetParent(&parent.transform());
  engine::Ref<Recorder> recorder(child.GetComponent<Recorder>());
  Step();
  journal.clear();
  // A second runtime made while the fixture's one is alive. The free functions now create objects
  // in it, so tearing it down ends O and leaves P and C untouched.
  auto inner = std::make_unique<engine::Runtime>();
  auto& other = engine::CreateGameObject("O");
  other.AddComponent<Recorder>();
  engine::Ref<Recorder> otherRecorder(other.GetComponent<Recorder>());
  // Drops the Awake and OnEnable that adding the Recorder to a live object has just written.
  journal.clear();
  inner->TearDownWorld();
  EXPECT_EQ(journal, (std::vector<std::string>{"O.OnDisable", "O.OnDestroy"}));
  EXPECT_FALSE(otherRecorder);
  inner.reset();  // frees what was torn down without a second OnDestroy
  EXPECT_EQ(journal, (std::vector<std::string>{"O.OnDisable", "O.OnDestroy"}));
  EXPECT_TRUE(recorder);
  journal.clear();
  // With the inner runtime gone, the fixture's own world is torn down. Every OnDisable comes
  // before the first OnDestroy, and the parent precedes the child in both passes.
  runtime().TearDownWorld();
  EXPECT_EQ(journal, (std::vector<std::string>{"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
  EXPECT_FALSE(recorder);
}

TEST_F(LifecycleTest, DeactivationDisablesDownTheHierarchyAndReactivationDoesNotAwakeAgain) {
  auto& parent = engine::CreateGameObject("P");
  auto& child = engine::CreateGameObject("C");
  child.transform().SetParent(&parent.transform());
  child.AddComponent<Recorder>();
  journal.clear();
  // Only the parent is switched, yet the child's component gets OnDisable and later OnEnable. A
  // second C.Awake in the journal would fail the test.
  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  parent.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"C.OnDisable", "C.OnEnable"}));
}


// Turns another tree off and on with its own object: a walk inside a walk.
class Toggler : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> other;
  void OnEnable() override {
    Note(name() + ".OnEnable");
    // Adding this component to an active object runs OnEnable before the caller can assign the
    // field, so the first call finds it empty.
    if (other) other->SetActive(true);
  }
  void OnDisable() override {
    Note(name() + ".OnDisable");
    if (other) other->SetActive(false);
  }
};

TEST_F(LifecycleTest, AWalkStartedByAHookLeavesTheOuterWalksObjectsToIt) {
  auto& a = engine::CreateGameObject("A");
  auto& a1 = engine::CreateGameObject("A1");
  a1.transform().SetParent(&a.transform());
  auto& b = engine::CreateGameObject("B");
  auto& b1 = engine::CreateGameObject("B1");
  b1.transform().SetParent(&b.transform());
  a.AddComponent<Toggler>().other = &b;
  a1.AddComponent<Recorder>();
  b.AddComponent<Recorder>();
  b1.AddComponent<Recorder>();
  journal.clear();
  // The outer walk covers A and A1. A's hook starts an inner walk over B and B1, which must finish
  // without taking A1 along, so A1 comes last.
  a.SetActive(false);
  a.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"A.OnDisable", "B.OnDisable", "B1.OnDisable", "A1.OnDisable",
                                               "A.OnEnable", "B.OnEnable", "B1.OnEnable", "A1.OnEnable"}));
  // Torn down while its hook deactivates the other tree, the outer walk still ends every object.
  journal.clear();
  // B is active again here, so the nested deactivation has something to disable. B is not
  // destroyed, only switched off, and Toggler has no OnDestroy to note, which leaves A1.OnDestroy
  // as the only end hook.
  engine::DestroyImmediate(&a);
  EXPECT_EQ(journal, (std::vector<std::string>{"A.OnDisable", "B.OnDisable", "B1.OnDisable", "A1.OnDisable",
                                               "A1.OnDestroy"}));
}

// Each object keeps its answer until something changes; every read below follows a read that
// cached the opposite answer, so a cache that misses one kind of change fails here.
TEST_F(LifecycleTest, ActiveInHierarchyFollowsEveryChangeAboveTheObject) {
  auto& top = engine::CreateGameObject("Top");
  auto& mid = engine::CreateGameObject("Mid");
  auto& leaf = engine::CreateGameObject("Leaf");
  auto& other = engine::CreateGameObject("Other");
  mid.transform().SetParent(&top.transform());
  leaf.transform().SetParent(&mid.transform());
  // Stores a true answer, so the reads after the next change would catch a stale one.
  ASSERT_TRUE(leaf.activeInHierarchy());
  top.SetActive(false);
  EXPECT_FALSE(leaf.activeInHierarchy());
  EXPECT_FALSE(mid.activeInHierarchy());
  leaf.transform().SetParent(&other.transform());  // out from under the inactive object
  EXPECT_TRUE(leaf.activeInHierarchy());
  other.SetActive(false);
  EXPECT_FALSE(leaf.activeInHierarchy());
  leaf.transform().SetParent(nullptr);
  EXPECT_TRUE(leaf.activeInHierarchy());
  // Back under Mid while Top is still inactive: the answer has to come from two levels up.
  leaf.transform().SetParent(&mid.transform());
  EXPECT_FALSE(leaf.activeInHierarchy());
  top.SetActive(true);
  EXPECT_TRUE(leaf.activeInHierarchy());

  // Built under construction (no hooks, no world notice) and copied from an inactive original.
  auto& built = world().CreateUnderConstruction("Built", nullptr);
  // Other was switched off above, so the new child reads inactive although its own flag is on.
  built.transform().SetParent(&other.transform());
  EXPECT_FALSE(built.activeInHierarchy());
  other.SetActive(true);
  EXPECT_TRUE(built.activeInHierarchy());
  built.SetActive(false);
  EXPECT_FALSE(built.activeInHierarchy());
  world().FinishConstruction({&built});
  auto& tmpl = world().CreateTemplate("Tmpl");
  // The copy takes over the inactive flag of its original, and switching the copy on afterwards is
  // enough to make it active.
  tmpl.SetActive(false);
  auto& copy = engine::Instantiate(tmpl, engine::Vector3{}, engine::Quaternion::identity());
  EXPECT_FALSE(copy.activeInHierarchy());
  copy.SetActive(true);
  EXPECT_TRUE(copy.activeInHierarchy());
}

// World values are kept per transform until something up the chain changes; each read below
// follows a read that cached the old value.
TEST_F(LifecycleTest, WorldPoseFollowsEveryChangeUpTheChain) {
  using engine::Vector3;
  // Used where a rotation or its inverse is involved, since those results are rarely exact. The
  // pure moves and scalings here use small whole numbers and can be compared for equality.
  const auto near = [](Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-5f; };
  auto& top = engine::CreateGameObject("Top").transform();
  auto& mid = engine::CreateGameObject("Mid").transform();
  auto& leaf = engine::CreateGameObject("Leaf").transform();
  auto& other = engine::CreateGameObject("Other").transform();
  // Passing false keeps the local values and lets the world pose change; the last SetParent below
  // passes true for the opposite.
  mid.SetParent(&top, false);
  leaf.SetParent(&mid, false);
  mid.SetLocalPosition({0, 1, 0});
  leaf.SetLocalPosition({0, 0, 1});
  EXPECT_EQ(leaf.position(), (Vector3{0, 1, 1}));
  top.SetLocalPosition({5, 0, 0});
  EXPECT_EQ(leaf.position(), (Vector3{5, 1, 1}));
  // Scales what lies below Top but not Top's own position: the offset (0,1,1) becomes (0,2,2), and
  // adding (5,0,0) gives (5,2,2).
  top.SetLocalScale({2, 2, 2});
  EXPECT_EQ(leaf.position(), (Vector3{5, 2, 2}));
  EXPECT_EQ(leaf.lossyScale(), (Vector3{2, 2, 2}));
  ASSERT_TRUE(near(leaf.forward(), Vector3::forward()));
  top.SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));  // +90 yaw turns Z into X
  // The scaled offset (0,2,2) turns into (2,2,0), and Top's position (5,0,0) brings it to (7,2,0).
  EXPECT_TRUE(near(leaf.position(), Vector3{7, 2, 0}));
  EXPECT_TRUE(near(leaf.forward(), Vector3::right()));
  // Mid sits at (5,2,0), so the difference is (2,0,0). Undoing the yaw gives (0,0,2), and undoing
  // the scale gives (0,0,1), which is the leaf's local position.
  EXPECT_TRUE(near(mid.InverseTransformPoint(Vector3{7, 2, 0}), Vector3{0, 0, 1}));
  mid.SetParent(&other, false);  // out from under the turned, scaled object
  EXPECT_EQ(leaf.position(), (Vector3{0, 1, 1}));
  EXPECT_TRUE(near(leaf.forward(), Vector3::forward()));
  other.SetLocalPosition({0, 0, 3});
  EXPECT_EQ(leaf.position(), (Vector3{0, 1, 4}));
  // Mid is now at (0,1,3) without rotation or scale, so the point is simply added.
  EXPECT_EQ(mid.TransformPoint(Vector3{1, 0, 0}), (Vector3{1, 1, 3}));
  leaf.SetParent(nullptr, false);
  EXPECT_EQ(leaf.position(), (Vector3{0, 0, 1}));
  leaf.SetParent(&top, true);  // keeps its world pose: its local values change instead
  EXPECT_TRUE(near(leaf.position(), Vector3{0, 0, 1}));
  // Top moves from x = 5 to x = 6. It has no parent, so the leaf shifts by exactly one along world
  // X, whatever Top's rotation and scale are.
  top.SetLocalPosition({6, 0, 0});
  EXPECT_TRUE(near(leaf.position(), Vector3{1, 0, 1}));
}

TEST_F(LifecycleTest, StartWaitsForTheComponentToBeEnabled) {
  auto& go = engine::CreateGameObject("G");
  go.SetActive(false);
  auto& r = go.AddComponent<Recorder>();
  Step(2);
  EXPECT_TRUE(journal.empty());  // nothing wakes on an inactive object
  r.set_enabled(false);
  // Awake depends on the object being active and runs even for a disabled component; OnEnable,
  // Start and Update wait for the component to be enabled.
  go.SetActive(true);
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"G.Awake"}));
  r.set_enabled(true);
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"G.Awake", "G.OnEnable", "G.Start", "G.Update"}));
}

TEST_F(LifecycleTest, InstantiateRemapsInnerReferencesAndKeepsOuterOnes) {
  auto& outside = engine::CreateGameObject("Outside");
  auto& tmpl = world().CreateTemplate("Tmpl");
  auto& innerGo = world().CreateTemplate("Inner");
  innerGo.transform().SetParent(&tmpl.transform(), false);
  auto& rec = innerGo.AddComponent<Recorder>();
  auto& holder = tmpl.AddComponent<Holder>();
  // These two point into the tree being copied and must end up at the copy's own objects. The
  // outer one points outside it and must stay as it is.
  holder.inner = &innerGo;
  holder.innerRecorder = &rec;
  holder.outer = &outside;
  holder.value = 2.5f;
  EXPECT_TRUE(journal.empty());  // templates never wake

  auto& copy = engine::Instantiate(tmpl, engine::Vector3{1, 2, 3}, engine::Quaternion::identity());
  auto* copiedHolder = copy.GetComponent<Holder>();
  ASSERT_NE(copiedHolder, nullptr);
  EXPECT_EQ(copy.name(), "Tmpl(Clone)");
  ASSERT_EQ(copy.transform().childCount(), 1);
  // Reached through the copy's hierarchy rather than through the Holder, so the comparisons below
  // check the remapped references against an independent path.
  engine::GameObject& copiedInner = copy.transform().GetChild(0)->gameObject();
  EXPECT_EQ(copiedHolder->inner.get(), &copiedInner);
  EXPECT_EQ(copiedHolder->innerRecorder.get(), copiedInner.GetComponent<Recorder>());
  EXPECT_EQ(copiedHolder->outer.get(), &outside);
  EXPECT_EQ(copiedHolder->value, 2.5f);
  EXPECT_EQ(copy.transform().position(), (engine::Vector3{1, 2, 3}));
  // No Step has run, so the hooks fired during Instantiate itself. The child keeps its plain name;
  // only the root gets "(Clone)".
  EXPECT_EQ(journal, (std::vector<std::string>{"Inner.Awake", "Inner.OnEnable"}));  // inside the call
}

TEST_F(LifecycleTest, RefReadsEmptyAfterImmediateDestroy) {
  auto& go = engine::CreateGameObject("G");
  auto& r = go.AddComponent<Recorder>();
  engine::Ref<Recorder> ref(&r);
  engine::Ref<engine::GameObject> goRef(&go);
  auto& untouched = go.AddComponent<Recorder>();  // no ref taken before its destroy
  engine::DestroyImmediate(&go);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(goRef);
  EXPECT_TRUE(ref.IsDangling());
  // Its memory waits for the frame's end; a ref first taken now reads empty all the same.
  EXPECT_FALSE(engine::Ref<Recorder>(&untouched));
  EXPECT_TRUE(engine::Ref<Recorder>(&untouched).IsDangling());
  // Each Recorder wakes as it is added, which gives two pairs at the start. On destruction the
  // hooks are grouped by kind: both OnDisable calls, then both OnDestroy calls.
  EXPECT_EQ(journal, (std::vector<std::string>{"G.Awake", "G.OnEnable", "G.Awake", "G.OnEnable", "G.OnDisable",
                                               "G.OnDisable", "G.OnDestroy", "G.OnDestroy"}));
}

TEST_F(LifecycleTest, DereferencingAnEmptyRefAbortsNamingTheType) {
  // In this style the child process starts the test binary anew and runs this test from the top,
  // so the objects below are built again there.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto& go = engine::CreateGameObject("G");
  engine::Ref<Recorder> destroyed(&go.AddComponent<Recorder>());
  engine::DestroyImmediate(&go);
  // Never assigned, unlike the Ref above, whose target was destroyed. The two checks also cover
  // both operators, the arrow and the star.
  const engine::Ref<engine::GameObject> unset;
  EXPECT_DEATH((void)destroyed->name(), "dereferenced an empty Ref<\\(anonymous namespace\\)::Recorder>");
  EXPECT_DEATH((void)(*unset).name(), "dereferenced an empty Ref<engine::GameObject>");
}

// A plain TEST without the fixture, so nothing here creates a runtime. The ASSERT stops the test
// if one is still current, because the death check would then prove nothing.
TEST(RuntimeAccess, GetWithoutACurrentRuntimeAbortsWithAMessage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ASSERT_EQ(engine::Runtime::Current(), nullptr);
  EXPECT_DEATH((void)engine::Runtime::Get(), "Runtime::Get\\(\\) with no current runtime");
}

TEST_F(LifecycleTest, FindByTypeIncludesInactiveOnlyOnRequest) {
  auto& a = engine::CreateGameObject("A");
  a.AddComponent<Recorder>();
  auto& b = engine::CreateGameObject("B");
  b.AddComponent<Recorder>();
  b.SetActive(false);
  EXPECT_EQ(engine::FindObjectsOfType<Recorder>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<Recorder>(true).size(), 2u);
  EXPECT_EQ(engine::FindObjectsOfType<engine::Behaviour>(true).size(), 2u);  // by base type
  // The lookup by name leaves out inactive objects too, just like the search by type without its
  // flag.
  EXPECT_EQ(engine::FindGameObject("B"), nullptr);
  EXPECT_EQ(engine::FindGameObject("A"), &a);
}

// An interface that components hold at different places inside themselves.
struct Probed {
  virtual ~Probed() = default;
  int probe = 0;
};
// Takes up room ahead of the bases that follow it, and is itself searched for as a type that only
// some components have.
struct Padding {
  virtual ~Padding() = default;
  double pad[3] = {};
};
// Probed comes before Behaviour here and after it in BackProbe, so a component pointer needs a
// different adjustment in each type.
class FrontProbe : public Probed, public engine::Behaviour {};
class BackProbe : public engine::Behaviour, public Padding, public Probed {};
// Where a virtual base lies depends on the type of the complete object, so an offset learnt from a
// VirtualProbe cannot be reused for a type derived from it.
class VirtualProbe : public engine::Behaviour, public virtual Probed {};
// The virtual base sits elsewhere again in this type's objects.
class ShiftedVirtualProbe : public Padding, public VirtualProbe {};

TEST_F(LifecycleTest, FindByTypeFindsEachObjectWhereverItHoldsTheType) {
  std::vector<engine::Component*> made;
  // Two rounds put every type in the list twice, so a search meets a type again after other types
  // have come in between.
  for (int round = 0; round < 2; ++round) {
    made.push_back(&engine::CreateGameObject("front").AddComponent<FrontProbe>());
    made.push_back(&engine::CreateGameObject("plain").AddComponent<Recorder>());
    made.push_back(&engine::CreateGameObject("back").AddComponent<BackProbe>());
    made.push_back(&engine::CreateGameObject("virtual").AddComponent<VirtualProbe>());
    made.push_back(&engine::CreateGameObject("shifted").AddComponent<ShiftedVirtualProbe>());
  }
  std::vector<Probed*> expected;
  for (engine::Component* c : made) {
    // dynamic_cast gives the correct address for each object and null for the Recorder, so of ten
    // components eight remain, in order of creation.
    if (auto* p = dynamic_cast<Probed*>(c)) expected.push_back(p);
  }
  ASSERT_EQ(expected.size(), 8u);
  for (int search = 0; search < 2; ++search) {  // the second search is answered from what the first learnt
    EXPECT_EQ(engine::FindObjectsOfType<Probed>(true), expected);
    EXPECT_EQ(engine::Runtime::Get().world().FindObjectOfType<Probed>(true), expected.front());
    // Two VirtualProbe objects and the two ShiftedVirtualProbe objects derived from it.
    EXPECT_EQ(engine::FindObjectsOfType<VirtualProbe>(true).size(), 4u);
    // Two BackProbe and two ShiftedVirtualProbe objects. Padding is no component type either, so
    // it has to be found by casting across.
    EXPECT_EQ(engine::FindObjectsOfType<Padding>(true).size(), 4u);
  }
  for (Probed* p : expected) p->probe = 7;  // each pointer is a live Probed
  // Reads the values back through a fresh search; a pointer that is off by a base's size would not
  // show the 7 written through the expected one.
  for (Probed* p : engine::FindObjectsOfType<Probed>(true)) EXPECT_EQ(p->probe, 7);
}

TEST(TypeRegistry, KnowsNamesBasesFieldsAndHooks) {
  const engine::TypeInfo& info = engine::TypeOf<Holder>();
  EXPECT_EQ(info.name, "Holder");
  // Compares addresses: the lookup by name must return the very object that TypeOf returns, not an
  // equal copy.
  EXPECT_EQ(engine::TypeRegistry::Instance().Find("Holder"), &info);
  ASSERT_NE(info.FindField("value"), nullptr);
  EXPECT_EQ(info.FindField("value")->type->name, "float");
  EXPECT_EQ(info.FindField("innerRecorder")->type->name, "Ref<Recorder>");
  EXPECT_EQ(info.hooks, 0u);
  // Recorder overrides other hooks as well, so the mask is cut down to the Update bit before
  // comparing.
  EXPECT_EQ(engine::TypeOf<Recorder>().hooks & engine::Hook::Update, engine::Hook::Update);
  EXPECT_TRUE(info.create != nullptr);
}

}  // namespace

namespace first {
class Same : public engine::Behaviour {};
}  // namespace first
namespace second {
class Same : public engine::Behaviour {};
}  // namespace second

TEST(TypeRegistry, SharedSimpleNamesAreFoundByQualifiedNameOnly) {
  const engine::TypeInfo& a = engine::TypeOf<first::Same>();
  const engine::TypeInfo& b = engine::TypeOf<second::Same>();
  EXPECT_EQ(a.name, "Same");
  // With two candidates the short name yields null instead of picking one, although each type
  // still reports "Same" as its name.
  EXPECT_EQ(engine::TypeRegistry::Instance().Find("Same"), nullptr);
  EXPECT_EQ(engine::TypeRegistry::Instance().Find("first::Same"), &a);
  EXPECT_EQ(engine::TypeRegistry::Instance().Find("second::Same"), &b);
}

namespace first {
struct Outer {
  struct Inner {};
};
template <class T>
struct Box {};
}  // namespace first

// Registered names are the demangler's, whether the compiler's signature gave them or not.
TEST(TypeRegistry, NamesAreTheDemanglersForEveryKindOfType) {
  struct Local {};
  // An empty signatureName means the compiler's signature gave no usable name. The plain flag says
  // which outcome is expected, and only a non-empty name is compared with the demangled one.
  const auto expectName = [](const std::type_info& type, std::string_view signatureName, bool plain) {
    const std::string demangled = engine::detail::QualifiedTypeName(type);
    EXPECT_EQ(!signatureName.empty(), plain) << demangled;
    if (plain) {
      EXPECT_EQ(signatureName, demangled);
    }
  };
  expectName(typeid(first::Same), engine::detail::PlainTypeName<first::Same>::value, true);
  expectName(typeid(first::Outer::Inner), engine::detail::PlainTypeName<first::Outer::Inner>::value, true);
  // Template instances, types in an anonymous namespace and types local to a function are the
  // kinds expected to come back empty.
  expectName(typeid(first::Box<int>), engine::detail::PlainTypeName<first::Box<int>>::value, false);
  expectName(typeid(Holder), engine::detail::PlainTypeName<Holder>::value, false);  // anonymous namespace
  expectName(typeid(Local), engine::detail::PlainTypeName<Local>::value, false);
  EXPECT_EQ(engine::TypeOf<first::Outer::Inner>().qualifiedName, "first::Outer::Inner");
  EXPECT_EQ(engine::TypeOf<first::Box<first::Same>>().qualifiedName, "first::Box<first::Same>");
  // Only the qualifier in front of the template is dropped. Cutting at the last "::" would land
  // inside the argument and leave "Same>".
  EXPECT_EQ(engine::TypeOf<first::Box<first::Same>>().name, "Box<first::Same>");
}

TEST(TypeRegistry, RecordFieldsRefuseValuesOutOfRange) {
  struct Row {
    std::string json;
    bool ok;
  };
  // A number for count must be whole and fit an int: 3.0 passes, 3.5 does not, and 4294967296 is
  // 2^32, beyond 32 bits. 1e39 exceeds the largest float, about 3.4e38. Strings are not converted,
  // and an unknown key fails the whole record.
  const Row rows[] = {{R"({"count": 3})", true},          {R"({"count": 3.0})", true},
                      {R"({"count": 3.5})", false},       {R"({"count": 4294967296})", false},
                      {R"({"count": "3"})", false},       {R"({"ratio": 1e39})", false},
                      {R"({"ratio": 0.25, "count": -2})", true}, {R"({"unknown": 1})", false}};
  struct Sample {
    int count = 0;
    float ratio = 0.0f;
    static void Reflect(engine::TypeBuilder<Sample>& t) {
      t.Field("count", &Sample::count);
      t.Field("ratio", &Sample::ratio);
    }
  };
  for (const Row& row : rows) {
    // A fresh record for each row, so nothing read from one row can carry over into the next.
    Sample s;
    EXPECT_EQ(engine::FromJson(engine::Json::parse(row.json), s).ok(), row.ok) << row.json;
  }
}
