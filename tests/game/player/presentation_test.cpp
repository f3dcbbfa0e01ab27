// The chair's presentation on the shipped template: the wheel animation parameters, the player's
// sounds on the SFX channel, the motor sound and the blob shadow.
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics_types.h"
#include "engine/render/blob_shadow.h"
#include "player/presentation/engine_sound_controller.h"
#include "player/presentation/player_audio_manager.h"
#include "player/presentation/shadow_blob_setup.h"
#include "player/presentation/wc_anim_controller_ten_levels.h"
#include "player_fixture.h"

namespace player_test {
namespace {

// Drives, drops or bumps a chair spawned from the template and compares the Animator, AudioSource
// and BlobShadow at the end of each chain with the driving state that feeds them. The cool-down
// test calls OnCollisionEnter itself instead, since it needs hits at exact moments. Collision
// sounds are followed through the channel's one-shot count and through log lines, and the log is
// cleared between phases so that a count belongs to one phase only.
class PresentationTest : public PlayerTest {
 protected:
  PlayerAudioManager& Sounds(PlayerRefTenLevels& p) { return *p.PlayerAudioManager(); }
  static engine::audio::AudioSource& Source(const GlobalAudio::MyAudioSource& channel) { return *channel.AudioSource(); }
};

TEST_F(PresentationTest, WheelParametersFollowTheRearWheelsSpeeds) {
  FlatGround();
  PlayerRefTenLevels& p = Spawn();
  auto& anim = *p.GetComponentInChildren<WcAnimControllerTenLevels>();
  engine::Animator& animator = *anim.animator;
  const BaseWheelchairController& c = *p.wcController;
  // Works out the expected pair from the wheel's speed. A side turns when the chair is grounded
  // and the wheel exceeds 0.1 km/h; its animation speed then runs from 0.5 to 2, for example 0.5 +
  // 0.5 x 1.5 = 1.25 at half the current limit. A standing side gets 1, not 0.5.
  const auto expectSide = [&](const char* moving, const char* speed, float wheelKmh) {
    const bool turns = c.isGrounded && std::fabs(wheelKmh) > 0.1f;
    EXPECT_EQ(animator.GetBool(moving), turns) << moving;
    const float share = std::fmin(std::fabs(wheelKmh) / c.currentSpeedLimit, 1.0f);
    EXPECT_NEAR(animator.GetFloat(speed), turns ? 0.5f + share * 1.5f : 1.0f, 1e-4f) << speed;
  };
  RunFor(1.0);  // settled, standing
  EXPECT_FALSE(animator.GetBool("LeftMoving"));
  EXPECT_EQ(animator.GetFloat("RightSpeed"), 1.0f);

  Hold("<Keyboard>/w");
  Hold("<Keyboard>/d");  // a turn: the two sides turn at different speeds
  // Compared after each frame while the chair pulls away, because the wheel speeds and the current
  // limit may differ from one frame to the next.
  for (int frame = 0; frame < 90; ++frame) {
    Step();
    expectSide("LeftMoving", "LeftSpeed", c.GetCurrentSpeedWheelRL());
    expectSide("RightMoving", "RightSpeed", c.GetCurrentSpeedWheelRR());
  }
  EXPECT_TRUE(animator.GetBool("RightMoving"));
  EXPECT_GT(animator.GetFloat("LeftSpeed"), 0.5f);
  // Shows that the two sides are fed by different wheels; equal values would let a mixed-up side
  // pass the loop above.
  EXPECT_NE(anim.wheelSpeedRL, anim.wheelSpeedRR);

  // In the air both sides stand: false and 1.
  p.rb->set_position(p.rb->position() + engine::Vector3{0.0f, 3.0f, 0.0f});
  // Grounding is refreshed by the simulation and not by moving the body, so the test waits for it
  // and then gives the animation one more step.
  ASSERT_TRUE(RunUntil([&] { return !c.isGrounded; }, 1.0));
  Step();
  EXPECT_FALSE(animator.GetBool("LeftMoving"));
  EXPECT_FALSE(animator.GetBool("RightMoving"));
  EXPECT_EQ(animator.GetFloat("LeftSpeed"), 1.0f);
  EXPECT_EQ(animator.GetFloat("RightSpeed"), 1.0f);
}

TEST_F(PresentationTest, ALandingAndABumpPlayThroughTheSfxChannel) {
  FlatGround();
  // Fills z 3.75 to 4.25 and y 0 to 1, straight ahead of a chair that faces +Z.
  engine::GameObject& wall = Slab("Wall", {0.0f, 1.0f, 4.0f}, {10.0f, 1.0f, 0.5f});
  (void)wall;
  PlayerRefTenLevels& p = Spawn({0.0f, kRideHeight + 3.0f, 0.0f});
  PlayerAudioManager& sounds = Sounds(p);
  engine::audio::AudioSource& channel = Source(sounds.playerAudioSource);
  ASSERT_NE(channel.outputAudioMixerGroup(), nullptr);
  EXPECT_EQ(channel.outputAudioMixerGroup()->name(), "SFX");
  EXPECT_EQ(Source(sounds.jumpAudioSource).outputAudioMixerGroup()->name(), "SFX");

  ASSERT_TRUE(RunUntil([&] { return channel.oneShotCount() > 0; }, 3.0));
  EXPECT_EQ(log().Count("VOLUME: 1"), 1);  // the ground impact, at its authored volume
  EXPECT_TRUE(p.wcController->isGrounded);

  RunFor(1.0);
  // Drops the landing's lines, so the collision and volume entries checked next come from the
  // bump.
  log().Clear();
  Hold("<Keyboard>/w");
  ASSERT_TRUE(RunUntil([&] { return log().HasText("Generic collision audio played"); }, 5.0));
  EXPECT_GE(log().Count("COLIDIU"), 1);
  EXPECT_TRUE(log().HasText("VOLUME: 0.7"));  // the generic bump's volume
  EXPECT_GT(channel.oneShotCount(), 0);
}

TEST_F(PresentationTest, CollisionsCoolDownAndGroundFromBelowStaysSilent) {
  FlatGround();
  PlayerRefTenLevels& p = Spawn();
  PlayerAudioManager& sounds = Sounds(p);
  Step();
  engine::Collision below;
  below.contacts.push_back({});
  // An upward normal stands for ground below the chair; the second collision's normal points back,
  // as from an obstacle in front.
  below.contacts.back().normal = engine::Vector3::up();
  engine::Collision side;
  side.contacts.push_back({});
  side.contacts.back().normal = engine::Vector3::back();
  log().Clear();
  // The ground hit is logged and starts the cool-down although it plays nothing, so the side hit
  // right after it is lost.
  sounds.OnCollisionEnter(below);
  sounds.OnCollisionEnter(side);  // within 0.1 s: ignored
  EXPECT_EQ(log().Count("COLIDIU"), 1);
  EXPECT_FALSE(log().HasText("Generic collision audio played"));
  // Longer than the 0.1 s cool-down, so the same side collision is now accepted.
  RunFor(0.15);
  sounds.OnCollisionEnter(side);
  EXPECT_EQ(log().Count("COLIDIU"), 2);
  EXPECT_EQ(log().Count("Generic collision audio played"), 1);
}

TEST_F(PresentationTest, TheMotorFollowsTheAcceleration) {
  FlatGround();
  PlayerRefTenLevels& p = Spawn();
  auto& motor = *p.GetComponentInChildren<EngineSoundController>();
  engine::audio::AudioSource& source = *motor.audioSource;
  EXPECT_EQ(source.pitch(), 0.8f);
  EXPECT_EQ(source.volume(), 0.3f);
  EXPECT_TRUE(source.loop());
  Step();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.clip(), motor.engineClip.get());

