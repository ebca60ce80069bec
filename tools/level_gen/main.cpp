// Writes the level templates under <assets>/levels from the data under <assets>/data.
//   level_gen <assets dir>            write every template
//   level_gen <assets dir> --check    exit 1 if any committed template differs from the output
//   level_gen <assets dir> --preview  print each level's plan and a map of its field, write nothing
// The output depends only on the data files and the seed, so it is committed and checked.
// The first level's template stays the hand-made one of the collect phase (its look test frames
// that layout); the generator's own first level is built and checked like the rest, not written.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/store/resource_store.h"
#include "tools/level_gen/content_reader.h"
#include "tools/level_gen/level_builder.h"
#include "tools/level_gen/level_preview.h"
#include "tools/level_gen/level_writer.h"

namespace {

constexpr std::uint64_t kSeed = 20240611;
const char* const kHandMade[] = {"Levels/Level_1 Variant"};

bool HandMade(const std::string& path) {
  return std::any_of(std::begin(kHandMade), std::end(kHandMade),
                     [&](const char* name) { return path == name; });
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 3 ? argv[2] : "";
  const bool check = mode == "--check", preview = mode == "--preview";
  if (argc != 2 && !check && !preview) {
    std::fprintf(stderr, "usage: level_gen <assets dir> [--check | --preview]\n");
    return 2;
  }
  const std::filesystem::path assets = argv[1];
  const engine::ResourceStore resources(assets);
  auto content = level_gen::ReadContentModel(resources);
  if (!content) {
    std::fprintf(stderr, "level_gen: %s\n", content.error().c_str());
    return 1;
  }
  try {
    const std::vector<level_gen::GeneratedLevel> levels =
        level_gen::BuildAllLevels(content.value(), kSeed);
    int bad = 0;
    for (const level_gen::GeneratedLevel& level : levels) {
      if (preview) std::fputs(level_gen::PreviewText(content.value(), level).c_str(), stdout);
      for (const std::string& problem : level.problems) {
        std::fprintf(stderr, "level_gen: %s: %s\n", level.path.c_str(), problem.c_str());
        ++bad;
      }
    }
    if (bad > 0 || preview) return bad > 0 ? 1 : 0;
    int stale = 0;
    for (const level_gen::GeneratedLevel& level : levels) {
      if (HandMade(level.path)) continue;
      const std::filesystem::path file = assets / "levels" / (level.path + ".json");
      const std::string text = level_gen::LevelJson(content.value(), level);
      if (check) {
        if (ReadText(file) != text) {
          std::fprintf(stderr, "level_gen: %s is not what the generator makes; rerun it\n",
                       file.string().c_str());
          ++stale;
        }
        continue;
      }
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file, std::ios::binary) << text;
      std::fprintf(stderr, "%s: %d objects, needs hole %.2f\n", level.path.c_str(),
                   level.plan.objectCount, level.plan.largestHoleNeeded);
    }
    return stale == 0 ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "level_gen: %s\n", e.what());
    return 1;
  }
}
