#include "platform/render/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

namespace engine {

bool LoadBitmap(const std::string& path, Bitmap& out, std::string& error) {
  int w = 0, h = 0, channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) {
    const char* reason = stbi_failure_reason();
    error = "cannot read the picture '" + path + "': " + (reason ? reason : "unknown error");
    return false;
  }
  out = Bitmap(w, h);
  std::memcpy(out.rgba.data(), data, out.rgba.size());
  stbi_image_free(data);
  return true;
}

bool WritePng(const std::string& path, const Bitmap& bitmap, std::string& error) {
  if (bitmap.empty()) {
    error = "cannot write '" + path + "': the picture is empty";
    return false;
  }
  std::vector<unsigned char> rgb(static_cast<std::size_t>(bitmap.width) * bitmap.height * 3);
  for (std::size_t i = 0, n = rgb.size() / 3; i < n; ++i) {
    std::memcpy(&rgb[i * 3], &bitmap.rgba[i * 4], 3);
  }
  if (!stbi_write_png(path.c_str(), bitmap.width, bitmap.height, 3, rgb.data(), bitmap.width * 3)) {
    error = "cannot write the picture '" + path + "'";
    return false;
  }
  return true;
}

}  // namespace engine
