// The volume options' fractions onto the mixer's decibel parameters, and the one manager.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "audio_fixture.h"
#include "engine/core/type_registry.h"
#include "result_assertions.h"

namespace {

using GlobalAudio::AudioManager;

// Sends volume fractions through an AudioManager and reads the resulting decibels back from a
// mixer the fixture builds. The expected values follow 20 * log10(fraction), with 0 mapped to the
// floor of -80 dB. MusicVolume is parked at -12 dB, which none of the accepted fractions tested
// here produces, so a refused or misdirected write is easy to tell from a real one. The manager
// only points at the mixer, and a test may point it at another; the manager itself is reached by
// others through the static `instance`.
class AudioManagerTest : public audio_test::AudioTest {
 protected:
  AudioManagerTest() {
    // The exposed name is the group's name plus "Volume", for example "SFXVolume" for "SFX"; the
    // setters address the mixer by these names.
    for (const char* group : {"Music", "SFX", "UI", "Ambient"}) {
      mixer.AddGroup(group);
      mixer.ExposeParameter(std::string(group) + "Volume", group);
    }
    manager = &engine::CreateGameObject("AudioManager").AddComponent<AudioManager>();
    manager->myMixer = &mixer;
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -12.0f));
  }
  // The level comes back through the reference argument and the return value only says whether the
  // parameter exists, so both are checked.
  float MusicDb() {
    float db = 0.0f;
    EXPECT_TRUE(mixer.GetFloat("MusicVolume", db));
    return db;
  }
  engine::audio::AudioMixer mixer;
  AudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, FractionsMapToDecibelsAndOutOfRangeValuesLeaveTheMixerAlone) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float volume;
    bool accepted;
    float decibels;    // when accepted
    const char* shown;  // the fraction as the refusal prints it
  };
  // The rows sit on and just past the limits: 0.0001 gives 20 * log10(0.0001) = -80, and 0, which
  // has no logarithm, lands on the same floor. NaN has its own row because it compares false with
  // both bounds, so a check written as "less than 0 or greater than 1" would let it through.
  const Case cases[] = {
      {1.0f, true, 0.0f, ""},       {0.5f, true, -6.0206f, ""}, {0.0001f, true, -80.0f, ""},
      {0.0f, true, -80.0f, ""},     {1.0001f, false, 0, "1.0001"}, {-0.1f, false, 0, "-0.1"},
      {nan, false, 0, "NaN"},       {inf, false, 0, "Infinity"}, {-inf, false, 0, "-Infinity"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volume);
    // Put back for each row; otherwise a refused value would be compared with whatever the
    // previous row left.
    ASSERT_TRUE(mixer.SetFloat("MusicVolume", -12.0f));
    log().Clear();
    manager->SetMusicVolume(c.volume);
    if (c.accepted) {
      EXPECT_NEAR(MusicDb(), c.decibels, 1e-4f);
      EXPECT_TRUE(log().entries.empty());
    } else {
      EXPECT_EQ(MusicDb(), -12.0f);
      // Fatal, since the next lines index the first entry.
      ASSERT_EQ(log().entries.size(), 1u);
      EXPECT_EQ(log().entries[0].level, engine::LogLevel::Error);
      EXPECT_EQ(log().entries[0].text,
                std::string("Slider de volume não pode ser maior que 1 nem menor que 0. (MusicVolume- ") + c.shown + ")");
      // The entry carries the name of the object the manager sits on, so the message can be traced
      // to it.
      EXPECT_EQ(log().entries[0].contextName, "AudioManager");
    }
  }
}

// The mapping of a checked fraction never leaves [-80, 0]; decibels from elsewhere are checked
// against [-80, 20] and the refusal names the fraction.
TEST_F(AudioManagerTest, DecibelsOutsideTheRangeAreRefusedNamingTheFraction) {
  // Half a decibel past either limit, and NaN, which again has to be refused although it compares
  // false with both limits.
  for (float db : {20.5f, -80.5f, std::numeric_limits<float>::quiet_NaN()}) {
    log().Clear();
    manager->ApplyDecibels("MusicVolume", db, 0.25f);
    EXPECT_EQ(MusicDb(), -12.0f);
    EXPECT_EQ(log().Texts(), std::vector<std::string>{"db fora do intervalo de -80 a 20. (MusicVolume- 0.25)"});
  }
  // The upper limit itself is accepted. A fraction of 10 matches 20 dB and is not checked here: it
  // only serves the refusal's text.
  manager->ApplyDecibels("MusicVolume", 20.0f, 10.0f);
  EXPECT_EQ(MusicDb(), 20.0f);
}

