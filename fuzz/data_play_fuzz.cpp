// A data file the game accepts is played: the first byte picks a file as for data_assets, the
// rest replaces it in a copy of the shipped assets, and when the game's content loads from
// there a headless game is booted on it and the bot plays the first level through its race to
// the result panel. Tuned values the readers take must not break the game: nothing may crash,
// and the hole stays at a finite place.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/autoplay.h"
#include "collect/hole_parent.h"
#include "fuzz_support.h"
#include "json_mutator.h"
#include "platform/runtime/scene.h"
#include "scene/game_content.h"

namespace {

constexpr int kMaxFrames = 3600;  // a minute of game time: level 1 settles in about half

const std::filesystem::path& Assets() {
  static const bool ready = [] {
    fuzz::QuietLog();
    // The game started by this target reads the copy.
    setenv("VANTREL_ASSETS", fuzz::AssetsCopy().c_str(), 1);
    return true;
  }();
  (void)ready;
  return fuzz::AssetsCopy();
}

void Play() {
  fuzz::TempFolder save;
  fuzz::HeadlessGame game(save.path());
  if (!game.ok()) std::abort();  // the same loading took the content
  app::AutoplayBot bot(game.session().runtime(), 1, [](const std::string&) {});
  game.RunUntil("phase:panel", 1, kMaxFrames);
  auto* hole = game.session().runtime().scene().FindObjectOfType<vantrel::HoleParent>(false);
  if (!hole) return;
  const glm::vec3 p = hole->transform().position();
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) std::abort();
}

}  // namespace

VANTREL_JSON_MUTATOR(1)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view name = fuzz::DataFileName(data[0]);
  const std::filesystem::path file = fuzz::DataFileIn(Assets(), name);
  const std::string original = fuzz::ReadFile(file);
  fuzz::WriteFile(file, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  if (scene::LoadGameContent(engine::ResourceStore(Assets()))) Play();
  fuzz::WriteFile(file, original);
  return 0;
}
