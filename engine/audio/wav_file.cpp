/*
 * Converts between WAV bytes and interleaved float samples, in memory or on disk. Reading has two
 * stages: ReadWavLayout walks the chunks and checks the format, then DecodeWavSamples converts the
 * samples relying on those checks, so the layout must come from the same bytes. The split lets a
 * caller of ReadWavFileBytes hold the raw image and decode it later. Writing builds the complete
 * file in memory before the target is opened. Functions that can fail return an error text, or
 * nullopt on success.
 */
#include "engine/audio/wav_file.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine::audio {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;
constexpr int kMaxSampleRate = 384000;           // frames per second
// Checked before the buffer for the file is allocated, so a huge file is refused without claiming
// memory for it.
constexpr std::uint64_t kMaxFileBytes = 1ull << 30;

std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p) {
  // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or more
  // would be shifted into the sign bit.
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
// Compares exactly four bytes, so the terminator of the literal is ignored and the space in "fmt "
// counts. The caller must make sure four bytes are there.
bool Tag(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

// Expects a format and bit depth that ReadWavLayout has accepted: its branches for 64-bit floats
// and 32-bit integers take whatever the earlier tests leave over. Integers are divided by the size
// of their negative limit, so they land in [-1, 1); in 16 bits, -32768 gives -1 and 16384 gives
// 0.5.
float DecodeSample(const std::uint8_t* p, std::uint16_t format, int bits) {
  if (format == kFormatFloat) {
    if (bits == 32) return std::bit_cast<float>(U32(p));
    const std::uint64_t lo = U32(p);
    const std::uint64_t hi = U32(p + 4);
    return static_cast<float>(std::bit_cast<double>(lo | (hi << 32)));
  }
  switch (bits) {
    // Silence is stored as 128: byte 0 gives -1, 128 gives 0 and 192 gives 0.5.
    case 8: return (static_cast<float>(p[0]) - 128.0f) / 128.0f;  // 8-bit WAV is unsigned
    case 16: return static_cast<float>(static_cast<std::int16_t>(U16(p))) / 32768.0f;
    case 24: {
      std::int32_t v = static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16));
      // Extends the sign by hand, since three bytes fill only the low part of the int: 0xFFFFFF is
      // 16777215 and becomes -1.
      if ((v & 0x800000) != 0) v -= 0x1000000;
      return static_cast<float>(v) / 8388608.0f;
    }
    // Divided as a double because a float cannot hold every 32-bit integer; the value is rounded
    // once, at the end.
    default: return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(U32(p))) / 2147483648.0);
  }
}

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

// Writes to out only on success, after every check has passed. Chunks may come in any order and
// unknown ones are skipped; if a fmt or data chunk occurs twice, the later one counts.
std::optional<std::string> ReadWavLayout(std::span<const std::uint8_t> bytes, WavLayout& out) {
  if (bytes.size() < 12 || !Tag(bytes.data(), "RIFF") || !Tag(bytes.data() + 8, "WAVE")) {
    return "not a RIFF/WAVE file";
  }
  const std::uint8_t* const begin = bytes.data();
  const std::size_t size = bytes.size();
  std::size_t at = 12;
  bool haveFormat = false;
  std::uint16_t format = 0;
  int channels = 0;
  int rate = 0;
  int bits = 0;
  int blockAlign = 0;
  bool haveData = false;
  std::size_t dataAt = 0;
  std::size_t dataBytes = 0;

  // Fewer than 8 bytes left cannot hold a chunk header, so such a tail is ignored.
  while (at + 8 <= size) {
    const std::uint8_t* chunk = begin + at;
    const std::uint32_t chunkSize = U32(chunk + 4);
    const std::size_t bodyAt = at + 8;
    // Compared with the bytes that remain rather than by adding to bodyAt, so a huge announced
    // size cannot overflow the sum. The loop condition keeps bodyAt from passing size.
    if (chunkSize > size - bodyAt) {
      // A data chunk cut short is the one damage worth naming; anything else is just truncated.
      return Tag(chunk, "data") ? "data chunk is cut short (" + std::to_string(chunkSize) + " bytes announced, " +
                                      std::to_string(size - bodyAt) + " present)"
                                : "chunk '" + std::string(reinterpret_cast<const char*>(chunk), 4) + "' is cut short";
    }
    const std::uint8_t* body = begin + bodyAt;
    if (Tag(chunk, "fmt ")) {
      if (chunkSize < 16) return "fmt chunk is too small";
      format = U16(body);
      channels = U16(body + 2);
      // Capped so the cast cannot turn negative; a capped rate still fails the range check below.
      rate = static_cast<int>(std::min<std::uint32_t>(U32(body + 4), 0x7FFFFFFF));
      blockAlign = U16(body + 12);
      bits = U16(body + 14);
      if (format == kFormatExtensible) {
        if (chunkSize < 40) return "extensible fmt chunk is too small";
        // Replaces the extensible marker with the actual sample format, so the checks below treat
        // both kinds of header alike.
        format = U16(body + 24);  // first two bytes of the sub-format GUID
      }
      haveFormat = true;
    } else if (Tag(chunk, "data")) {
      haveData = true;
      dataAt = bodyAt;
      dataBytes = chunkSize;
    }
    // A 5-byte body moves on by 6. If the last chunk lacks its padding byte, at ends up one past
    // size and the loop simply stops.
    at = bodyAt + chunkSize + (chunkSize & 1u);  // chunks are padded to an even size
  }

  if (!haveFormat) return "no fmt chunk";
  if (!haveData) return "no data chunk";
  if (format != kFormatPcm && format != kFormatFloat) return "unsupported sample format " + std::to_string(format);
  const bool bitsOk = format == kFormatPcm ? (bits == 8 || bits == 16 || bits == 24 || bits == 32) : (bits == 32 || bits == 64);
  if (!bitsOk) return "unsupported bits per sample " + std::to_string(bits);
  if (channels < 1 || channels > kMaxChannels) return "unsupported channel count " + std::to_string(channels);
  if (rate < 1 || rate > kMaxSampleRate) return "unsupported sample rate " + std::to_string(rate);
  // Also guarantees a nonzero divisor for the frame count, since bits and channels have been
  // checked by now.
  if (blockAlign != bits / 8 * channels) return "block size does not match the format";

  // The division drops an incomplete last frame: 10 data bytes of 16-bit stereo, at 4 bytes a
  // frame, give 2 frames.
  out = WavLayout{format, channels, rate, bits, dataAt, dataBytes / static_cast<std::size_t>(blockAlign)};
  return std::nullopt;
}