  Hold("<Keyboard>/w");
  // Long enough for the smoothing to catch up with the acceleration, which the 0.02 tolerances
  // below rely on.
  RunFor(4.0);
  const float a = p.wcController->currentAcceleration;
  EXPECT_GT(a, 0.8f);
  // Pitch spans 0.8 to 2 and volume 0.3 to 1: an acceleration of 0.9 gives 1.88 and 0.93.
  EXPECT_NEAR(source.pitch(), 0.8f + a * 1.2f, 0.02f);
  EXPECT_NEAR(source.volume(), 0.3f + a * 0.7f, 0.02f);

  // At full acceleration it settles at pitch 2 and volume 1; no smoothing jumps there at once.
  motor.smoothingTime = 0.0f;
  // Called directly with full acceleration, so the end values do not depend on how far the drive
  // got.
  motor.UpdateEngineSound(1.0f);
  EXPECT_EQ(source.pitch(), 2.0f);
  EXPECT_EQ(source.volume(), 1.0f);
}

TEST_F(PresentationTest, TheShadowStaysUnderTheChairAndHidesOnAFall) {
  PlayerRefTenLevels& p = Spawn({0.0f, 2.0f, 0.0f});  // nothing below: the chair drops past the floor
  auto& setup = *p.GetComponent<ShadowBlobSetup>();
  engine::Transform& shadow = *setup.shadowBlob;
  Step();
  EXPECT_EQ(shadow.parent(), nullptr);  // left the player's hierarchy
  EXPECT_TRUE(shadow.GetComponent<engine::BlobShadow>()->visible());
  Step(10);
  // The height follows the chair less yOffset and needs no ground below, which this test does not
  // have.
  EXPECT_NEAR(shadow.position().y, p.transform().position().y - setup.yOffset, 1e-5f);
  EXPECT_EQ(shadow.position().x, p.transform().position().x);
  // Falling on with nothing below triggers the fall detector, and that must switch off both the
  // object and its visibility.
  ASSERT_TRUE(RunUntil([&] { return p.fallDetect->hasTriggeredFall; }, 3.0));
  EXPECT_FALSE(shadow.gameObject().activeSelf());
  EXPECT_FALSE(shadow.GetComponent<engine::BlobShadow>()->visible());
}

}  // namespace
}  // namespace player_test
