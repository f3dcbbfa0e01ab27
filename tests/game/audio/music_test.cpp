// Music on a channel: fades on real and game time, restarts, cross-fades, pause and stop.
#include <gtest/gtest.h>

#include "audio_fixture.h"

namespace {

using engine::audio::AudioSource;

// Plays music on channels and samples volume, position and clip while the fades run. A fade is a
// tween on the source's volume, and changing, stopping or pausing music waits for the completion
// of its fade-out. The default fade duration is 2 s; changing clips and pausing use half of it for
// a fade. Setting the time scale to 0 tells fades on real time from those on game time. RunPast
// adds one frame, so a completion due at the end of the period has run before the checks.
class MusicTest : public audio_test::AudioTest {};

TEST_F(MusicTest, RealTimeFadeInCompletesAtTimeScaleZeroWhileAGameTimeFadeStandsStill) {
  auto menu = Channel("Menu");
  auto level = Channel("Level");
  const auto song = Element(Clip("Song"), 0.8f);
  // Set before either channel plays, so the game-time fade cannot advance even by a frame.
  engine::Time::SetTimeScale(0.0f);
  menu.PlayMusic(&song, true, false);
  // The last argument chooses the clock of the fade: true for game time, false for real time.
  level.PlayMusic(&song, true, true);
  EXPECT_TRUE(menu.isPlaying());
  EXPECT_EQ(menu.AudioSource()->volume(), 0.0f);
  EXPECT_TRUE(menu.AudioSource()->loop());

  RunFor(1.0);
  const float halfway = menu.AudioSource()->volume();
  // Only bounds are checked here, so the test does not depend on the shape of the fade's curve.
  EXPECT_GT(halfway, 0.0f);
  EXPECT_LT(halfway, 0.8f);
  RunPast(1.0);
  EXPECT_FLOAT_EQ(menu.AudioSource()->volume(), 0.8f);
  EXPECT_EQ(level.AudioSource()->volume(), 0.0f);
  EXPECT_TRUE(level.isPlaying());  // the music itself runs on real time; only its fade waits

  // Once time flows again the waiting fade starts from 0 and needs its full two seconds.
  engine::Time::SetTimeScale(1.0f);
  RunPast(2.0);
  EXPECT_FLOAT_EQ(level.AudioSource()->volume(), 0.8f);
}

TEST_F(MusicTest, PlayingTheSameClipAgainWarnsAndRestartsThroughAFade) {
  auto channel = Channel();
  const auto song = Element(Clip("Song"), 0.6f);
  channel.PlayMusic(&song, true, false);
  RunPast(3.0);
  ASSERT_FLOAT_EQ(channel.AudioSource()->volume(), 0.6f);
  const float before = channel.AudioSource()->time();
  // The song has to be well under way, so that a position near 0 later can only mean a restart.
  ASSERT_GT(before, 2.9f);

  // The loop flag is now false, so the flag read after the switch shows that the restart took the
  // new call's argument.
  channel.PlayMusic(&song, false, false);
  EXPECT_EQ(Count("<color=red>Esse audio ja esta Tocando</color>"), 1);
  RunFor(0.5);
  EXPECT_LT(channel.AudioSource()->volume(), 0.6f);  // fading out, still the old run
  EXPECT_GT(channel.AudioSource()->time(), before);
  RunPast(0.5);  // the fade-out took half the fade duration: the clip started over
  EXPECT_LT(channel.AudioSource()->time(), 0.1f);
  EXPECT_FALSE(channel.AudioSource()->loop());
  EXPECT_LT(channel.AudioSource()->volume(), 0.1f);
  RunPast(1.0);
  EXPECT_FLOAT_EQ(channel.AudioSource()->volume(), 0.6f);
  // The restart goes through a fade and a completion, but only the call itself warns.
  EXPECT_EQ(Count("<color=red>Esse audio ja esta Tocando</color>"), 1);
}

TEST_F(MusicTest, CrossfadeHandsTheOldMusicToATemporarySourceThatFadesOutAndGoes) {
  engine::audio::AudioMixer mixer;
  auto* group = mixer.AddGroup("Music");
  auto channel = Channel();
  // A group is assigned so the test can see it passed on; without it the temporary source would
  // bypass the Music group's volume.
  channel.AudioSource()->set_outputAudioMixerGroup(group);
  const auto first = Element(Clip("First"), 0.9f);
  const auto second = Element(Clip("Second"), 0.5f);
  channel.PlayMusic(&first, false, false);
  RunPast(2.5);

  channel.CrossfadeToMusic(&second, 1.0f);
  engine::GameObject* tempObject = engine::FindGameObject("TempMusicSource");
  ASSERT_NE(tempObject, nullptr);
  auto* temp = tempObject->GetComponent<AudioSource>();
  ASSERT_NE(temp, nullptr);
  EXPECT_EQ(temp->clip(), first.clip.get());
  EXPECT_FLOAT_EQ(temp->volume(), 0.9f);
  // RunPast(2.5) plays one frame longer, about 2.517 s, which is inside the tolerance. The old
  // music carries on from its position instead of starting over.
  EXPECT_NEAR(temp->time(), 2.5f, 0.05f);
  // The temporary source loops although the channel did not, so the old music cannot run out
  // before its fade-out ends.
  EXPECT_TRUE(temp->loop());
  EXPECT_TRUE(temp->isPlaying());
  EXPECT_EQ(temp->outputAudioMixerGroup(), group);
  // The channel switches to the new clip at once, silent and from the start; the old music lives
  // on only in the temporary source.
  EXPECT_EQ(channel.currentClip(), second.clip.get());
  EXPECT_EQ(channel.AudioSource()->volume(), 0.0f);
  EXPECT_EQ(channel.AudioSource()->time(), 0.0f);
  EXPECT_FALSE(channel.AudioSource()->loop());  // the channel keeps its loop flag

  // Game time: the cross-fade stands still while the game is paused.
  engine::Time::SetTimeScale(0.0f);
  RunFor(1.0);
  EXPECT_FLOAT_EQ(temp->volume(), 0.9f);
  engine::Time::SetTimeScale(1.0f);
  RunPast(1.0);
  // The temporary object removes itself when its fade-out completes, and by then the channel has
  // reached the second element's volume.
  EXPECT_EQ(engine::FindGameObject("TempMusicSource"), nullptr);
  EXPECT_FLOAT_EQ(channel.AudioSource()->volume(), 0.5f);

  // The same music again changes nothing; from silence a cross-fade is a plain PlayMusic.
  channel.CrossfadeToMusic(&second, 1.0f);
  EXPECT_EQ(engine::FindGameObject("TempMusicSource"), nullptr);
  auto quiet = Channel("Quiet");
  quiet.CrossfadeToMusic(&first, 1.0f);
  EXPECT_EQ(engine::FindGameObject("TempMusicSource"), nullptr);
  // The loop flag is on here, unlike after a real cross-fade, because the plain PlayMusic path
  // sets it.
  EXPECT_TRUE(quiet.AudioSource()->loop());
  EXPECT_EQ(quiet.currentClip(), first.clip.get());
}

TEST_F(MusicTest, KillingEveryTweenDuringAFadeLeavesTheVolumeWhereItIs) {
  auto channel = Channel();
  const auto first = Element(Clip("First"));
  const auto second = Element(Clip("Second"));
  channel.PlayMusic(&first, true, false);
  RunPast(2.0);
  // The first song is at full volume, so this begins a one-second fade-out, and the next check
  // falls halfway through it.
  channel.PlayMusic(&second, true, false);  // fade-out, then the switch
  RunFor(0.5);
  const float stopped = channel.AudioSource()->volume();
  ASSERT_GT(stopped, 0.0f);
  ASSERT_LT(stopped, 1.0f);
  // Killing a tween neither moves it to its end value nor runs its completion.
  engine::Tweens::KillAll();
  RunFor(2.0);
  EXPECT_EQ(channel.AudioSource()->volume(), stopped);
  EXPECT_EQ(channel.currentClip(), first.clip.get());  // the completion that would switch never ran
  EXPECT_TRUE(channel.isPlaying());
}

TEST_F(MusicTest, StopMusicFadesOutOrStopsAtOnceWhenAlreadySilent) {
  auto channel = Channel();
  const auto song = Element(Clip("Song"), 0.7f);
  channel.PlayMusic(&song, true, false);
  RunPast(2.0);
  channel.StopMusic(true);
  // Halfway through the two-second fade-out, so the clip must still be playing.
  RunFor(1.0);
  EXPECT_TRUE(channel.isPlaying());
  RunPast(1.0);
  EXPECT_FALSE(channel.isPlaying());
  EXPECT_EQ(channel.currentClip(), nullptr);
  // The volume returns to 1 after the stop; otherwise the next user of the source would inherit
  // the silence the fade left behind.
  EXPECT_EQ(channel.AudioSource()->volume(), 1.0f);

  channel.PlayMusic(&song, true, false);
  channel.AudioSource()->set_volume(0.001f);
  // The fade-in started by PlayMusic is still active and would overwrite the volume just set, so
  // it is killed before a frame can run.
  engine::Tweens::Kill(*channel.AudioSource());
  channel.StopMusic(true);
  // No frame has passed since the call: at 0.001 the source counts as silent, so there is nothing
  // to fade.
  EXPECT_FALSE(channel.isPlaying());
  EXPECT_EQ(channel.currentClip(), nullptr);
  EXPECT_EQ(channel.AudioSource()->volume(), 1.0f);
}

TEST_F(MusicTest, PauseFadesOutThenPausesAndResumeFadesToFullVolume) {
  auto channel = Channel();
  const auto song = Element(Clip("Song"), 0.4f);
  channel.PlayMusic(&song, true, false);
  RunPast(2.0);
  engine::Time::SetTimeScale(0.0f);  // the game's pause: these fades are on real time
  channel.SetMusicPaused(true);
  RunFor(0.5);
  EXPECT_TRUE(channel.isPlaying());
  EXPECT_LT(channel.AudioSource()->volume(), 0.4f);
  RunPast(0.5);
  // The source pauses only when the one-second fade-out completes, which is why it was still
  // playing halfway.
  EXPECT_TRUE(channel.isPaused());
  EXPECT_EQ(channel.AudioSource()->volume(), 0.0f);
  const float position = channel.AudioSource()->time();

  channel.SetMusicPaused(true);  // already paused: nothing
  RunFor(0.5);
  EXPECT_TRUE(channel.isPaused());
  // A second pause must not start another fade or let the position move on.
  EXPECT_EQ(channel.AudioSource()->time(), position);

  channel.SetMusicPaused(false);
  // Resuming starts playback at once and raises the volume afterwards, so the fade-in is heard
  // from the paused position.
  EXPECT_TRUE(channel.isPlaying());
  RunPast(1.0);
  EXPECT_EQ(channel.AudioSource()->volume(), 1.0f);  // full volume, not the element's
  channel.SetMusicPaused(false);  // already playing: nothing
  EXPECT_EQ(channel.AudioSource()->volume(), 1.0f);

  channel.TogglePauseMusic();
  EXPECT_TRUE(channel.isPaused());
  // The toggle pauses without a fade and leaves the volume alone, which is why the next toggle can
  // resume at full volume straight away.
  EXPECT_EQ(channel.AudioSource()->volume(), 1.0f);
  channel.TogglePauseMusic();
  EXPECT_TRUE(channel.isPlaying());
}

TEST_F(MusicTest, PausingDuringAFadeCompletesTheFadeFirst) {
  auto channel = Channel();
  const auto song = Element(Clip("Song"), 0.4f);
  channel.PlayMusic(&song, true, false);
  RunFor(0.5);
  channel.SetMusicPaused(true);  // the fade-in jumps to 0.4, then the pause fade starts there
  Step();
  // One frame of a one-second fade barely lowers 0.4. Had the pause started from the unfinished
  // fade-in, a quarter of the way through, the volume would be well below this.
  EXPECT_GT(channel.AudioSource()->volume(), 0.35f);
  RunPast(1.0);
  EXPECT_TRUE(channel.isPaused());
}

TEST_F(MusicTest, SetVolumeSetsAtOnceOrFadesOnRealTime) {
  auto channel = Channel();
  // A null element is reported and ignored, and the channel stays usable for the volume changes
  // below.
  channel.PlayMusic(nullptr, true, false);
  EXPECT_EQ(Count("<color=red>AudioClipElement ou Clip é nulo!</color"), 1);
  channel.SetVolume(0.3f, false, 0.0f);
  // Without a fade the volume applies before a frame runs, and the duration argument plays no
  // part.
  EXPECT_EQ(channel.AudioSource()->volume(), 0.3f);
  engine::Time::SetTimeScale(0.0f);
  channel.SetVolume(0.9f, true, 0.0f);  // 0 s: the fade duration
  RunFor(1.0);
  EXPECT_GT(channel.AudioSource()->volume(), 0.3f);
  EXPECT_LT(channel.AudioSource()->volume(), 0.9f);
  RunPast(1.0);
  // A duration of 0 did not mean an instant change: the fade took the channel's two seconds, on
  // real time, as the time scale is still 0.
  EXPECT_FLOAT_EQ(channel.AudioSource()->volume(), 0.9f);
}

TEST_F(MusicTest, AChannelWithoutSourceReportsItWhereTheGameExpectsIt) {
  GlobalAudio::MyAudioSource empty;
  const auto song = Element(Clip("Song"));
  empty.PlayMusic(&song, true, false);
  empty.StopMusic(true);
  empty.SetMusicPaused(true);
  empty.TogglePauseMusic();
  empty.CrossfadeToMusic(&song, 1.0f);
  // One error for each of the five music calls above.
  EXPECT_EQ(log().Count("AUDIO SOURCE NULO"), 5);
  EXPECT_TRUE(log().Has(engine::LogLevel::Error, "AUDIO SOURCE NULO"));
  log().Clear();
  empty.SetVolume(0.5f, true, 1.0f);
  empty.PlayAudioClipElement(&song, true);
  // Setting the volume and playing an effect are quiet about a missing source, unlike the music
  // calls.
  EXPECT_TRUE(log().entries.empty());
  // The queries also answer without a source, as if nothing were playing, so callers need not
  // check for one first.
  EXPECT_FALSE(empty.isPlaying());
  EXPECT_FALSE(empty.isPaused());
  EXPECT_EQ(empty.currentClip(), nullptr);

  auto channel = Channel();
  // This channel has a source, so the error concerns the missing element; it is worded like
  // PlayMusic's message but without the colour tags.
  channel.CrossfadeToMusic(nullptr, 1.0f);
  EXPECT_TRUE(log().Has(engine::LogLevel::Error, "AudioClipElement ou Clip é nulo!"));
}

}  // namespace
