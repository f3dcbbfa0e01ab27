// The scene-authoring tools: the searches for dynamic, disabled and animated objects, what the
// clean-up moves and deletes (never what is kept across scene loads), the bone walk and the
// components switched off at creation.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core.h"
#include "engine/physics/rigidbody.h"
#include "levelobjects/authoring/bone_renderer_setup.h"
#include "levelobjects/authoring/disable_in_awake.h"
#include "levelobjects/authoring/search_dynimic_objects.h"
#include "levelobjects/register_types.h"
#include "runtime_fixture.h"

namespace {

using engine::GameObject;
using ESearchType = SearchDynimicObjects::ESearchType;

// Every test starts with a "Tools" object carrying the search component. The tests build a small
// scene around it, run a search that fills one of its public lists, and then act on that list, so
// an action without a prior search finds the list empty.
class AuthoringToolsTest : public testing_support::RuntimeTest {
 protected:
  AuthoringToolsTest() {
    LevelObjects::RegisterTypes();
    tools = &engine::CreateGameObject("Tools").AddComponent<SearchDynimicObjects>();
  }

  // Without a parent the object is a root. The body flag adds the Rigidbody that the dynamic
  // search looks for, so objects made without it serve as plain holders or bystanders.
  GameObject& Make(const std::string& name, GameObject* parent = nullptr, bool body = false) {
    GameObject& go = engine::CreateGameObject(name);
    if (parent != nullptr) go.transform().SetParent(&parent->transform(), false);
    if (body) go.AddComponent<engine::Rigidbody>();
    return go;
  }
  // A reference whose object has been destroyed tests false and becomes "(gone)", so the result
  // keeps the list's length and order and a failure shows which entry died.
  static std::vector<std::string> Names(const std::vector<engine::Ref<GameObject>>& list) {
    std::vector<std::string> out;
    for (const auto& ref : list) out.push_back(ref ? ref->name() : "(gone)");
    return out;
  }

