// WAV decoding (both sample formats, damaged files) and clips read from the content folder.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "audio_test_support.h"
#include "runtime_fixture.h"

namespace {

using engine::audio::AudioClip;
using engine::audio::WavData;
using engine::audio::WavSampleFormat;

// Encodes a tiny stereo sound in memory, decodes it again, and damages copies of the encoded bytes
// one field at a time to see each refusal. Clips are then pointed at files under a content root
// and load them on first use, not when the path is set. The content root must therefore be set
// before the first call that needs the samples. The six interleaved samples here form three frames
// and include both ends of the range, 1 and -1.
WavData Stereo() {
  WavData d;
  d.channels = 2;
  d.sampleRate = 22050;
  d.samples = {0.0f, 1.0f, -1.0f, 0.5f, 0.25f, -0.25f};
  return d;
}

TEST(WavFile, BothSampleFormatsRoundTrip) {
  for (WavSampleFormat format : {WavSampleFormat::Pcm16, WavSampleFormat::Float32}) {
    WavData back;
    ASSERT_EQ(engine::audio::DecodeWav(engine::audio::EncodeWav(Stereo(), format), back), std::nullopt);
    EXPECT_EQ(back.channels, 2);
    EXPECT_EQ(back.sampleRate, 22050);
    ASSERT_EQ(back.frames(), 3u);
    // Float32 must come back exactly; Pcm16 may be off by one 16-bit step.
    const float tolerance = format == WavSampleFormat::Float32 ? 0.0f : 1.0f / 32768.0f;
    for (size_t i = 0; i < back.samples.size(); ++i) EXPECT_NEAR(back.samples[i], Stereo().samples[i], tolerance) << i;
  }
}

// Overwrites `count` bytes at `at` with little-endian `value`.
std::vector<std::uint8_t> Patched(std::vector<std::uint8_t> bytes, size_t at, std::uint32_t value, int count) {
  // Byte i is the value shifted right by 8 * i bits, so 0xFFFFFFF0 is written as F0 FF FF FF. at()
  // throws when the patch would run past the end, so a wrong offset fails the test instead of
  // corrupting memory.
  for (int i = 0; i < count; ++i) bytes.at(at + static_cast<size_t>(i)) = static_cast<std::uint8_t>(value >> (8 * i));
  return bytes;
}

TEST(WavFile, DamagedFilesAreRefusedWithAReason) {
  const std::vector<std::uint8_t> good = engine::audio::EncodeWav(Stereo(), WavSampleFormat::Pcm16);
  // Header layout of the encoder: fmt body at 20 (format 20, channels 22, rate 24, align 32,
  // bits 34), data size at 40.
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    // Only the start of the decoder's message, so a case can leave out trailing details such as
    // the byte counts.
    const char* message;
  };
  std::vector<std::uint8_t> noFmt = good;
  // The fmt chunk's name sits 8 bytes before its body, at 12. Replacing only the name keeps the
  // sizes intact, so the decoder can step over the chunk and must notice that no fmt was found.
  std::memcpy(noFmt.data() + 12, "junk", 4);
  // Six 16-bit samples take 12 bytes, so cutting off the last two leaves 10. Keeping only 36 bytes
  // ends the file right after the fmt body, before the data chunk. The true block size is 2
  // channels * 2 bytes = 4, which 3 contradicts.
  const std::vector<Case> cases = {
      {"empty", {}, "not a RIFF/WAVE file"},
      {"other container", Patched(good, 8, 0x49564141, 4), "not a RIFF/WAVE file"},
      {"no fmt chunk", noFmt, "no fmt chunk"},
      {"no data chunk", std::vector<std::uint8_t>(good.begin(), good.begin() + 36), "no data chunk"},
      {"data cut short", std::vector<std::uint8_t>(good.begin(), good.end() - 2), "data chunk is cut short (12 bytes announced, 10 present)"},
      {"huge data size", Patched(good, 40, 0xFFFFFFF0u, 4), "data chunk is cut short"},
      {"compressed", Patched(good, 20, 2, 2), "unsupported sample format 2"},
      {"12-bit", Patched(good, 34, 12, 2), "unsupported bits per sample 12"},
      {"no channels", Patched(good, 22, 0, 2), "unsupported channel count 0"},
      {"zero rate", Patched(good, 24, 0, 4), "unsupported sample rate 0"},
      {"block size", Patched(good, 32, 3, 2), "block size does not match the format"},
  };
  for (const Case& c : cases) {
    WavData out;
    const auto error = engine::audio::DecodeWav(c.bytes, out);
    ASSERT_TRUE(error.has_value()) << c.what;
    EXPECT_TRUE(error->starts_with(c.message)) << c.what << ": " << *error;
  }
}

