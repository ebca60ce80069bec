// The level-template reader: any bytes as a level template, read and checked as the game loads
// its templates (against the shipped level money settings and obstacle kinds). A template is
// either refused with a message naming the file, or it is one the game can build.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "json_mutator.h"
#include "platform/store/json_parse.h"
#include "scene/game_content.h"
#include "scene/level_placement.h"
#include "scene/level_templates.h"

namespace {

constexpr const char* kFile = "Level_3 Variant.json";

const scene::GameContent& Shipped() {
  static const std::unique_ptr<scene::GameContent> content = [] {
    fuzz::QuietLog();
    auto loaded = scene::LoadGameContent(engine::ResourceStore(fuzz::ShippedAssets()));
    if (!loaded) std::abort();
    return std::move(loaded.value());
  }();
  return *content;
}

}  // namespace

VANTREL_JSON_MUTATOR(0)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const scene::GameContent& content = Shipped();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const bool bonus = size % 2 == 1;
  auto level = engine::ReadDocument<scene::LevelTemplate>(
      engine::ParseJson(text, kFile), [&](const engine::JsonReader& file) {
        return scene::ReadPlayableLevelTemplate(file, "Levels/Level_3 Variant", bonus,
                                                content.levelInfos, *content.collect);
      });
  if (!level) {
    if (level.error().rfind(std::string(kFile) + ": ", 0) != 0) std::abort();
    return 0;
  }
  // What was accepted keeps the limits the check promises.
  const auto placed = scene::PlacedObjectsOf(level.value(), content.collect->catalog);
  if (placed.size() > scene::kMaxLevelObjects) std::abort();
  for (const scene::PlacedObject& o : placed) {
    if (!(o.position().y <= scene::kMaxPlacementHeight + 1.0f)) std::abort();
    if (o.kind && !(o.HoleScaleNeeded() >= 0.0f)) std::abort();
  }
  return 0;
}