  SearchDynimicObjects* tools = nullptr;
};

// One scene is searched four times with only the search type changing. It has a body with bodies
// below it, a body under a plain holder, an inactive body and one kept across scene loads.
TEST_F(AuthoringToolsTest, TheSearchTypeDecidesWhichRigidBodiesAreListed) {
  GameObject& car = Make("Car", nullptr, true);
  for (const char* wheel : {"WheelFL", "WheelFR"}) Make(wheel, &car, true);
  GameObject& holder = Make("Holder");
  GameObject& crate = Make("Crate", &holder, true);
  Make("Barrel", nullptr, true).SetActive(false);  // inactive ones count
  GameObject& kept = Make("Kept", nullptr, true);
  engine::DontDestroyOnLoad(kept);  // never an author's to touch
  tools->mainRoot = &car.transform();
  tools->holderDynimics = &holder.transform();
  (void)crate;

  // ParentsOnly drops the wheels because Car above them has a body, but keeps Crate, whose parent
  // Holder has none. IgnoreRoot leaves out Car and everything below it, IgnoreHolder what lies
  // below Holder. "Kept" is in no row.
  const std::vector<std::pair<ESearchType, std::vector<std::string>>> cases = {
      {ESearchType::SearchAll, {"Car", "WheelFL", "WheelFR", "Crate", "Barrel"}},
      {ESearchType::ParentsOnly, {"Car", "Crate", "Barrel"}},
      {ESearchType::IgnoreRoot, {"Crate", "Barrel"}},
      {ESearchType::IgnoreHolder, {"Car", "WheelFL", "WheelFR", "Barrel"}},
  };
  for (const auto& [type, names] : cases) {
    tools->searchType = type;
    // The lists are compared whole and in order, so each search must replace the result of the one
    // before rather than add to it.
    tools->SearchDynimicObjectsWithRigidbody();
    EXPECT_EQ(Names(tools->dynimicObjects), names) << engine::EnumName(type);
  }
  EXPECT_TRUE(log().HasText("<color=green>[Search]</color> Found 3 objects with Rigidbody (ParentsOnly)"));
  // The object's own body does not count: a wheel has Car above it, while Car has a body but no
  // parent.
  EXPECT_TRUE(SearchDynimicObjects::HasParentWithRigidbody(car.transform().GetChild(0)->gameObject().transform()));
  EXPECT_FALSE(SearchDynimicObjects::HasParentWithRigidbody(car.transform()));
}

TEST_F(AuthoringToolsTest, MovingToTheHolderTwiceMovesNothingTheSecondTime) {
  // Neither a holder nor a listed object exists yet; the holder is checked first, so its warning
  // is the one logged. With a holder assigned, the next call gets as far as the empty list.
  tools->MoveDynimicsToHolder();
  EXPECT_TRUE(log().Has(engine::LogLevel::Warning, "<color=yellow>[Search]</color> Holder not assigned"));
  GameObject& holder = Make("Holder");
  tools->holderDynimics = &holder.transform();
  tools->MoveDynimicsToHolder();
  EXPECT_TRUE(log().HasText("<color=yellow>[Search]</color> No dynamic objects to move"));

  GameObject& box = Make("Box", nullptr, true);
  // Box and holder stand at different places, so a move that kept the local position instead of
  // the world position would show.
  box.transform().SetPosition({3, 0, 0});
  holder.transform().SetPosition({1, 0, 0});
  Make("Ball", &box, true);
  tools->SearchDynimicObjectsWithRigidbody();
  tools->MoveDynimicsToHolder();
  // The list still holds both objects, but they are already under the holder, so this call reports
  // 0 where the one before reported 2.
  tools->MoveDynimicsToHolder();
  EXPECT_TRUE(log().HasText("<color=cyan>[Search]</color> Moved 2 objects to Holder"));
  EXPECT_TRUE(log().HasText("<color=cyan>[Search]</color> Moved 0 objects to Holder"));
  EXPECT_EQ(box.transform().parent(), &holder.transform());
  // The world position is kept: with the holder at x = 1, the box ends up with a local x of 2.
  EXPECT_EQ(box.transform().position(), (engine::Vector3{3, 0, 0}));  // where it was
}

// The search stores references and the deletion works from that stored list, so what happens to an
// object between the two calls matters.
TEST_F(AuthoringToolsTest, DeletingDisabledObjectsCountsTheListedOnesEvenThoseAlreadyGone) {
  tools->DeleteDisabledObjects();
  EXPECT_TRUE(log().HasText("<color=yellow>[Search]</color> No disabled objects to delete"));
  GameObject& off = Make("Off");
  off.SetActive(false);
  // Its own active flag is untouched; it is listed because its parent is off.
  Make("UnderOff", &off);  // inactive in the hierarchy too
  GameObject& gone = Make("Gone");
  gone.SetActive(false);
  Make("On");
  GameObject& kept = Make("KeptOff");
  engine::DontDestroyOnLoad(kept);
  kept.SetActive(false);

  tools->SearchDisabledObjects();
  EXPECT_EQ(Names(tools->disabledObjects), (std::vector<std::string>{"Off", "UnderOff", "Gone"}));
  EXPECT_TRUE(log().HasText("<color=yellow>[Search]</color> Found 3 disabled objects"));
  // Destroyed after the search, so its entry remains in the list as a dead reference. The deletion
  // passes over it but still reports the list's length, 3.
  engine::DestroyImmediate(&gone);
  tools->DeleteDisabledObjects();
  EXPECT_TRUE(log().HasText("<color=red>[Search]</color> Deleted 3 disabled objects"));
  EXPECT_TRUE(tools->disabledObjects.empty());
  // Lets a frame pass so that the deletions have taken effect before the world is listed.
  Step();
  std::vector<std::string> left;
  // Inactive objects are included, otherwise KeptOff would be left out of the result whether it
  // survived or not.
  for (GameObject* go : world().AllGameObjects(true)) left.push_back(go->name());
  EXPECT_EQ(left, (std::vector<std::string>{"Tools", "On", "KeptOff"}));
}

// An inactive object with an Animator must be found too, and the removal takes the component, not
// the object that carries it.
TEST_F(AuthoringToolsTest, AnimatorsAreFoundAndRemovedFromTheListedObjects) {
  tools->DeleteAnimatorComponents();
  EXPECT_TRUE(log().HasText("<color=yellow>[Search]</color> No animated objects in list"));
  GameObject& walker = Make("Walker");
  walker.AddComponent<engine::Animator>();
  GameObject& sleeper = Make("Sleeper");
  sleeper.AddComponent<engine::Animator>();
  sleeper.SetActive(false);

  tools->SearchAll();
  EXPECT_EQ(Names(tools->animedObjects), (std::vector<std::string>{"Walker", "Sleeper"}));
  EXPECT_TRUE(log().HasText("<color=magenta>[Search]</color> Found 2 objects with Animator"));
  // Only the component goes, so Sleeper is still listed but has nothing left to remove. Unlike the
  // deletion of disabled objects, this count covers components really removed: 1, not 2.
  engine::DestroyImmediate(sleeper.GetComponent<engine::Animator>());
  tools->DeleteAnimatorComponents();
  EXPECT_TRUE(log().HasText("<color=red>[Search]</color> Deleted 1 Animator components"));
  Step();
  EXPECT_EQ(walker.GetComponent<engine::Animator>(), nullptr);

  // Searches again so that ClearAll works on lists a search has just written.
  tools->SearchAll();
  tools->ClearAll();
  EXPECT_TRUE(tools->dynimicObjects.empty() && tools->disabledObjects.empty() && tools->animedObjects.empty());
  EXPECT_TRUE(log().HasText("<color=red>[Search]</color> All lists cleared"));
}

// The start bone is part of the result, and a child's whole subtree comes before its next sibling:
// Head precedes LegL. Going level by level would put LegL ahead of Head.
TEST_F(AuthoringToolsTest, BonesAreCollectedDepthFirstParentsFirst) {
  GameObject& hips = Make("Hips");
  GameObject& spine = Make("Spine", &hips);
  Make("Head", &spine);
  Make("LegL", &hips);
  std::vector<engine::Ref<engine::Transform>> bones;
  BoneRendererSetup::CollectBonesRecursive(hips.transform(), bones);
  std::vector<std::string> names;
  for (const auto& bone : bones) names.push_back(bone->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Hips", "Spine", "Head", "LegL"}));
}

// The components to switch off are listed on a template and must be off in its copy, so the copied
// list has to refer to the copy's own components.
TEST_F(AuthoringToolsTest, ListedComponentsAreSwitchedOffWhenTheObjectIsCreated) {
  GameObject& source = world().CreateTemplate("Rig");
  auto& off = source.AddComponent<engine::Animator>();
  auto& stays = source.AddComponent<engine::Animator>();
  auto& disabler = source.AddComponent<DisableInAwake>();
  // The null entry and the Transform, which is no switchable behaviour, must not disturb the
  // handling of the Animator listed before them.
  disabler.scripts = {engine::Ref<engine::Component>(&off), nullptr, engine::Ref<engine::Component>(&source.transform())};
  (void)stays;
  GameObject& copy = engine::Instantiate(source);
  const auto animators = copy.GetComponents<engine::Animator>();
  // Checked with ASSERT because the next lines index both. The order follows the order of adding:
  // the first was listed, the second was not.
  ASSERT_EQ(animators.size(), 2u);
  EXPECT_FALSE(animators[0]->enabled());
  EXPECT_TRUE(animators[1]->enabled());
}

}  // namespace