class ClipFileTest : public testing_support::RuntimeTest {};

TEST_F(ClipFileTest, AuthoredClipReadsItsFileFromTheContentFolderOnFirstUse) {
  std::filesystem::create_directories(dataFolder() / "audio");
  ASSERT_EQ(engine::audio::WriteWavFile(dataFolder() / "audio" / "tone.wav", Stereo(), WavSampleFormat::Float32), std::nullopt);
  // Set before the first question to the clip, because that is when the relative path is looked
  // up.
  engine::audio::CurrentAudio().SetContentRoot(dataFolder());

  AudioClip clip;
  engine::NoReferencesContext ctx;
  ASSERT_TRUE(testing_support::IsOk(audio_test::ReadAuthored(clip, {{"file", "audio/tone.wav"}}, ctx)));
  // Reading the authored fields only stores the path; the channels() call below is what loads the
  // file.
  EXPECT_FALSE(clip.loaded());
  EXPECT_EQ(clip.channels(), 2);
  // samples() counts frames, not single values: six values in two channels are 3.
  EXPECT_EQ(clip.samples(), 3);
  EXPECT_EQ(clip.frequency(), 22050);
  EXPECT_FLOAT_EQ(clip.length(), 3.0f / 22050.0f);
  EXPECT_TRUE(log().entries.empty());

  // The samples are those of the file as it was first read, even once it changed on disk; naming
  // the file again reads it again.
  WavData louder = Stereo();
  // Eight values in two channels make 4 frames, so the new file differs from the old one in length
  // as well as in content.
  louder.samples.assign(8, 0.75f);
  ASSERT_EQ(engine::audio::WriteWavFile(dataFolder() / "audio" / "tone.wav", louder, WavSampleFormat::Float32), std::nullopt);
  EXPECT_EQ(clip.data(), Stereo().samples);
  EXPECT_EQ(clip.samples(), 3);
  // Setting the file drops the loaded samples even when the path is the same, so the next question
  // reads the changed file.
  clip.set_file("audio/tone.wav");
  EXPECT_EQ(clip.samples(), 4);
  EXPECT_EQ(clip.data(), louder.samples);
}

TEST_F(ClipFileTest, MissingFileIsReportedOnceAndTheClipPlaysNothing) {
  engine::audio::CurrentAudio().SetContentRoot(dataFolder());
  AudioClip clip;
  clip.set_name("Missing");
  clip.set_file("audio/none.wav");
  auto& source = audio_test::NewSource();
  source.set_clip(&clip);
  source.Play();
  source.PlayOneShot(&clip);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.oneShotCount(), 0);
  EXPECT_EQ(clip.length(), 0.0f);
  // Play, PlayOneShot and length() all need the missing file, but only one error is logged: the
  // failed load is remembered.
  ASSERT_EQ(log().entries.size(), 1u);
  EXPECT_EQ(log().entries[0].level, engine::LogLevel::Error);
  EXPECT_TRUE(log().entries[0].text.starts_with("AudioClip 'Missing' field 'file': cannot read '")) << log().entries[0].text;
}

TEST_F(ClipFileTest, AuthoredFilesMustStayInsideTheContentFolder) {
  // Refused are an empty path, one that climbs out at once, one that climbs out after entering a
  // folder (one level down, two up), an absolute path, a backslash and an empty path segment.
  for (const char* file : {"", "../secret.wav", "audio/../../secret.wav", "/etc/tone.wav", "audio\\tone.wav", "audio//tone.wav"}) {
    // Cleared for each path, so the exact comparison below sees only the message of the current
    // one.
    log().Clear();
    AudioClip clip;
    clip.set_name("Bad");
    clip.set_file(file);
    EXPECT_FALSE(clip.EnsureLoaded());
    EXPECT_EQ(log().Texts(), std::vector<std::string>{"AudioClip 'Bad' field 'file': '" + std::string(file) +
                                                      "' is not a relative content path"});
  }
}

}  // namespace
