/*
 * Gives pixel access to an 8-bit RGBA picture and moves such pictures to and from PNG through stb.
 * Reading loads the whole file, checks the size its header states, then decodes it to four
 * channels; writing encodes in memory before it touches the disk. Failures come back as a failed
 * Result or Status with a message.
 */
#include "engine/image/image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace engine {

namespace {
// Coordinates outside the picture clamp to the nearest edge pixel, so the image must not be empty.
// With width 10, (3, 2) gives (2 * 10 + 3) * 4 = 92.
size_t Offset(const Image& image, int x, int y) {
  x = std::clamp(x, 0, image.width - 1);
  y = std::clamp(y, 0, image.height - 1);
  return (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4u;
}

// Adding 0.5 before the cast rounds to nearest: 0.5 becomes 128, and a byte divided by 255 in
// Pixel comes back unchanged.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Called by stb with successive pieces of the encoded PNG, so each is appended; `context` is the
// vector WritePng passes.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<unsigned char>*>(context);
  const auto* bytes = static_cast<const unsigned char*>(data);
  out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

Color Image::Pixel(int x, int y) const {
  if (empty()) return Color::clear();
  const std::uint8_t* p = &rgba[Offset(*this, x, y)];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Has no empty check, unlike Pixel: the caller must make sure there are pixels.
const std::uint8_t* Image::PixelBytes(int x, int y) const { return &rgba[Offset(*this, x, y)]; }

// Writes outside the picture are dropped, whereas reads clamp to the edge.
void Image::SetPixel(int x, int y, Color c) {
  if (empty() || x < 0 || y < 0 || x >= width || y >= height) return;
  std::uint8_t* p = &rgba[Offset(*this, x, y)];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

Result<Image> ReadPng(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Result<Image>::Fail("cannot read '" + file.string() + "'");
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // stb takes the length as an int, so a larger file must be refused before the casts below.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
    return Result<Image>::Fail("'" + file.string() + "' is not a PNG file");
  }
  int w = 0;
  int h = 0;
  int channels = 0;
  if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels) == 0) {
    return Result<Image>::Fail("'" + file.string() + "' is not a PNG file");
  }
  // At this limit the decoded pixels take 16384 * 16384 * 4 bytes, 1 GiB, which still fits an int.
  constexpr int kMaxSide = 16384;  // pixels; a larger picture is not a game texture
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
    return Result<Image>::Fail("'" + file.string() + "' is too large");
  }
  unsigned char* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (pixels == nullptr) return Result<Image>::Fail("'" + file.string() + "': " + stbi_failure_reason());
  Image image(w, h);
  std::copy(pixels, pixels + image.rgba.size(), image.rgba.begin());
  stbi_image_free(pixels);
  return image;
}

Status WritePng(const std::filesystem::path& file, const Image& image) {
  if (image.empty()) return Status::Fail("an empty picture is not written");
  std::vector<unsigned char> png;
  if (stbi_write_png_to_func(AppendBytes, &png, image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0) {
    return Status::Fail("cannot encode the picture as PNG");
  }
  // Written beside the target and renamed, so a reader never sees half a file.
  std::filesystem::path temporary = file;
  temporary += ".part";
  {
    // The inner scope closes the stream before the rename.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return Status::Fail("cannot write '" + file.string() + "'");
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out.flush()) return Status::Fail("cannot write '" + file.string() + "'");
  }
  std::error_code ec;
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    std::filesystem::remove(temporary, ec);
    return Status::Fail("cannot write '" + file.string() + "'");
  }
  return Status::Ok();
}

}  // namespace engine
