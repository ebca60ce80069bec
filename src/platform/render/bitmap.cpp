/*
 * Reads picture files into RGBA bitmaps and writes bitmaps as PNG through stb, reporting failures
 * as a Result that names the file.
 */
#include "platform/render/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <system_error>

namespace engine {

Result<Bitmap> LoadBitmap(const std::filesystem::path& path) {
  const std::string name = path.string();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec))
    return Result<Bitmap>::Fail(name + ": there is no such picture file");
  int w = 0, h = 0, channels = 0;
  // The last argument makes stb return four channels whatever the file has, so the data fits the
  // RGBA layout copied below.
  unsigned char* data = stbi_load(name.c_str(), &w, &h, &channels, 4);
  if (!data) {
    const char* reason = stbi_failure_reason();
    return Result<Bitmap>::Fail(name + ": not a picture that can be read (" +
                                (reason ? reason : "unknown error") + ")");
  }
  Bitmap out(w, h);
  std::memcpy(out.rgba.data(), data, out.rgba.size());
  stbi_image_free(data);
  return Result<Bitmap>::Ok(std::move(out));
}

Result<std::filesystem::path> WritePng(const std::filesystem::path& path, const Bitmap& bitmap) {
  using Written = Result<std::filesystem::path>;
  const std::string name = path.string();
  if (bitmap.empty()) return Written::Fail(name + ": cannot write an empty picture");
  // Alpha is dropped: a 2x1 picture goes from 8 bytes to 6, its second pixel from offset 4 to 3.
  // Widening the width first keeps the product out of int arithmetic.
  std::vector<unsigned char> rgb(static_cast<std::size_t>(bitmap.width) * bitmap.height * 3);
  for (std::size_t i = 0, n = rgb.size() / 3; i < n; ++i) {
    std::memcpy(&rgb[i * 3], &bitmap.rgba[i * 4], 3);
  }
  if (!stbi_write_png(name.c_str(), bitmap.width, bitmap.height, 3, rgb.data(), bitmap.width * 3))
    return Written::Fail(name + ": cannot write the picture there");
  return Written::Ok(path);
}

}  // namespace engine
