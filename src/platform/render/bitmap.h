#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

// Reads a PNG (or any format stb_image knows). On failure returns false and sets error to a
// message that names the file.
bool LoadBitmap(const std::string& path, Bitmap& out, std::string& error);
// Writes the bitmap as an RGB PNG (alpha dropped). On failure returns false and sets error.
bool WritePng(const std::string& path, const Bitmap& bitmap, std::string& error);

}  // namespace engine
