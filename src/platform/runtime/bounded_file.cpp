#include "platform/runtime/bounded_file.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> ReadBoundedFile(const fs::path& path, std::uintmax_t maxBytes,
                                           std::string& error) {
  const std::string file = path.string();
  std::error_code code;
  const fs::file_status status = fs::status(path, code);
  if (!fs::exists(status)) {
    error = fmt::format("{}: file not found", file);
    return std::nullopt;
  }
  if (!fs::is_regular_file(status)) {
    error = fmt::format("{}: not a file ({})", file,
                        fs::is_directory(status) ? "a folder" : "a device, pipe or socket");
    return std::nullopt;
  }
  const std::uintmax_t size = fs::file_size(path, code);
  if (code) {
    error = fmt::format("{}: cannot read its size: {}", file, code.message());
    return std::nullopt;
  }
  if (size > maxBytes) {
    error = fmt::format("{}: {} bytes, more than the {} a file of the game may hold", file, size,
                        maxBytes);
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) {
    error = fmt::format("{}: cannot open: {}", file, std::strerror(errno));
    return std::nullopt;
  }
  // Read no more than was allowed, even if the file grew since its size was taken.
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad()) {
    error = fmt::format("{}: cannot read: {}", file, std::strerror(errno));
    return std::nullopt;
  }
  return bytes;
}

}  // namespace engine
