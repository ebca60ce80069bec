/*
 * Loads the game's content into one GameContent and gathers whatever is wrong with it as lines of
 * text. ReadGameContent runs a list of steps in order: the early ones fill a part each and set its
 * flag in LoadedParts, and the later ones look at those flags before they use a part.
 * LoadGameContent runs the same steps but stops early and turns the first problem into a failed
 * Result.
 */
#include "scene/game_content.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "core/json_fields.h"
#include "data/content_ranges.h"
#include "scene/content_checks.h"
#include "scene/data_checks.h"

namespace scene {

vantrel::LevelSequence ReadLevelSequence(const engine::JsonReader& document) {
  const engine::JsonReader file =
      vantrel::ContentReader(document, vantrel::content_file::kLevelManager);
  vantrel::RejectUnknownFields(
      file, {"_totalLevels", "_repeatLvlCount", "_bonusLvlCounts", "_lvlNo", "_isManualLvlNo"});
  vantrel::LevelSequence s;
  // Each index may have its template file, looked for at start-up: the range keeps them few.
  s.totalLevels = file.Get<int>("_totalLevels");
  s.repeatLvlCount = file.Get<int>("_repeatLvlCount");
  // The upper bound is totalLevels, so that field has to be read first. With 30 levels, 1 and 30
  // pass while 0 and 31 fail.
  if (s.repeatLvlCount < 1 || s.repeatLvlCount > s.totalLevels) {
    file.Field("_repeatLvlCount")
        .Fail(fmt::format("must be in 1.._totalLevels (1..{})", s.totalLevels));
  }
  const auto bonus = file.Array("_bonusLvlCounts");
  for (const engine::JsonReader& entry : bonus) {
    const int index = entry.As<int>();
    if (index < 1 || index > s.totalLevels) {
      entry.Fail(fmt::format("bonus index {} is outside 1..{}", index, s.totalLevels));
    }
    // A linear search is enough: the accepted indices are distinct and within 1..totalLevels, so
    // the list can't grow past totalLevels entries.
    if (std::count(s.bonusLvlCounts.begin(), s.bonusLvlCounts.end(), index) > 0) {
      entry.Fail(fmt::format("bonus index {} is listed twice", index));
    }
    s.bonusLvlCounts.push_back(index);
  }
  s.lvlNo = file.Get<int>("_lvlNo");
  s.isManualLvlNo = file.Get<bool>("_isManualLvlNo");
  return s;
}

std::map<std::string, vantrel::LevelAsset> ReadLevelInfos(const engine::JsonReader& document) {
  const engine::JsonReader file =
      vantrel::ContentReader(document, vantrel::content_file::kLevelInfo);
  vantrel::RejectUnknownFields(file, {"Level_SO"});
  std::map<std::string, vantrel::LevelAsset> infos;
  for (const engine::JsonReader& entry : vantrel::ReadList(file, "Level_SO", kMaxLevelInfos)) {
    vantrel::RejectUnknownFields(entry, {"name", "_baseMoneyOnGameCompletion",
                                         "_baseMoneymultiplicationFactor", "moneyRisePerLevel"});
    vantrel::LevelAsset info;
    info.name = entry.Get<std::string>("name");
    // Their ranges keep every payout far inside a count of coins.
    info.baseMoneyOnGameCompletion = entry.Get<int>("_baseMoneyOnGameCompletion");
    info.baseMoneyMultiplicationFactor = entry.Get<float>("_baseMoneymultiplicationFactor");
    info.moneyRisePerLevel = entry.Get<float>("moneyRisePerLevel", 0.0f);
    // Copied before info is moved into the map, because the failure message below still needs the
    // name.
    const std::string name = info.name;
    // emplace keeps the entry already there and returns false for a repeated name, so a duplicate
    // fails and never replaces the first.
    if (!infos.emplace(name, std::move(info)).second) {
      entry.Field("name").Fail(fmt::format("Level_SO '{}' is declared twice", name));
    }
  }
  return infos;
}

namespace {

// A loader's error, one problem per line.
void AddLines(const std::string& error, std::vector<std::string>& problems) {
  std::size_t start = 0;
  while (start < error.size()) {
    // min turns "not found" into the end of the text, so the last line needs no newline and end +
    // 1 can't wrap round to 0. For "a\n\nb", end is 1, 2, then 4: "a" is added, the blank line is
    // skipped, "b" is added, and start becomes 5, which ends the loop.
    const std::size_t end = std::min(error.find('\n', start), error.size());
    if (end > start) problems.push_back(error.substr(start, end - start));
    start = end + 1;
  }
}

// Keeps a loader's value in into, or its error in problems; true when it loaded.
template <class T, class Into>
bool Keep(engine::Result<T> loaded, Into& into, std::vector<std::string>& problems) {
  if (!loaded) {
    AddLines(loaded.error(), problems);
    return false;
  }
  // Reached only on success. After a failure into keeps what it held before, which for the parts
  // behind a unique_ptr is null.
  into = std::move(loaded.value());
  return true;
}

}  // namespace

ContentReport ReadGameContent(const engine::ResourceStore& resources, ContentProblems until) {
  ContentReport report;
  // The content is on the heap, so its address stays the same when the report is returned and its
  // pointer is handed on. The steps below capture these references, so they must run before this
  // function returns.
  report.content = std::make_unique<GameContent>();
  GameContent& content = *report.content;
  LoadedParts& loaded = report.loaded;
  std::vector<std::string>& problems = report.problems;

  // Each file, then each rule between them, in the order the game needs them.
  const std::vector<std::function<void()>> steps = {
      [&] {
        // The reader fills content.wiring in place, so the bool result only carries success or
        // failure and std::ignore discards its value. The flag is what tells later code whether
        // the wiring can be used.
        loaded.wiring = Keep(engine::ReadDocument<bool>(resources.LoadData("channels"),
                                                        [&](const engine::JsonReader& file) {
                                                          ChannelWiring::Read(file, content.wiring);
                                                          return true;
                                                        }),
                             std::ignore, problems);
      },
      [&] {
        loaded.levelSequence = Keep(engine::ReadDocument<vantrel::LevelSequence>(
                                        resources.LoadData("level_manager"), ReadLevelSequence),
                                    content.levelSequence, problems);
      },
      [&] {
        loaded.levelInfos = Keep(engine::ReadDocument<std::map<std::string, vantrel::LevelAsset>>(
                                     resources.LoadData("level_info"), ReadLevelInfos),
                                 content.levelInfos, problems);
      },
      [&] {
        loaded.collectTuning = Keep(engine::ReadDocument<CollectTuning>(
                                        resources.LoadData("collect_tuning"), ReadCollectTuning),
                                    content.collectTuning, problems);
      },
      [&] { loaded.meta = Keep(LoadMetaContent(resources), content.meta, problems); },
      [&] { loaded.collect = Keep(LoadCollectContent(resources), content.collect, problems); },
      [&] { loaded.race = Keep(LoadRaceContent(resources), content.race, problems); },
      [&] {
        // Both pointers are dereferenced below and are null unless their parts loaded. A mismatch
        // adds a problem but clears neither flag, so both parts still count as loaded.
        if (!loaded.meta || !loaded.race) return;
        if (auto bad =
                CheckRankPlaces(content.meta->rank, content.race->tuning.carSpawnPoints.size())) {
          problems.push_back(*bad);
        }
      },
      [&] {
        // Every template names a LevelAsset and places obstacle kinds: without those there is
        // nothing to read the templates against.
        if (!loaded.levelSequence || !loaded.levelInfos || !loaded.collect) return;
        // A separate list, because under All problems may already hold lines from earlier steps.
        // If only the race content failed before this, problems is not empty, yet the templates
        // must still count as loaded.
        std::vector<std::string> bad;
        content.levelTemplates = LoadLevelTemplates(resources, content.levelSequence,
                                                    content.levelInfos, *content.collect, bad);
        loaded.levelTemplates = bad.empty();
        problems.insert(problems.end(), bad.begin(), bad.end());
      },
      [&] {
        // Read once: every game scene's sound manager plays these clips.
        content.sounds = vantrel::ReadAudioData(resources);
        // Unlike the parts that go through Keep, the sounds are stored even when they have
        // problems, and the flag is worked out from the list they carry.
        problems.insert(problems.end(), content.sounds.problems.begin(),
                        content.sounds.problems.end());
        loaded.sounds = content.sounds.problems.empty();
      },
      [&] {
        for (const ContentCheck& check : ContentChecks()) {
          check.run(resources, content, loaded, problems);
          // This return leaves only this step; the loop below then sees the problem and stops as
          // well.
          if (until == ContentProblems::First && !problems.empty()) return;
        }
      },
  };
  for (const std::function<void()>& step : steps) {
    step();
    // Tested after a whole step, so First can still give several lines: three problems found among
    // the level templates are all listed before the loop ends.
    if (until == ContentProblems::First && !problems.empty()) break;
  }
  return report;
}

engine::Result<std::unique_ptr<GameContent>> LoadGameContent(
    const engine::ResourceStore& resources) {
  using Out = engine::Result<std::unique_ptr<GameContent>>;
  // Only the front line is passed on, even if the failing step added more. On failure the partly
  // filled content is freed with the report, so a caller gets either complete content or none.
  ContentReport report = ReadGameContent(resources, ContentProblems::First);
  if (report.problems.empty()) return Out::Ok(std::move(report.content));
  return Out::Fail(engine::Printable(report.problems.front()));
}

}  // namespace scene
