// The table of content ranges against the shipped files and the game's readers: every number
// the content holds has its range and keeps it, and every field of the table, pushed past
// either end of its range in a copy of the shipped files, is refused by the reader the game
// loads that file with, naming the file, the field and the range.

#include "data/content_ranges.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets_copy.h"
#include "collect/obstacle_catalog.h"
#include "core/upgrade_data_files.h"
#include "feedback/audio_manager.h"
#include "feedback/audio_manager_data.h"
#include "feedback/game_haptics.h"
#include "platform/audio/audio_source.h"
#include "platform/runtime/runtime.h"
#include "platform/store/preference_store.h"
#include "scene/channel_wiring.h"
#include "scene/collect_tuning.h"
#include "scene/game_content.h"
#include "scene/level_templates.h"

namespace {

namespace fs = std::filesystem;
namespace kind = vantrel::content_file;
using Json = nlohmann::json;
using test_assets::AssetsCopy;
using test_assets::SourceAssets;

// One number of a shipped file.
struct Leaf {
  std::string file;  // relative to the assets folder
  std::string path;  // as the readers name it: "Obstacle_SO[3].parts[0].size[1]"
  Json::json_pointer at;
  double value = 0.0;
};

void CollectLeaves(const Json& value, const std::string& file, const std::string& path,
                   const Json::json_pointer& at, std::vector<Leaf>& out) {
  if (value.is_object()) {
    for (const auto& [key, child] : value.items()) {
      CollectLeaves(child, file, path.empty() ? key : path + "." + key, at / key, out);
    }
  } else if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i) {
      CollectLeaves(value[i], file, fmt::format("{}[{}]", path, i), at / i, out);
    }
  } else if (value.is_number()) {
    out.push_back({file, path, at, value.get<double>()});
  }
}

// The kind of each shipped content file, as the table names it.
std::string KindOf(const std::string& file) {
  if (file.rfind("levels/", 0) == 0) return std::string(kind::kLevelTemplate);
  return file;  // "data/obstacles.json", "audio/audio.json"
}