// Does no bounds checks of its own. The result is built aside and moved into out at the end, so
// out never holds half-decoded samples.
void DecodeWavSamples(std::span<const std::uint8_t> bytes, const WavLayout& layout, WavData& out) {
  const int bytesPerSample = layout.bits / 8;
  const std::uint8_t* const data = bytes.data() + layout.dataAt;
  WavData result;
  result.channels = layout.channels;
  result.sampleRate = layout.sampleRate;
  result.samples.resize(layout.frames * static_cast<std::size_t>(layout.channels));
  for (std::size_t i = 0; i < result.samples.size(); ++i) {
    float v = DecodeSample(data + i * static_cast<std::size_t>(bytesPerSample), layout.format, layout.bits);
    if (!std::isfinite(v)) v = 0.0f;  // a NaN in a float file would poison the whole mix
    // Float files may hold values beyond full scale; these are cut to the range integer files
    // have.
    result.samples[i] = std::clamp(v, -1.0f, 1.0f);
  }
  out = std::move(result);
}

std::optional<std::string> DecodeWav(std::span<const std::uint8_t> bytes, WavData& out) {
  WavLayout layout;
  if (auto error = ReadWavLayout(bytes, layout)) return error;
  DecodeWavSamples(bytes, layout, out);
  return std::nullopt;
}

// Sets image only once the layout has been accepted. Offsets in layout count from the start of the
// file, so they fit the returned image as it is.
std::optional<std::string> ReadWavFileBytes(const std::filesystem::path& path, WavImage& image, WavLayout& layout) {
  std::error_code ec;
  const auto fileSize = std::filesystem::file_size(path, ec);
  if (ec) return "cannot read '" + path.string() + "': " + ec.message();
  if (fileSize > kMaxFileBytes) return "'" + path.string() + "' is too large";
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot open '" + path.string() + "'";
  WavImage read;
  read.size = static_cast<std::size_t>(fileSize);
  read.bytes.reset(new std::uint8_t[read.size]);  // every byte is read into, or the image is dropped
  if (read.size > 0 && !in.read(reinterpret_cast<char*>(read.bytes.get()), static_cast<std::streamsize>(read.size))) {
    return "cannot read '" + path.string() + "'";
  }
  if (auto error = ReadWavLayout(read.view(), layout)) return "'" + path.string() + "': " + *error;
  image = std::move(read);
  return std::nullopt;
}

std::optional<std::string> ReadWavFile(const std::filesystem::path& path, WavData& out) {
  WavImage image;
  WavLayout layout;
  if (auto error = ReadWavFileBytes(path, image, layout)) return error;
  DecodeWavSamples(image.view(), layout, out);
  return std::nullopt;
}

std::vector<std::uint8_t> EncodeWav(const WavData& data, WavSampleFormat format) {
  const bool isFloat = format == WavSampleFormat::Float32;
  const std::uint16_t bits = isFloat ? 32 : 16;
  const auto channels = static_cast<std::uint16_t>(data.channels);
  const auto blockAlign = static_cast<std::uint16_t>(channels * bits / 8);
  const auto dataBytes = static_cast<std::uint32_t>(data.samples.size() * (bits / 8u));
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own 8-byte header: 36 is 4 for "WAVE", 24 for the fmt chunk and 8
  // for the data header. For 100 frames of 16-bit stereo, dataBytes is 400, this field 436 and the
  // file 444 bytes.
  Put32(out, 36 + dataBytes + (dataBytes & 1u));
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, isFloat ? kFormatFloat : kFormatPcm);
  Put16(out, channels);
  Put32(out, static_cast<std::uint32_t>(data.sampleRate));
  Put32(out, static_cast<std::uint32_t>(data.sampleRate) * blockAlign);
  Put16(out, blockAlign);
  Put16(out, bits);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (float v : data.samples) {
    if (isFloat) {
      Put32(out, std::bit_cast<std::uint32_t>(v));
    } else {
      const float c = std::clamp(v, -1.0f, 1.0f);
      // Scaled by 32767, not 32768, so that 1.0 still fits in 16 bits; -1.0 becomes -32767.
      const auto s = static_cast<std::int16_t>(std::lround(c * 32767.0f));
      Put16(out, static_cast<std::uint16_t>(s));
    }
  }
  if ((dataBytes & 1u) != 0) out.push_back(0);
  return out;
}

std::optional<std::string> WriteWavFile(const std::filesystem::path& path, const WavData& data, WavSampleFormat format) {
  const std::vector<std::uint8_t> bytes = EncodeWav(data, format);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return "cannot create '" + path.string() + "'";
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file) return "cannot write '" + path.string() + "'";
  return std::nullopt;
}

}  // namespace engine::audio
