#include "scene/game_content.h"

#include <fmt/format.h>

#include <algorithm>

#include "scene/data_checks.h"

namespace scene {

VANTREL::LevelSequence ReadLevelSequence(const engine::JsonReader& file) {
  RejectUnknownFields(
      file, {"_totalLevels", "_repeatLvlCount", "_bonusLvlCounts", "_lvlNo", "_isManualLvlNo"});
  VANTREL::LevelSequence s;
  s._totalLevels = file.Get<int>("_totalLevels");
  if (s._totalLevels < 1 || s._totalLevels > kMaxTotalLevels) {
    // Each index may have its template file, looked for at start-up.
    file.Field("_totalLevels")
        .Fail(fmt::format("must be in 1..{}, got {}", kMaxTotalLevels, s._totalLevels));
  }
  s._repeatLvlCount = file.Get<int>("_repeatLvlCount");
  if (s._repeatLvlCount < 1 || s._repeatLvlCount > s._totalLevels) {
    file.Field("_repeatLvlCount")
        .Fail(fmt::format("must be in 1.._totalLevels (1..{})", s._totalLevels));
  }
  const auto bonus = file.Array("_bonusLvlCounts");
  for (const engine::JsonReader& entry : bonus) {
    const int index = entry.As<int>();
    if (index < 1 || index > s._totalLevels) {
      entry.Fail(fmt::format("bonus index {} is outside 1..{}", index, s._totalLevels));
    }
    if (std::count(s._bonusLvlCounts.begin(), s._bonusLvlCounts.end(), index) > 0) {
      entry.Fail(fmt::format("bonus index {} is listed twice", index));
    }
    s._bonusLvlCounts.push_back(index);
  }
  s._lvlNo = file.Get<int>("_lvlNo");
  s._isManualLvlNo = file.Get<bool>("_isManualLvlNo");
  return s;
}

std::map<std::string, VANTREL::Level_SO> ReadLevelInfos(const engine::JsonReader& file) {
  RejectUnknownFields(file, {"Level_SO"});
  std::map<std::string, VANTREL::Level_SO> infos;
  for (const engine::JsonReader& entry : file.Array("Level_SO")) {
    RejectUnknownFields(entry,
                        {"name", "_baseMoneyOnGameCompletion", "_baseMoneymultiplicationFactor"});
    VANTREL::Level_SO info;
    info.name = entry.Get<std::string>("name");
    info._baseMoneyOnGameCompletion = entry.Get<int>("_baseMoneyOnGameCompletion");
    if (info._baseMoneyOnGameCompletion < 0) {
      entry.Field("_baseMoneyOnGameCompletion").Fail("must not be negative");
    }
    info._baseMoneymultiplicationFactor = entry.Get<float>("_baseMoneymultiplicationFactor");
    if (info._baseMoneymultiplicationFactor < 0.0f) {
      entry.Field("_baseMoneymultiplicationFactor").Fail("must not be negative");
    }
    const std::string name = info.name;
    if (!infos.emplace(name, std::move(info)).second) {
      entry.Field("name").Fail(fmt::format("Level_SO '{}' is declared twice", name));
    }
  }
  return infos;
}

engine::Result<std::unique_ptr<GameContent>> LoadGameContent(
    const engine::ResourceStore& resources) {
  using Out = engine::Result<std::unique_ptr<GameContent>>;
  auto content = std::make_unique<GameContent>();
  auto wiring = engine::ReadDocument<bool>(resources.LoadData("channels"),
                                           [&](const engine::JsonReader& file) {
                                             ChannelWiring::Read(file, content->wiring);
                                             return true;
                                           });
  if (!wiring) return Out::Fail(wiring.error());
  auto sequence = engine::ReadDocument<VANTREL::LevelSequence>(resources.LoadData("level_manager"),
                                                               ReadLevelSequence);
  if (!sequence) return Out::Fail(sequence.error());
  content->levelSequence = sequence.value();
  auto infos = engine::ReadDocument<std::map<std::string, VANTREL::Level_SO>>(
      resources.LoadData("level_info"), ReadLevelInfos);
  if (!infos) return Out::Fail(infos.error());
  content->levelInfos = std::move(infos.value());
  auto tuning =
      engine::ReadDocument<CollectTuning>(resources.LoadData("collect_tuning"), ReadCollectTuning);
  if (!tuning) return Out::Fail(tuning.error());
  content->collectTuning = tuning.value();
  auto meta = LoadMetaContent(resources);
  if (!meta) return Out::Fail(meta.error());
  content->meta = std::move(meta.value());
  auto collect = LoadCollectContent(resources);
  if (!collect) return Out::Fail(collect.error());
  content->collect = std::move(collect.value());
  auto race = LoadRaceContent(resources);
  if (!race) return Out::Fail(race.error());
  content->race = std::move(race.value());
  if (auto bad =
          CheckRankPlaces(content->meta->rank, content->race->tuning._carSpawnPoints.size())) {
    return Out::Fail(*bad);
  }
  auto templates =
      LoadLevelTemplates(resources, content->levelSequence, content->levelInfos, *content->collect);
  if (!templates) return Out::Fail(templates.error());
  content->levelTemplates = std::move(templates.value());
  return Out::Ok(std::move(content));
}

}  // namespace scene