TEST_F(AudioManagerTest, EachSetterDrivesItsOwnParameter) {
  // Three different fractions, expected at -6.0206, -20 and -80 dB, so two setters driving each
  // other's parameter would be noticed.
  manager->SetSFXVolume(0.5f);
  manager->SetUIVolume(0.1f);
  manager->SetAmbientVolume(0.0f);
  float db = 0.0f;
  ASSERT_TRUE(mixer.GetFloat("SFXVolume", db));
  EXPECT_NEAR(db, -6.0206f, 1e-4f);
  ASSERT_TRUE(mixer.GetFloat("UIVolume", db));
  EXPECT_NEAR(db, -20.0f, 1e-4f);
  ASSERT_TRUE(mixer.GetFloat("AmbientVolume", db));
  EXPECT_EQ(db, -80.0f);
  // The fourth parameter stays where the fixture put it.
  EXPECT_EQ(MusicDb(), -12.0f);
}

TEST_F(AudioManagerTest, ASecondManagerDestroysItsOwnObjectSilently) {
  // No frame has run yet, so the first manager claims `instance` while it is being added, not in a
  // later Start.
  EXPECT_EQ(AudioManager::instance.get(), manager);
  // A Ref turns false once its object is destroyed, which a raw pointer could not report.
  engine::Ref<engine::GameObject> second = &engine::CreateGameObject("Second");
  second->AddComponent<AudioManager>();
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(AudioManager::instance.get(), manager);
  EXPECT_TRUE(log().entries.empty());
}

TEST_F(AudioManagerTest, TypesAreRegisteredForContent) {
  for (const char* name : {"AudioManager", "MyAudioSource", "AudioClipElement", "AmbientIntervalClipElement",
                           "AudioListSetup", "AudioData", "UIButtonAudio", "TenLevelsAudioManager", "AudioSource",
                           "AudioClip", "AudioMixer"}) {
    EXPECT_NE(engine::TypeRegistry::Instance().Find(name), nullptr) << name;
  }
  // A channel authored in content, by its registered fields.
  engine::NoReferencesContext ctx;
  // Only one field of one channel is given. The music channel takes 3.5 while the ui channel keeps
  // its default of 2, so fields absent from the content are left as they were.
  ASSERT_TRUE(testing_support::IsOk(engine::detail::ReadFields(
      engine::TypeOf<AudioManager>(), static_cast<engine::Object*>(manager), {{"music", {{"fadeDuration", 3.5}}}}, ctx)));
  EXPECT_EQ(manager->Music().fadeDuration, 3.5f);
  EXPECT_EQ(manager->UI().fadeDuration, 2.0f);
}

// The game's mixer asset in content carries the four parameters the volume options drive.
TEST_F(AudioManagerTest, TheAuthoredGameMixerExposesTheFourVolumes) {
  std::ifstream file(std::string(WHEELCHAIR_SOURCE_CONTENT_DIR) + "/audio/GameMixer.asset.json");
  ASSERT_TRUE(file.good());
  const engine::Json json = engine::Json::parse(file);
  engine::audio::AudioMixer authored;
  engine::NoReferencesContext ctx;
  ASSERT_TRUE(testing_support::IsOk(engine::detail::ReadFields(
      engine::TypeOf<engine::audio::AudioMixer>(), static_cast<engine::Object*>(&authored), json["fields"], ctx)));
  // The comparison includes the order in which the asset lists the parameters, so reordering them
  // there fails this test.
  EXPECT_EQ(authored.exposedParameterNames(),
            (std::vector<std::string>{"MusicVolume", "SFXVolume", "UIVolume", "AmbientVolume"}));
  // Redirects the manager from the fixture's mixer to the authored one, so the setters prove that
  // the names they use exist in the asset.
  manager->myMixer = &authored;
  manager->SetMusicVolume(0.5f);
  manager->SetSFXVolume(0.5f);
  manager->SetUIVolume(0.5f);
  manager->SetAmbientVolume(0.5f);
  for (const auto& name : authored.exposedParameterNames()) {
    float db = 0.0f;
    ASSERT_TRUE(authored.GetFloat(name, db));
    EXPECT_NEAR(db, -6.0206f, 1e-4f) << name;
  }
  EXPECT_TRUE(log().entries.empty());
}

}  // namespace
