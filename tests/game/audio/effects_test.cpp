// Effects on a channel: one-shots, random picks without repeats, rate-limited and ambient
// plays, and the button sounds on the ui channel.
#include <gtest/gtest.h>

#include "audio/audio_data.h"
#include "audio/ui_button_audio.h"
#include "audio_fixture.h"

namespace {

using GlobalAudio::AudioListSetup;

// Plays effects on a MyAudioSource and observes them in two ways: the number of one-shots sounding
// on its source, and the "VOLUME: x" line logged for a play that goes through. One-shots sound on
// top of the channel's music unless the caller asks for a stop first. Tests that depend on game
// time use a HeadlessDriver with coarse frames, so each try falls on a round time. Random picks
// keep their memory in the list itself, through `lastIndex`.
class EffectsTest : public audio_test::AudioTest {};

TEST_F(EffectsTest, AnElementPlaysAsAOneShotAtItsVolumeAndMayStopWhatPlays) {
  auto channel = Channel();
  const auto music = Element(Clip("Music"));
  const auto hit = Element(Clip("Hit"), 0.7f);
  channel.PlayMusic(&music, true, false);
  channel.PlayAudioClipElement(&hit, false);
  EXPECT_TRUE(channel.isPlaying());
  // The one-shot was added while the music kept playing.
  EXPECT_EQ(channel.AudioSource()->oneShotCount(), 1);
  EXPECT_EQ(log().Texts().back(), "VOLUME: 0.7");
  EXPECT_EQ(log().entries.back().level, engine::LogLevel::Info);

  channel.PlayAudioClipElement(&hit, true);
  // isPlaying reports the source's own clip, not one-shots, so it is false although the hit is
  // sounding.
  EXPECT_FALSE(channel.isPlaying());
  // Still one, not two: the stop removed the earlier one-shot before the new one started.
  EXPECT_EQ(channel.AudioSource()->oneShotCount(), 1);

  const GlobalAudio::AudioClipElement silent;  // no clip
  // Without a clip the call returns before the stop it was asked for, so the one-shot already
  // sounding survives both calls.
  channel.PlayAudioClipElement(&silent, true);
  channel.PlayAudioClipElement(nullptr, true);
  EXPECT_EQ(channel.AudioSource()->oneShotCount(), 1);
  EXPECT_EQ(Count("VOLUME: 0.7"), 2);
}

TEST_F(EffectsTest, RandomPickNeverRepeatsWithTwoAndAlwaysGivesTheOnlyOne) {
  AudioListSetup one;
  one.List = {Element(Clip("A"))};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(one.GetRandomAudioClipElement(), &one.List[0]);
  // A list of one skips the no-repeat rule and leaves the index untouched; excluding the last pick
  // would leave nothing to choose.
  EXPECT_EQ(one.lastIndex, -1);

  AudioListSetup two;
  two.List = {Element(Clip("A")), Element(Clip("B"))};
  // Matches the list's own starting value, so the first pick may be either element.
  int previous = -1;
  for (int i = 0; i < 20; ++i) {
    engine::audio::AudioClip* clip = two.GetRandomAudioClip();
    ASSERT_NE(clip, nullptr);
    const int index = clip == two.List[0].clip.get() ? 0 : 1;
    // With two elements, ruling out the last one makes the picks alternate after the first.
    EXPECT_NE(index, previous) << "pick " << i;
    EXPECT_EQ(two.lastIndex, index);
    previous = index;
  }

  AudioListSetup empty;
  EXPECT_EQ(empty.GetRandomAudioClipElement(), nullptr);
  auto channel = Channel();
  channel.PlayAudioListSetup(&empty);
  channel.PlayAudioListSetup(nullptr);
  channel.PlayAudioListSetup(&two);
  // Only the third call had something to play.
  EXPECT_EQ(channel.AudioSource()->oneShotCount(), 1);
}

TEST_F(EffectsTest, CopiesAreDeepAndStartFresh) {
  AudioListSetup list;
  list.List = {Element(Clip("A"), 0.3f), Element(Clip("B"))};
  // The original is put in a used state, so the checks below can tell a reset from a plain copy.
  list.List[0].alreadyPlayed = true;
  list.lastIndex = 1;
  AudioListSetup copy = list.GetCopy();
  ASSERT_EQ(copy.List.size(), 2u);
  // The elements are new but still point at the same clip; the audio itself is not duplicated.
  EXPECT_EQ(copy.List[0].clip.get(), list.List[0].clip.get());
  EXPECT_EQ(copy.List[0].volume, 0.3f);
  EXPECT_FALSE(copy.List[0].alreadyPlayed);
  EXPECT_EQ(copy.lastIndex, -1);
}

TEST_F(EffectsTest, RateLimitedPlaysFollowGameTime) {
  engine::HeadlessDriver tenths(runtime(), 0.1f);
  auto channel = Channel();
  auto* clip = Clip("Squeak");
  // Game time at each try (0.1 s frames), and whether the play went through.
  const std::vector<std::pair<int, bool>> tries = {{0, false}, {3, false}, {5, true}, {7, false},
                                                   {9, false}, {10, true}, {16, true}, {17, false}};
  int frame = 0;
  // `at` counts frames from the start of the test: 5 means 0.5 s. The first play also has to wait
  // out the interval, measured from time 0. After the play at 0.5 s the tries at 0.7 and 0.9 are
  // refused, and 1.0 passes because exactly 0.5 s is enough. A refused try does not restart the
  // wait.
  for (const auto& [at, plays] : tries) {
    tenths.Step(at - frame);
    frame = at;
    const int before = Count("VOLUME: 1");
    channel.PlayClipWithInterval(clip, 1.0f, 0.5f);
    EXPECT_EQ(Count("VOLUME: 1") - before, plays ? 1 : 0) << "at " << engine::Time::time();
  }
  // An interval of 0 makes the play due, so only the missing clip can stop it.
  channel.PlayClipWithInterval(nullptr, 1.0f, 0.0f);
  EXPECT_EQ(Count("VOLUME: 1"), 3);
}

TEST_F(EffectsTest, AmbientElementsPlayWhenTheirTimeHasComeAndTheCallerResetsTheTimer) {
  engine::HeadlessDriver quarters(runtime(), 0.25f);
  auto channel = Channel();
  GlobalAudio::AmbientIntervalClipElement birds;
  birds.clip = Clip("Birds");
  birds.intervalRange = {1.0f, 2.0f};
  quarters.Step(4);  // 1 s
  birds.ResetTimer();
  // The timer is reset at 1 s and adds a random wait of 1 to 2 s, so the next play falls between 2
  // and 3 s.
  EXPECT_GE(birds.nextPlayTime, 2.0f);
  EXPECT_LE(birds.nextPlayTime, 3.0f);
  channel.PlayAmbientInterval(&birds);
  EXPECT_EQ(Count("VOLUME: 1"), 0);
  while (!birds.CanPlay()) quarters.Step();
  channel.PlayAmbientInterval(&birds);
  channel.PlayAmbientInterval(&birds);  // still due: the timer was not reset
  // Playing does not move the timer, so both calls went through; a caller that wants one play per
  // interval has to call ResetTimer itself.
  EXPECT_EQ(Count("VOLUME: 1"), 2);
  EXPECT_GE(engine::Time::time(), birds.nextPlayTime);
}

TEST_F(EffectsTest, RandomPitchStaysWithinItsRange) {
  auto channel = Channel();
  // Repeated because one random value could fall inside the range by luck.
  for (int i = 0; i < 50; ++i) {
    channel.SetMinMaxRandomPitch(0.9f, 1.1f);
    EXPECT_GE(channel.AudioSource()->pitch(), 0.9f);
    EXPECT_LE(channel.AudioSource()->pitch(), 1.1f);
  }
  channel.SetPitch(1.5f);
  EXPECT_EQ(channel.AudioSource()->pitch(), 1.5f);
}

TEST_F(EffectsTest, ButtonSoundsGoToTheUiChannelAndNeedAManager) {
  auto& button = engine::CreateGameObject("Button").AddComponent<GlobalAudio::UI::UIButtonAudio>();
  button.hoverClip = Element(Clip("Hover"), 0.2f);
  button.clickClip = Element(Clip("Click"), 0.4f);
  // The button looks the manager up when the event arrives, so it can exist before the manager
  // does.
  button.OnPointerEnter();  // no manager yet: nothing
  EXPECT_TRUE(log().entries.empty());

  auto& manager = engine::CreateGameObject("AudioManager").AddComponent<GlobalAudio::AudioManager>();
  manager.ui = Channel("UI");
  button.OnPointerEnter();
  button.OnPointerClick();
  // The volumes tell the two sounds apart: 0.2 is the hover and 0.4 the click.
  EXPECT_EQ(log().Texts(), (std::vector<std::string>{"VOLUME: 0.2", "VOLUME: 0.4"}));
  EXPECT_EQ(manager.UI().AudioSource()->oneShotCount(), 2);

  // With the clip cleared, a click is ignored without a message, so the log keeps its two entries.
  button.clickClip.clip.Reset();
  button.OnPointerClick();
  EXPECT_EQ(log().entries.size(), 2u);
}

}  // namespace
