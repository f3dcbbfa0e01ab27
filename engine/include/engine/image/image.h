#pragma once
// An RGBA picture with 8 bits a channel, rows from the top, and its PNG file form.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/result.h"
#include "engine/math/color.h"

namespace engine {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, the top row first

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4u, 0) {}

  bool empty() const { return width <= 0 || height <= 0; }
  // The pixel at column x, row y (0 is the top row); clamped to the picture.
  Color Pixel(int x, int y) const;
  const std::uint8_t* PixelBytes(int x, int y) const;
  void SetPixel(int x, int y, Color c);
};

// Reads a PNG (any bit depth and colour type; converted to RGBA 8).
Result<Image> ReadPng(const std::filesystem::path& file);
// Writes the picture as an RGBA PNG; the file is written whole or not at all.
Status WritePng(const std::filesystem::path& file, const Image& image);

}  // namespace engine
