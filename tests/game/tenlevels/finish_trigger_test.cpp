// The finish line: only the player, only once, the challenge on the last level, the fireworks.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/particle_system.h"
#include "ten_levels_fixture.h"
#include "tenlevels/mode/end_level_trigger_ten_levels.h"

namespace {

using namespace tenlevels_test;
using engine::LogLevel;

// Sends colliders into a finish line and checks which of them end the level, what events follow
// and what the fireworks do. Most tests call OnTriggerEnter directly with a tagged body, and one
// lets a moving body cross the line through physics. The mode and a running level come first, then
// the finish, then a Step in which the trigger starts and finds its collider and the mode. Events
// are cleared before the crossing, so the list holds only what the finish caused.
class FinishTriggerTest : public TenLevelsTest {
 protected:
  // The box is left as a solid collider here; turning it into a trigger is the component's work
  // when it starts.
  EndLevelTriggerTenLevels& MakeFinish(engine::Vector3 at = {}) {
    engine::GameObject& go = engine::CreateGameObject("Finish");
    go.transform().SetPosition(at);
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.set_size({4.0f, 4.0f, 1.0f});
    return go.AddComponent<EndLevelTriggerTenLevels>();
  }
  // Has no rigidbody, since these bodies are passed to OnTriggerEnter by hand. The tag is what
  // tells a player from anything else.
  engine::Collider& MakeBody(const std::string& tag) {
    engine::GameObject& go = engine::CreateGameObject("Body");
    go.set_tag(tag);
    return go.AddComponent<engine::SphereCollider>();
  }
};

TEST_F(FinishTriggerTest, OnlyThePlayerFinishesAndOnlyOnce) {
  TenLevelsGameMode& mode = CreateMode();
  PlayLevel(0, ETenLevelsDifficulty::Easy);
  EndLevelTriggerTenLevels& finish = MakeFinish();
  Step();
  EXPECT_TRUE(finish.myCollider->isTrigger());
  EXPECT_EQ(finish.tenLevels.get(), &mode);
  events.clear();
  log().Clear();

  finish.OnTriggerEnter(MakeBody("Untagged"));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(log().Texts(), (std::vector<std::string>{"Chegou ao final"}));
  // A stranger must not use up the finish, or the player arriving later would be ignored.
  EXPECT_FALSE(finish.finished);

  engine::Collider& player = MakeBody("Player");
  finish.OnTriggerEnter(player);
  ASSERT_EQ(events.size(), 1u);
  // rfind from position 0 tests for a prefix, as the event text goes on with details of the run.
  EXPECT_EQ(events[0].rfind("LevelCompleted(", 0), 0u);
  EXPECT_TRUE(log().HasText("Level Finalizado"));
  EXPECT_TRUE(log().HasText("LEVEL COMPLETED!"));
  EXPECT_TRUE(finish.finished);

  log().Clear();
  finish.OnTriggerEnter(MakeBody("Player"));  // a second player collider
  EXPECT_EQ(events.size(), 1u);
  // The arrival is logged for every body, but once finished is set nothing more follows.
  EXPECT_EQ(log().Texts(), (std::vector<std::string>{"Chegou ao final"}));
}

TEST_F(FinishTriggerTest, TheLastLevelCompletesTheChallenge) {
  CreateMode();
  // Index 2 is the last level of the fixture's mode, so this finish also ends the challenge, and
  // the level's own event comes first.
  PlayLevel(2, ETenLevelsDifficulty::Easy);
  EndLevelTriggerTenLevels& finish = MakeFinish();
  Step();
  events.clear();
  finish.OnTriggerEnter(MakeBody("Player"));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].rfind("LevelCompleted(", 0), 0u);
  EXPECT_EQ(events[1], "ChallengeCompleted");
  EXPECT_TRUE(log().HasText("CHALLENGE COMPLETED - Todos os levels finalizados!"));
}

TEST_F(FinishTriggerTest, AFinishAfterTheFallIsNoFinish) {
  TenLevelsGameMode& mode = CreateMode();
  PlayLevel(0, ETenLevelsDifficulty::Easy);
  EndLevelTriggerTenLevels& finish = MakeFinish();
  Step();
  mode.PlayerDeath();
  events.clear();
  finish.OnTriggerEnter(MakeBody("Player"));
  EXPECT_TRUE(events.empty());
  // The death has already ended the attempt, so the trigger refuses the finish and does not mark
  // itself as used.
  EXPECT_FALSE(finish.finished);
}

