/*
 * Checks a path's kind and size before opening it, then reads at most the size it measured. Each
 * failure found here comes back as a Result that starts with the path.
 */
#include "platform/runtime/bounded_file.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

Result<std::string> ReadBoundedFile(const fs::path& path, std::uintmax_t maxBytes) {
  using Out = Result<std::string>;
  const std::string file = path.string();
  std::error_code code;
  // Follows links, so a link is judged by its target.
  const fs::file_status status = fs::status(path, code);
  if (!fs::exists(status)) {
    return Out::Fail(fmt::format("{}: file not found", file));
  }
  if (!fs::is_regular_file(status)) {
    return Out::Fail(
        fmt::format("{}: not a file ({})", file,
                    fs::is_directory(status) ? "a folder" : "a device, pipe or socket"));
  }
  const std::uintmax_t size = fs::file_size(path, code);
  if (code) {
    return Out::Fail(fmt::format("{}: cannot read its size: {}", file, code.message()));
  }
  // Comes before the buffer is allocated, so an oversized file costs no memory; exactly maxBytes
  // is accepted.
  if (size > maxBytes) {
    return Out::Fail(fmt::format("{}: {} bytes, more than the {} a file of the game may hold", file,
                                 size, maxBytes));
  }
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) {
    return Out::Fail(fmt::format("{}: cannot open: {}", file, std::strerror(errno)));
  }
  // Read no more than was allowed, even if the file grew since its size was taken.
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  // A file that shrank gives a short read: 100 bytes measured but 60 read leaves 60, and this
  // counts as success unless the stream went bad.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad()) {
    return Out::Fail(fmt::format("{}: cannot read: {}", file, std::strerror(errno)));
  }
  return Out::Ok(std::move(bytes));
}

}  // namespace engine
