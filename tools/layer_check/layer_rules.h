#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace layer_check {

// The layers of src/, lowest first. A folder may include and link its own folder and the layers
// below it. The peers share a layer but never reach one another: they talk through what the game
// base declares.
//   platform (every src/platform/<module>) < data < feedback < core (the game base)
//   < the peers collect, race, meta < flow < scene < app
std::optional<int> LayerOf(const std::string& folder);
std::string LayerName(int layer);
// What a folder may include, for messages ("platform, data"; a peer names itself, not its
// peers).
std::string AllowedFor(const std::string& folder);

// One broken rule, with the file (relative to the tree's root) and what is wrong.
struct Problem {
  std::string file;
  std::string message;
};

// Every #include "a/b.h" of the files under src/ that reaches upward, every circle of includes
// among the files under src/, and every CMake link in src/**/CMakeLists.txt that reaches upward
// or closes a circle between libraries. root holds src/.
std::vector<Problem> CheckTree(const std::filesystem::path& root);

}  // namespace layer_check