TEST_F(FinishTriggerTest, WithoutAModeTheFinishIsReportedOnce) {
  EndLevelTriggerTenLevels& finish = MakeFinish();
  Step();
  finish.OnTriggerEnter(MakeBody("Player"));
  EXPECT_TRUE(log().Has(LogLevel::Error, "MODO DE JOGO NÃO É MULTISCENE!"));
  // Marked as finished even though no mode was there to receive it.
  EXPECT_TRUE(finish.finished);
}

TEST_F(FinishTriggerTest, ThePlayerBodyCrossingTheLineFinishesThroughPhysics) {
  CreateMode();
  PlayLevel(0, ETenLevelsDifficulty::Easy);
  MakeFinish({0.0f, 0.0f, 5.0f});
  engine::GameObject& chair = engine::CreateGameObject("Chair");
  chair.set_tag("Player");
  auto& body = chair.AddComponent<engine::Rigidbody>();
  // Without gravity the body keeps its height and flies straight through the box.
  body.set_useGravity(false);
  chair.AddComponent<engine::SphereCollider>();
  body.set_velocity({0.0f, 0.0f, 5.0f});
  events.clear();
  // At 5 units per second it covers about 10 in this time. The box spans z 4.5 to 5.5, so the body
  // enters and leaves it, and still only one finish is counted.
  RunFor(2.0);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].rfind("LevelCompleted(", 0), 0u);
  EXPECT_EQ(log().Count("Level Finalizado"), 1);
}

TEST_F(FinishTriggerTest, FireworksAndTheirSound) {
  CreateMode();
  PlayLevel(0, ETenLevelsDifficulty::Easy);
  EndLevelTriggerTenLevels& finish = MakeFinish();
  auto clip = engine::audio::AudioClip::Constant("Fogos", 0.1f, 3.0f);
  auto& source = finish.gameObject().AddComponent<engine::audio::AudioSource>();
  // Keeps the source silent until the finish starts it.
  source.set_playOnAwake(false);
  engine::GameObject& point = engine::CreateGameObject("Point");
  point.transform().SetPosition({1.0f, 2.0f, 3.0f});
  const char* names[] = {"FogoA", "FogoB", "FogoC"};
  engine::Ref<engine::GameObject>* slots[] = {&finish.fogo1, &finish.fogo2, &finish.fogo3};
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& t = world().CreateTemplate(names[i]);
    t.AddComponent<engine::ParticleSystem>();
    *slots[i] = &t;
  }
  finish.fogosAudio = clip.get();
  finish.audioSource = &source;
  finish.point = &point.transform();
  Step();
  finish.OnTriggerEnter(MakeBody("Player"));

  EXPECT_EQ(source.volume(), 0.25f);
  const auto fireworks = engine::FindObjectsOfType<engine::ParticleSystem>();
  // Three in total, so the templates are not counted, only the copies made from them.
  ASSERT_EQ(fireworks.size(), 3u);
  // The fireworks stand 5 units apart along x around the point: 1 + 5 = 6, then 1, then 1 - 5 =
  // -4.
  EXPECT_EQ(fireworks[0]->transform().position(), engine::Vector3(6.0f, 2.0f, 3.0f));
  EXPECT_EQ(fireworks[1]->transform().position(), engine::Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(fireworks[2]->transform().position(), engine::Vector3(-4.0f, 2.0f, 3.0f));
  EXPECT_TRUE(fireworks[0]->isPlaying());

  RunFor(1.9);  // the fade starts 1 s before the clip's end (3 s)
  EXPECT_EQ(source.volume(), 0.25f);
  // Now 2.5 s into the clip, half way through the fade that began at 2 s.
  RunFor(0.6);
  EXPECT_LT(source.volume(), 0.25f);
  RunFor(1.0);
  EXPECT_EQ(source.volume(), 0.25f);  // stopped, and back to its volume
}

TEST_F(FinishTriggerTest, NoSoundMeansNoFireworks) {
  CreateMode();
  PlayLevel(0, ETenLevelsDifficulty::Easy);
  EndLevelTriggerTenLevels& finish = MakeFinish();
  engine::GameObject& t = world().CreateTemplate("Fogo");
  t.AddComponent<engine::ParticleSystem>();
  finish.fogo1 = &t;
  // A firework and its place are given but no clip or source, and without sound nothing is
  // launched. The finish itself still counts.
  finish.point = &finish.transform();
  Step();
  finish.OnTriggerEnter(MakeBody("Player"));
  EXPECT_TRUE(engine::FindObjectsOfType<engine::ParticleSystem>().empty());
  EXPECT_TRUE(finish.finished);
}

}  // namespace
