// A level template the game accepts is played: it replaces level 1 in a copy of the shipped
// assets, and when the game's content loads from there (the rules of a first level included)
// the game's bot plays it in a booted headless game for up to 15 game seconds. An accepted
// placement must not break the physics or the game: nothing may crash, and the hole stays at a
// finite place.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "app/autoplay.h"
#include "collect/hole_parent.h"
#include "fuzz_support.h"
#include "json_mutator.h"
#include "platform/runtime/scene.h"
#include "platform/store/json_parse.h"
#include "scene/game_content.h"
#include "scene/level_templates.h"

namespace {

constexpr const char* kLevel = "Levels/Level_1 Variant";
constexpr int kFramesOfPlay = 900;

const scene::GameContent& Shipped() {
  static const std::unique_ptr<scene::GameContent> content = [] {
    fuzz::QuietLog();
    auto loaded = scene::LoadGameContent(engine::ResourceStore(fuzz::ShippedAssets()));
    if (!loaded) std::abort();
    // The game started by this target reads the copy.
    setenv("VANTREL_ASSETS", fuzz::AssetsCopy().c_str(), 1);
    return std::move(loaded.value());
  }();
  return *content;
}

bool Accepted(std::string_view text) {
  const scene::GameContent& content = Shipped();
  return static_cast<bool>(engine::ReadDocument<scene::LevelTemplate>(
      engine::ParseJson(text, "level.json"), [&](const engine::JsonReader& file) {
        return scene::ReadPlayableLevelTemplate(file, kLevel, false, content.levelInfos,
                                                *content.collect);
      }));
}

}  // namespace

VANTREL_JSON_MUTATOR(0)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!Accepted(text)) return 0;  // the template's own reader, before the whole loading
  const auto file = fuzz::AssetsCopy() / "levels" / (std::string(kLevel) + ".json");
  const std::string original = fuzz::ReadFile(file);
  fuzz::WriteFile(file, text);
  if (!scene::LoadGameContent(engine::ResourceStore(fuzz::AssetsCopy()))) {
    fuzz::WriteFile(file, original);
    return 0;
  }

  fuzz::TempFolder save;
  fuzz::HeadlessGame game(save.path());
  if (!game.ok()) std::abort();  // the same reading took it
  app::AutoplayBot bot(game.session().runtime(), 1, [](const std::string&) {});
  game.RunUntil("phase:collect_end", 1, kFramesOfPlay);
  auto* hole = game.session().runtime().scene().FindObjectOfType<vantrel::HoleParent>(false);
  if (!hole) std::abort();
  const glm::vec3 p = hole->transform().position();
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) std::abort();
  fuzz::WriteFile(file, original);
  return 0;
}
