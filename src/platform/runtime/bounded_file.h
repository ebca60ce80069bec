#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/store/result.h"

namespace engine {

// Reads a whole file that must be a regular file (after links) of at most maxBytes, checked
// before anything is read: a folder, a device such as /dev/zero or a file far larger than
// any asset is refused instead of being read without end. A failure says "<file>: <why>".
Result<std::string> ReadBoundedFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

}  // namespace engine
