#include "bench_game.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "app/options.h"
#include "platform/store/resource_store.h"

namespace bench_collect {

namespace fs = std::filesystem;

BenchGame::BenchGame(const std::string& levelOne, std::uint64_t seed) {
  static int count = 0;
  root_ = fs::temp_directory_path() /
          fmt::format("vantrel_bench_{}_{}", static_cast<long>(::getpid()), ++count);
  fs::remove_all(root_);
  fs::create_directories(root_);
  // Found once: later games point the game's lookup at their own copies.
  static const fs::path shipped = engine::FindAssetsRoot().value();
  fs::copy(shipped, root_ / "assets", fs::copy_options::recursive);
  if (!levelOne.empty()) {
    std::ofstream(root_ / "assets" / "levels" / "Levels" / "Level_1 Variant.json") << levelOne;
  }
  ::setenv("VANTREL_ASSETS", (root_ / "assets").c_str(), 1);
  app::Options options;
  options.headless = true;
  options.seed = seed;
  options.dataDir = (root_ / "save").string();
  session_ = std::make_unique<app::HeadlessSession>(options);
  session_->Boot();
}

BenchGame::~BenchGame() {
  session_.reset();
  fs::remove_all(root_);
}

std::string LevelWithObstacles(int count) {
  // Rows of small objects from z = 7 outwards; the hole's lane along z = 0..3 stays empty. Rows
  // of 40, longer ones for a field that would otherwise reach past the 100 units a field may be
  // deep.
  const char* kinds[] = {"Crate", "Ball", "Can", "Bottle"};
  const int kPerRow = std::max(40, (count + 149) / 150);
  constexpr float kStep = 0.6f;
  std::string objects;
  for (int i = 0; i < count; ++i) {
    const float x = -0.5f * kStep * (kPerRow - 1) + kStep * static_cast<float>(i % kPerRow);
    const float z = 7.0f + kStep * static_cast<float>(i / kPerRow);
    objects += fmt::format("{}{{\"template\": \"Obstacle/{}\", \"position\": [{:.2f}, 0, {:.2f}]}}",
                           i == 0 ? "" : ",\n    ", kinds[i % 4], x, z);
  }
  const float up = 7.0f + kStep * static_cast<float>(count / kPerRow + 1) + 1.0f;
  const float side =
      kPerRow == 40 ? 13.0f : std::ceil(0.5f * kStep * static_cast<float>(kPerRow - 1) + 1.3f);
  return fmt::format(
      "{{\n  \"level_info\": \"Standard\",\n"
      "  \"field\": {{ \"left\": {:.0f}, \"right\": {:.0f}, \"down\": -4, \"up\": {:.0f} "
      "}},\n"
      "  \"objects\": [ {{ \"name\": \"Block\", \"children\": [\n    {}\n  ] }} ]\n}}\n",
      -side, side, std::ceil(up), objects);
}

}  // namespace bench_collect
