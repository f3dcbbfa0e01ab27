// The mixer asset: authored groups and exposed parameters, live decibel values per runtime,
// gains through the group tree, and how a source names its group in content.
#include <gtest/gtest.h>

#include "audio_test_support.h"
#include "runtime_fixture.h"

namespace {

using engine::Json;
using engine::audio::AudioMixer;

// Loads a small group tree from JSON and checks how decibel values set by parameter name turn into
// linear gains. A parameter leads to a group, the group's live value overrides its authored one,
// and the gains are multiplied along the parent chain. Live values are kept apart for each
// runtime, so the same mixer can answer differently once another runtime is current. Authoring
// faults inside the tree go to the log while the read still succeeds, whereas a source that names
// an unknown group fails its read.
const Json kMixerJson = {
    {"groups",
     {{{"name", "Music"}, {"parent", "Master"}, {"volume", -3.0}},  // parent listed after the child
      {{"name", "Master"}},
      {{"name", "SFX"}, {"parent", "Master"}}}},
    {"exposedParameters", {{{"name", "MusicVolume"}, {"group", "Music"}}, {{"name", "MasterVolume"}, {"group", "Master"}}}}};

// Holds a mixer freshly read from the JSON above for each test, so live values and groups start
// from the authored state.
class MixerTest : public testing_support::RuntimeTest {
 protected:
  MixerTest() {
    engine::NoReferencesContext ctx;
    mixer.set_name("GameMixer");
    // EXPECT is used because the fatal ASSERT macros return from the function, which a constructor
    // does not allow.
    EXPECT_TRUE(testing_support::IsOk(audio_test::ReadAuthored(mixer, kMixerJson, ctx)));
  }
  AudioMixer mixer;
};

TEST_F(MixerTest, ParametersSetGroupVolumesInDecibelsAndGainsMultiplyDownTheTree) {
  ASSERT_EQ(mixer.groups().size(), 3u);
  // Master comes first although the JSON lists it after its child Music, so the order of groups()
  // is not the authored order.
  EXPECT_EQ(mixer.groups()[0]->name(), "Master");
  auto* music = mixer.FindGroup("Music");
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->parent(), mixer.FindGroup("Master"));

  float db = 1.0f;
  ASSERT_TRUE(mixer.GetFloat("MusicVolume", db));
  EXPECT_FLOAT_EQ(db, -3.0f);
  ASSERT_TRUE(mixer.SetFloat("MusicVolume", -6.0206f));
  ASSERT_TRUE(mixer.SetFloat("MasterVolume", -20.0f));
  ASSERT_TRUE(mixer.GetFloat("MusicVolume", db));
  EXPECT_FLOAT_EQ(db, -6.0206f);
  // A gain is 10^(dB/20): -6.0206 dB gives 0.5 for Music and -20 dB gives 0.1 for Master, so Music
  // is heard at 0.05.
  EXPECT_NEAR(mixer.GroupGain(*music), 0.5f * 0.1f, 1e-6f);
  // SFX has no volume of its own and adds a factor of 1, which leaves only Master's 0.1.
  EXPECT_NEAR(mixer.GroupGain(*mixer.FindGroup("SFX")), 0.1f, 1e-6f);

  // Clearing drops the live value, so the authored -3 dB shows through again instead of 0 dB.
  EXPECT_TRUE(mixer.ClearFloat("MusicVolume"));
  ASSERT_TRUE(mixer.GetFloat("MusicVolume", db));
  EXPECT_FLOAT_EQ(db, -3.0f);
}

TEST_F(MixerTest, UnknownNamesAndNonFiniteValuesAreRefusedAndChangeNothing) {
  float db = 7.0f;
  EXPECT_FALSE(mixer.SetFloat("SFXVolume", 0.0f));  // the group exists, the parameter does not
  EXPECT_FALSE(mixer.GetFloat("SFXVolume", db));
  // A failed GetFloat leaves the output argument as the caller set it.
  EXPECT_FLOAT_EQ(db, 7.0f);
  EXPECT_FALSE(mixer.SetFloat("MusicVolume", std::numeric_limits<float>::quiet_NaN()));
  EXPECT_FALSE(mixer.SetFloat("MusicVolume", std::numeric_limits<float>::infinity()));
  ASSERT_TRUE(mixer.GetFloat("MusicVolume", db));
  EXPECT_FLOAT_EQ(db, -3.0f);
}

