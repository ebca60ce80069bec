// Every data asset reader: the first byte picks a file of assets/data (or the sound manager's
// audio/audio.json), the rest of the input replaces it in a copy of the shipped assets, and the
// game's content is loaded from there as the game loads it at start-up (the sounds included).
// A bad file must be refused with a message naming it; nothing may crash. What an accepted file
// offers is then paid as the result panels pay it: every level's money at its best (everything
// swallowed at the strongest car power) and every place's reward, which must be coins the game can
// count.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/upgrade_data_files.h"
#include "fuzz_support.h"
#include "json_mutator.h"
#include "meta/result_rules.h"
#include "scene/game_content.h"
#include "scene/level_placement.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Assets() {
  static const bool quiet = (fuzz::QuietLog(), true);
  (void)quiet;
  return fuzz::AssetsCopy();
}

void PayWhatTheContentOffers(const scene::GameContent& content) {
  const auto power = vantrel::LoadPowerData(engine::ResourceStore(Assets()));
  if (!power) std::abort();  // the content loaded with it
  float strongest = 0.0f;
  for (const vantrel::PowerData& level : power.value().incrementData) {
    strongest = std::max(strongest, level.powerMultiplier);
  }
  for (const scene::LevelTemplate& level : content.levelTemplates) {
    float total = 0.0f;
    for (const scene::PlacedObject& o : scene::PlacedObjectsOf(level, content.collect->catalog)) {
      if (o.kind) total += o.kind->value;
    }
    const vantrel::LevelAsset& info = *level.levelInfo;
    if (vantrel::CalculatedMoney(info, total * strongest, total) < 0) std::abort();
    for (const int reward : content.meta->rank.rankWiseMoney) {
      if (vantrel::RewardOfRank(info.baseMoneyMultiplicationFactor, reward) < 0) std::abort();
    }
  }
}

}  // namespace

VANTREL_JSON_MUTATOR(1)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view name = fuzz::DataFileName(data[0]);
  const fs::path file = fuzz::DataFileIn(Assets(), name);
  const std::string original = fuzz::ReadFile(file);
  fuzz::WriteFile(file, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  // A refusal may name another file, checked against this one (a template placing a kind the
  // new obstacles.json lacks), but it must say something.
  const auto content = scene::LoadGameContent(engine::ResourceStore(Assets()));
  if (!content && content.error().empty()) std::abort();
  if (content) PayWhatTheContentOffers(*content.value());
  fuzz::WriteFile(file, original);
  return 0;
}
