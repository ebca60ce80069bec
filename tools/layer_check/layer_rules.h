#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace layer_check {

// The layers of src/, lowest first. A folder may include and link only what is in its own layer
// or below; the game's four folders share one layer and call one another freely.
//   platform (every src/platform/<module>) < data < feedback < game (core, collect, race, meta)
//   < scene < app
std::optional<int> LayerOf(const std::string& folder);
std::string LayerName(int layer);
// The folders a folder of that layer may include, for messages ("platform, data").
std::string AllowedBelow(int layer);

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