std::vector<std::string> ShippedFiles() {
  std::vector<std::string> files = {std::string(kind::kAudio)};
  for (const char* folder : {"data", "levels/Levels", "levels/Bonus"}) {
    for (const auto& entry : fs::directory_iterator(SourceAssets() / folder)) {
      if (entry.path().extension() == ".json") {
        files.push_back(std::string(folder) + "/" + entry.path().filename().string());
      }
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<Leaf> ShippedLeaves() {
  std::vector<Leaf> leaves;
  for (const std::string& file : ShippedFiles()) {
    Json value;
    std::ifstream(SourceAssets() / file) >> value;
    CollectLeaves(value, file, "", Json::json_pointer(), leaves);
  }
  return leaves;
}

TEST(ContentRanges, EveryNumberOfTheShippedContentHasARangeAndKeepsIt) {
  ASSERT_FALSE(SourceAssets().empty()) << "VANTREL_ASSETS is not set";
  for (const Leaf& leaf : ShippedLeaves()) {
    const engine::NumberRange* range = vantrel::ContentRanges(KindOf(leaf.file)).Find(leaf.path);
    ASSERT_NE(range, nullptr) << leaf.file << ": " << leaf.path << " has no range";
    EXPECT_GE(leaf.value, range->min) << leaf.file << ": " << leaf.path;
    EXPECT_LE(leaf.value, range->max) << leaf.file << ": " << leaf.path;
  }
}

// The reader the game loads one kind of file with; its error, or nothing.
using ReadError = std::function<std::string(const engine::ResourceStore&)>;

template <class T, class Read>
std::string ErrorOf(const engine::Result<engine::JsonDocument>& document, Read read) {
  return engine::ReadDocument<T>(document, read).error();
}

std::string SoundErrors(const engine::ResourceStore& assets) {
  std::string all;
  for (const std::string& problem : vantrel::ReadAudioData(assets).problems) all += problem + "\n";
  return all;
}

const scene::GameContent& Shipped() {
  static const auto content = [] {
    auto loaded = scene::LoadGameContent(engine::ResourceStore(SourceAssets()));
    if (!loaded) throw std::runtime_error(loaded.error());
    return std::move(loaded.value());
  }();
  return *content;
}

ReadError ReaderOf(const std::string& file) {
  const std::string kindName = KindOf(file);
  if (kindName == kind::kLevelTemplate) {
    const std::string name = file.substr(std::string("levels/").size(),
                                         file.size() - std::string("levels/.json").size());
    return [name](const engine::ResourceStore& assets) {
      return ErrorOf<scene::LevelTemplate>(assets.LoadLevel(name), [&](const auto& reader) {
        return scene::ReadPlayableLevelTemplate(reader, name, name.rfind("Bonus/", 0) == 0,
                                                Shipped().levelInfos, *Shipped().collect);
      });
    };
  }
  static const std::map<std::string, ReadError, std::less<>> readers = {
      {std::string(kind::kObstacles),
       [](const auto& a) { return vantrel::LoadObstacleCatalog(a).error(); }},
      {std::string(kind::kSizeData),
       [](const auto& a) { return vantrel::LoadSizeData(a).error(); }},
      {std::string(kind::kTimeData),
       [](const auto& a) { return vantrel::LoadTimeData(a).error(); }},
      {std::string(kind::kPowerData),
       [](const auto& a) { return vantrel::LoadPowerData(a).error(); }},
      {std::string(kind::kLevelManager),
       [](const engine::ResourceStore& a) {
         return ErrorOf<vantrel::LevelSequence>(a.LoadData("level_manager"),
                                                scene::ReadLevelSequence);
       }},
      {std::string(kind::kLevelInfo),
       [](const engine::ResourceStore& a) {
         return ErrorOf<std::map<std::string, vantrel::LevelAsset>>(a.LoadData("level_info"),
                                                                    scene::ReadLevelInfos);
       }},
      {std::string(kind::kCollectTuning),
       [](const engine::ResourceStore& a) {
         return ErrorOf<scene::CollectTuning>(a.LoadData("collect_tuning"),
                                              scene::ReadCollectTuning);
       }},
      {std::string(kind::kBoosters),
       [](const auto& a) { return scene::LoadMetaContent(a).error(); }},
      {std::string(kind::kEconomyUi),
       [](const auto& a) { return scene::LoadMetaContent(a).error(); }},
      {std::string(kind::kRanking),
       [](const auto& a) { return scene::LoadMetaContent(a).error(); }},
      {std::string(kind::kCarModels),
       [](const auto& a) { return scene::LoadRaceContent(a).error(); }},
      {std::string(kind::kPrefabsData),
       [](const auto& a) { return scene::LoadRaceContent(a).error(); }},
      {std::string(kind::kRaceTuning),
       [](const auto& a) { return scene::LoadRaceContent(a).error(); }},
      {std::string(kind::kAudio), SoundErrors},
  };
  const auto it = readers.find(kindName);
  if (it == readers.end()) throw std::runtime_error("no reader for " + file);
  return it->second;
}

// Fields the table has and the shipped files leave out (each reader takes them as optional).
const std::set<std::string> kOptionalFields = {
    "data/car_models.json: CarModel[].chassis[].rotation[]",
    "levels/<Levels|Bonus>/Level_<N> Variant.json: field.margin",
    "levels/<Levels|Bonus>/Level_<N> Variant.json: field.ground_color[]",
};

// A value past an end of a range: as far again beyond it, at least 1.
double Beyond(double end, double direction) {
  return end + direction * std::max(1.0, std::abs(end));
}

TEST(ContentRanges, EachFieldPastEitherEndIsRefusedByTheGamesReaderNamingFileFieldAndRange) {
  const std::vector<Leaf> leaves = ShippedLeaves();
  AssetsCopy assets;
  const engine::ResourceStore store(assets.root());
  for (const engine::NumberRanges* ranges : vantrel::AllContentRanges()) {
    for (const engine::NumberRange& range : ranges->ranges()) {
      const std::string field = fmt::format("{}: {}", ranges->file(), range.field);
      const auto leaf = std::find_if(leaves.begin(), leaves.end(), [&](const Leaf& l) {
        return KindOf(l.file) == ranges->file() && engine::FieldMatches(range.field, l.path);
      });
      if (leaf == leaves.end()) {
        if (!kOptionalFields.count(field)) ADD_FAILURE() << field << " is in no shipped file";
        continue;
      }
      const std::string original = assets.Read(leaf->file);
      for (const double value : {Beyond(range.max, 1.0), Beyond(range.min, -1.0)}) {
        Json json = Json::parse(original);
        json[leaf->at] = value;
        assets.Write(leaf->file, json.dump());
        const std::string error = ReaderOf(leaf->file)(store);
        const std::string expected = fmt::format("{}: {}: {} is out of range [{}, {}]",
                                                 (assets.root() / leaf->file).string(), leaf->path,
                                                 value, range.min, range.max);
        EXPECT_THAT(error, ::testing::HasSubstr(expected)) << field;
      }
      assets.Write(leaf->file, original);
    }
  }
}

// The money's inputs keep every payout a count of coins: the level money is the base plus the
// base times the collected share of the value (at most 1) times the level's factor, and a
// place's reward is its base times the factor, both times the level's rise (at most 49 rises).
TEST(ContentRanges, TheMoneysRangesKeepEveryPayoutInsideAnInt) {
  auto most = [](std::string_view file, std::string_view field) {
    return vantrel::ContentRanges(file).Find(std::string(field))->max;
  };
  const double base = most(kind::kLevelInfo, "Level_SO[0]._baseMoneyOnGameCompletion");
  const double factor = most(kind::kLevelInfo, "Level_SO[0]._baseMoneymultiplicationFactor");
  const double rise = 1.0 + 49.0 * most(kind::kLevelInfo, "Level_SO[0].moneyRisePerLevel");
  const double reward = most(kind::kRanking, "_rankWiseMoney[0]");
  const double levelMoney = rise * (base + base * factor);
  // Far inside, so that the level money, the reward and the chest together still fit.
  EXPECT_LT(levelMoney + 2 * reward * factor * rise,
            0.1 * std::numeric_limits<std::int32_t>::max());
}

}  // namespace
