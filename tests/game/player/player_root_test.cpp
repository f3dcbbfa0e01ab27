// The player root: spawn contract, one root at a time, tag and layer, gathered parts and lists.
#include "engine/core/layers.h"
#include "engine/physics/box_collider.h"
#include "engine/render/renderer.h"
#include "player/camera/base_camera_controller.h"
#include "player/presentation/player_audio_manager.h"
#include "player/root/default_player_ref.h"
#include "player_fixture.h"

namespace player_test {
namespace {

// Checks what a player root does on creation: it claims the static instance, spreads its tag and
// layer over its objects and gathers its parts, or logs an error where it can't. Some tests spawn
// the shipped template; the others use BuildRoot to make a bare root with a hierarchy or layer
// mask the template does not have. Results are read from the root's accessors and from the
// captured log, with ErrorCount showing that nothing beyond the expected errors was reported.
// Since the instance is static, a root has to be gone before the next one can take its place.
class PlayerRootTest : public PlayerTest {
 protected:
  int VelnaRef() const { return engine::LayerMask::NameToLayer("VelnaRef"); }
  static void ForEachObject(engine::GameObject& root, const std::function<void(engine::GameObject&)>& fn) {
    fn(root);
    for (engine::Transform* child : root.transform().children()) ForEachObject(child->gameObject(), fn);
  }
  static int ErrorCount(const engine::CaptureLogSink& log) {
    int n = 0;
    for (const auto& e : log.entries) n += e.level == engine::LogLevel::Error ? 1 : 0;
    return n;
  }
};

TEST_F(PlayerRootTest, SpawnedTemplateIsTheInstanceWithItsPartsTagAndLayer) {
  FlatGround();
  PlayerRefTenLevels& p = Spawn();
  EXPECT_EQ(PlayerRefTenLevels::instance.get(), &p);
  EXPECT_EQ(ErrorCount(log()), 0);
  // The index is asserted because the log text expected below spells out layer 8, and BuildRoot's
  // mask uses the same bit.
  ASSERT_EQ(VelnaRef(), 8);
  int objects = 0;
  ForEachObject(p.gameObject(), [&](engine::GameObject& go) {
    ++objects;
    // Returning skips this one object only; ForEachObject still goes on to the camera's children,
    // and they must carry the player's tag and layer.
    if (go.name() == "Main Camera") return;  // the rig's camera keeps its own tag and layer
    EXPECT_EQ(go.tag(), "Player") << go.name();
    EXPECT_EQ(go.layer(), VelnaRef()) << go.name();
  });
  // Guards the loop above, which would prove little if the walk had met only a few objects.
  EXPECT_GT(objects, 10);
  const engine::Camera* camera = p.CamController() != nullptr ? p.CamController()->MainCamera() : nullptr;
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->tag(), "MainCamera");
  EXPECT_EQ(camera->gameObject().layer(), 0);
  EXPECT_EQ(log().Count("<color=green>Não pode aplicar a tag 'Player e Layer '8' a camera'</color>"), 1);
  EXPECT_NE(p.FallDetect(), nullptr);
  EXPECT_NE(p.FallHeight(), nullptr);
  EXPECT_NE(p.FricctionPreset(), nullptr);
  EXPECT_NE(p.JumpFeature(), nullptr);
  EXPECT_NE(p.BoostFeature(), nullptr);
  EXPECT_NE(p.CollisionPump(), nullptr);
  EXPECT_NE(p.PlayerAudioManager(), nullptr);
  EXPECT_EQ(p.Rb(), p.GetComponent<engine::Rigidbody>());
  EXPECT_EQ(p.PCollider(), p.GetComponent<engine::BoxCollider>());
  EXPECT_NE(p.WcController(), nullptr);
  EXPECT_FALSE(p.HaveFather());
  // Seat, backrest, rider, footrest, four wheels and the fall detector's box.
  EXPECT_EQ(p.AllColliders().size(), 9u);
  EXPECT_EQ(p.AllColliders().front().get(), p.PCollider());
  // Backrest, seat, footrest and the four tyres.
  EXPECT_EQ(p.AllMeshRenderer().size(), 7u);
  EXPECT_EQ(p.AllSkinnedMeshRenderer().size(), 1u);
}

TEST_F(PlayerRootTest, SecondRootLogsAndDestroysItselfAndALaterRootTakesOver) {
  FlatGround();
  PlayerRefTenLevels& first = Spawn();
  // With a null preset SpawnPlayer does not touch the controller or friction members, which this
  // second root need not have filled in.
  PlayerRefTenLevels& second = Spawn({3.0f, kRideHeight, 0.0f}, engine::Quaternion::identity(), nullptr);
  const engine::LogEntry* duplicate = nullptr;
  for (const auto& e : log().entries) {
    if (e.text == "Mais de uma instancia. WheelchairPlayer(Clone) Destruido. Instancia original:") duplicate = &e;
  }
  ASSERT_NE(duplicate, nullptr);
  EXPECT_EQ(duplicate->level, engine::LogLevel::Error);
  // The entry's context is the surviving root, while its text names the destroyed one.
  EXPECT_EQ(duplicate->contextName, first.gameObject().name());
  // The second root is still there until the frame is over, so a weak reference is taken now;
  // after the step the reference `second` must not be used.
  engine::Ref<engine::GameObject> secondObject(&second.gameObject());
  Step();
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(PlayerRefTenLevels::instance.get(), &first);
  // The second template carries a boost feature too, and it must not have replaced the first one's
  // static instance.
  EXPECT_EQ(WcAirBoostFeatureTenLevels::instance.get(), first.BoostFeature());

  // The level unloads with its player; the next one spawned is the instance, without an error.
  engine::DestroyImmediate(&first.gameObject());
  EXPECT_FALSE(PlayerRefTenLevels::instance);
  log().Clear();
  PlayerRefTenLevels& next = Spawn();
  EXPECT_EQ(PlayerRefTenLevels::instance.get(), &next);
  EXPECT_EQ(WcAirBoostFeatureTenLevels::instance.get(), next.BoostFeature());
  EXPECT_EQ(ErrorCount(log()), 0);
}

// A root built in code: created inactive so its fields are set before its creation hook runs.
template <class Root>
Root& BuildRoot(const std::function<void(engine::GameObject&, Root&)>& setUp) {
  engine::GameObject& go = engine::CreateGameObject("Root");
  go.SetActive(false);
  Root& root = go.AddComponent<Root>();
  // A single bit, so the mask names exactly one layer, 8. setUp runs afterwards and may replace
  // it, as the mask test does.
  root.playerLayer.value = 1u << 8;
  setUp(go, root);
  go.SetActive(true);
  return root;
}

TEST_F(PlayerRootTest, CameraObjectKeepsItsTagAndLayerWhileItsChildrenTakeThePlayers) {
  engine::GameObject* camera = nullptr;
  engine::GameObject* lens = nullptr;
  BuildRoot<DefaultPlayerRef>([&](engine::GameObject& go, DefaultPlayerRef&) {
    camera = &engine::CreateGameObject("Camera");
    camera->set_tag("MainCamera");
    // Layer 5 is neither the default 0 nor the player's 8, so both a reset and an overwrite would
    // show.
    camera->set_layer(5);
    camera->transform().SetParent(&go.transform());
    lens = &engine::CreateGameObject("Lens");
    // The lens sits below the camera to show that the exception covers the camera object alone and
    // not its subtree.
    lens->transform().SetParent(&camera->transform());
  });
  EXPECT_EQ(camera->tag(), "MainCamera");
  EXPECT_EQ(camera->layer(), 5);
  EXPECT_EQ(lens->tag(), "Player");
  EXPECT_EQ(lens->layer(), 8);
  EXPECT_EQ(log().Count("<color=green>Não pode aplicar a tag 'Player e Layer '8' a camera'</color>"), 1);
}

TEST_F(PlayerRootTest, PartOnAnInactiveChildIsNotFoundAndNothingIsAdded) {
  PlayerRefTenLevels& root = BuildRoot<PlayerRefTenLevels>([](engine::GameObject& go, PlayerRefTenLevels&) {
    engine::GameObject& hidden = engine::CreateGameObject("Hidden");
    hidden.transform().SetParent(&go.transform());
    // The search for parts passes over inactive objects, so the jump feature added here counts as
    // missing.
    hidden.SetActive(false);
    hidden.AddComponent<WcJumpFeatureTenLevels>();
  });
  EXPECT_EQ(root.JumpFeature(), nullptr);
  EXPECT_TRUE(log().Has(engine::LogLevel::Error, "Component WcJumpFeatureTenLevels não encontrado no Root"));
  EXPECT_TRUE(log().Has(engine::LogLevel::Error, "Component Rigidbody não encontrado no Root"));
  // A missing part is only reported: the root stays without it instead of adding a replacement to
  // itself.
  EXPECT_EQ(root.GetComponent<WcJumpFeatureTenLevels>(), nullptr);
  EXPECT_EQ(root.GetComponent<engine::Rigidbody>(), nullptr);
}

TEST_F(PlayerRootTest, LayerMaskWithoutExactlyOneLayerIsRefused) {
  // No bit set and two bits set (256 + 512 = 768) are the two ways a mask can fail to name one
  // layer.
  for (const std::uint32_t mask : {0u, (1u << 8) | (1u << 9)}) {
    SCOPED_TRACE(mask);
    log().Clear();
    DefaultPlayerRef& root = BuildRoot<DefaultPlayerRef>([&](engine::GameObject& go, DefaultPlayerRef& r) {
      r.playerLayer.value = mask;
      // Layer 3 differs from the default, so finding it unchanged proves that the refused mask
      // wrote nothing.
      go.set_layer(3);
    });
    EXPECT_EQ(root.gameObject().layer(), 3);
    EXPECT_EQ(root.gameObject().tag(), "Untagged");
    EXPECT_EQ(ErrorCount(log()), 1);
    // Removed here so the next round starts without a leftover root and its single expected error
    // stays the only one.
    engine::DestroyImmediate(&root.gameObject());
  }
}

}  // namespace
}  // namespace player_test
