#include "app/validate.h"

#include <cstdio>

#include "app/print_wiring.h"
#include "platform/store/resource_store.h"
#include "scene/channel_wiring.h"
#include "scene/game_content.h"

namespace app {

std::vector<std::string> ValidateAssets(const std::filesystem::path& assetsRoot) {
  // Exactly what the game loads at start-up, through the same readers and checks.
  return scene::ReadGameContent(engine::ResourceStore(assetsRoot)).problems;
}

namespace {

// The channel graph of the assets' wiring table; false when the table does not load (the
// validation names why).
bool PrintWiring(const engine::ResourceStore& resources) {
  scene::ChannelWiring wiring;
  auto read = engine::ReadDocument<bool>(resources.LoadData("channels"),
                                         [&](const engine::JsonReader& file) {
                                           scene::ChannelWiring::Read(file, wiring);
                                           return true;
                                         });
  if (!read) return false;
  std::fputs(FormatWiring(wiring.Routes()).c_str(), stdout);
  return true;
}

}  // namespace

int RunValidate(bool printWiring) {
  auto root = engine::FindAssetsRoot();
  if (!root) {
    std::fprintf(stderr, "vantrel: %s\n", root.error().c_str());
    return 1;
  }
  const std::vector<std::string> problems = ValidateAssets(root.value());
  if (printWiring) PrintWiring(engine::ResourceStore(root.value()));
  for (const std::string& problem : problems) {
    std::fprintf(stderr, "%s\n", engine::Printable(problem).c_str());
  }
  if (problems.empty()) {
    std::fprintf(stderr, "vantrel: %s: every data file and level template is good\n",
                 root.value().string().c_str());
    return 0;
  }
  std::fprintf(stderr, "vantrel: %zu problem%s in %s\n", problems.size(),
               problems.size() == 1 ? "" : "s", root.value().string().c_str());
  return 1;
}

}  // namespace app