TEST_F(MixerTest, LiveValuesBelongToTheRuntime) {
  ASSERT_TRUE(mixer.SetFloat("MusicVolume", -40.0f));
  {
    // With a new runtime current, the -40 dB set above is not visible and the authored -3 dB
    // answers. When the block ends the fixture's runtime is current again, and its live value is
    // still there.
    engine::Runtime next;  // current while it lives
    float db = 0.0f;
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", db));
    EXPECT_FLOAT_EQ(db, -3.0f);
  }
  float db = 0.0f;
  ASSERT_TRUE(mixer.GetFloat("MusicVolume", db));
  EXPECT_FLOAT_EQ(db, -40.0f);
}

TEST_F(MixerTest, BrokenAuthoringIsReportedPerEntryAndTheRestStands) {
  AudioMixer broken;
  broken.set_name("Broken");
  engine::NoReferencesContext ctx;
  const Json json = {{"groups",
                      {{{"name", "Master"}},
                       {{"name", "Master"}},
                       {{"name", "A"}, {"parent", "B"}},
                       {{"name", "B"}, {"parent", "A"}},
                       {{"name", "Orphan"}, {"parent", "Nobody"}}}},
                     {"exposedParameters", {{{"name", "X"}, {"group", "Nowhere"}}, {{"name", "Y"}, {"group", "Master"}}}}};
  // The read reports success even though five entries are broken; the faults appear as log entries
  // that carry the index of the entry.
  ASSERT_TRUE(testing_support::IsOk(audio_test::ReadAuthored(broken, json, ctx)));
  // Only the first Master stays. The second is a duplicate, A and B are each other's parent, and
  // Orphan names a parent that does not exist.
  ASSERT_EQ(broken.groups().size(), 1u);
  EXPECT_EQ(broken.exposedParameterNames(), std::vector<std::string>{"Y"});
  EXPECT_EQ(log().Texts(), (std::vector<std::string>{
                               "AudioMixer 'Broken' groups[1]: the name 'Master' is used twice",
                               "AudioMixer 'Broken' groups[2]: the parent chain of 'A' is a cycle",
                               "AudioMixer 'Broken' groups[3]: the parent chain of 'B' is a cycle",
                               "AudioMixer 'Broken' groups[4]: unknown parent 'Nobody'",
                               "AudioMixer 'Broken' exposedParameters[0]: unknown group 'Nowhere'",
                           }));
  broken.groups();
  EXPECT_EQ(log().entries.size(), 5u);  // reported once
}

TEST_F(MixerTest, SourceNamesItsGroupByMixerAndGroupName) {
  audio_test::OneMixerContext ctx(mixer);
  auto& source = audio_test::NewSource();
  ASSERT_TRUE(testing_support::IsOk(
      audio_test::ReadAuthored(source, {{"outputAudioMixerGroup", {{"mixer", "mixer"}, {"group", "SFX"}}}}, ctx)));
  EXPECT_EQ(source.outputAudioMixerGroup(), mixer.FindGroup("SFX"));
  Json written;
  engine::detail::WriteFields(engine::TypeOf<engine::audio::AudioSource>(), static_cast<engine::Object*>(&source), &ctx,
                              written);
  // Writing gives back the same pair of mixer reference and group name that was read, so the group
  // is stored by name.
  EXPECT_EQ(written["outputAudioMixerGroup"], (Json{{"mixer", "mixer"}, {"group", "SFX"}}));

  const auto error = audio_test::ReadAuthored(source, {{"outputAudioMixerGroup", {{"mixer", "mixer"}, {"group", "Voice"}}}}, ctx);
  ASSERT_FALSE(error.ok());
  EXPECT_EQ(error.message(), ".outputAudioMixerGroup.group: the mixer has no group 'Voice'");
}

}  // namespace
