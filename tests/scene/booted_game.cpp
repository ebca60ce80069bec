/*
 * Picks the asset root without checking that it exists.
 */
#include "booted_game.h"

#include <cstdlib>

namespace scene {

std::filesystem::path SourceAssets() {
  const char* root = std::getenv("VANTREL_ASSETS");
  // The fallback resolves against the working directory.
  return root ? std::filesystem::path(root) : std::filesystem::path("assets");
}

}  // namespace scene
