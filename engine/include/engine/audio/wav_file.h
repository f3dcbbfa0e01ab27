#pragma once
// WAV files: RIFF/WAVE with PCM (8, 16, 24 or 32 bit integer) or IEEE float (32 or 64 bit)
// samples, plain or in the extensible header. Samples come out as interleaved floats in
// [-1, 1]. Every size in the file is checked against the bytes that are really there, so a
// damaged or hostile file gives an error message, never a read past the end.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::audio {

struct WavData {
  int channels = 0;
  int sampleRate = 0;           // frames per second
  std::vector<float> samples;   // interleaved, channels * frames values

  std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
};

enum class WavSampleFormat { Pcm16, Float32 };

// Where a file image keeps its samples and how they are stored, every size checked.
struct WavLayout {
  std::uint16_t format = 0;  // 1 integer PCM, 3 IEEE float
  int channels = 0;
  int sampleRate = 0;        // frames per second
  int bits = 0;              // per sample
  std::size_t dataAt = 0;    // byte offset of the first sample
  std::size_t frames = 0;
};

// The layout of a whole file image; the error message when it cannot be read.
std::optional<std::string> ReadWavLayout(std::span<const std::uint8_t> bytes, WavLayout& out);
// The samples of an image whose layout ReadWavLayout gave.
void DecodeWavSamples(std::span<const std::uint8_t> bytes, const WavLayout& layout, WavData& out);
// Decodes a whole file image; the error message when it cannot be read.
std::optional<std::string> DecodeWav(std::span<const std::uint8_t> bytes, WavData& out);
// A file's image as read from disk. Not zeroed before the read: sound files run to megabytes.
struct WavImage {
  std::unique_ptr<std::uint8_t[]> bytes;
  std::size_t size = 0;
  std::span<const std::uint8_t> view() const { return {bytes.get(), size}; }
  bool empty() const { return size == 0; }
};

// Reads a file's image and its layout, leaving the samples encoded.
std::optional<std::string> ReadWavFileBytes(const std::filesystem::path& path, WavImage& image, WavLayout& layout);
std::optional<std::string> ReadWavFile(const std::filesystem::path& path, WavData& out);

// Encodes interleaved samples (clamped to [-1, 1] for 16-bit PCM).
std::vector<std::uint8_t> EncodeWav(const WavData& data, WavSampleFormat format);
// Writes the encoded file (tools and tests); the error message when it cannot be written.
std::optional<std::string> WriteWavFile(const std::filesystem::path& path, const WavData& data, WavSampleFormat format);

}  // namespace engine::audio
