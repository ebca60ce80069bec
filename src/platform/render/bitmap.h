#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/result.h"

namespace engine {

// An 8-bit RGBA picture, rows from top to bottom.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  Bitmap() = default;
  Bitmap(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
  bool empty() const { return width <= 0 || height <= 0; }
  std::uint8_t* pixel(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const std::uint8_t* pixel(int x, int y) const {
    return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  }
};

// Reads a PNG (or any format stb_image knows): a file the game or a player hands us. Fails with
// a message that names the file and says what is wrong with it.
Result<Bitmap> LoadBitmap(const std::filesystem::path& path);
// Writes the bitmap as an RGB PNG (alpha dropped); gives back the path written, or fails with a
// message that names it.
Result<std::filesystem::path> WritePng(const std::filesystem::path& path, const Bitmap& bitmap);

}  // namespace engine
