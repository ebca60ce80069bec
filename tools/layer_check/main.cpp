// Checks that src/ keeps its layers: `layer_check <repository root>` prints every include or
// CMake link that reaches upward, or across between the game's peers, or closes a circle, and
// exits 1 when there is one.
#include <cstdio>
#include <filesystem>

#include "layer_rules.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: layer_check <repository root>\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  if (!std::filesystem::is_directory(root / "src")) {
    std::fprintf(stderr, "layer_check: %s has no src folder\n", root.string().c_str());
    return 2;
  }
  const auto problems = layer_check::CheckTree(root);
  for (const auto& p : problems) std::printf("%s: %s\n", p.file.c_str(), p.message.c_str());
  if (problems.empty()) std::printf("layers: every include and link of src/ follows the rule\n");
  return problems.empty() ? 0 : 1;
}
