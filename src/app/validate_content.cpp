/*
 * Reads the game's content files into optional values and gathers one list of everything that went
 * wrong, so later checks can work on whatever loaded. The constructor does all the work in a fixed
 * order: the obstacle catalog comes first because the collect content is built from it, and the
 * level templates come last because they are read against both that content and the level infos. A
 * failed read adds its error and loading carries on, so one run can report problems from several
 * files.
 */
#include "app/validate_content.h"

#include <algorithm>
#include <filesystem>

#include "feedback/audio_manager_data.h"
#include "meta/upgrade_data_files.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/store/preference_store.h"
#include "scene/channel_wiring.h"
#include "scene/game_content.h"

namespace app {

namespace {

// Takes the result by value so that its content can be moved out. On failure the target optional
// stays empty, which is how later code tells that the file did not load.
template <class T>
void Keep(engine::Result<T> loaded, std::optional<T>& into, std::vector<std::string>& errors) {
  if (loaded) {
    into = std::move(loaded.value());
  } else {
    errors.push_back(loaded.error());
  }
}

std::vector<std::string> ListTemplates(const std::filesystem::path& levelsRoot) {
  std::vector<std::string> names;
  for (const char* folder : {"Levels", "Bonus"}) {
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception, so it adds no names.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(levelsRoot / folder, error)) {
      if (entry.path().extension() != ".json") continue;
      names.push_back(std::string(folder) + "/" + entry.path().stem().string());
    }
  }
  // Directory order is unspecified, so sorting keeps the error order stable. The order is textual:
  // "Levels/Level_10 Variant" comes before "Levels/Level_2 Variant".
  std::sort(names.begin(), names.end());
  return names;
}

// The sound manager reads its file as the game scene is built and logs what is wrong with it
// (leaving those sounds silent); the same reading here, with the log caught.
void CheckAudio(const engine::ResourceStore& resources, std::vector<std::string>& errors) {
  engine::Runtime scratch;
  const engine::PreferenceStore noSwitches;  // in memory: sound on
  engine::log::SetSink([&](engine::log::Level level, std::string_view message) {
    if (level == engine::log::Level::Error) errors.emplace_back(message);
  });
  VANTREL::AddAudioManager(scratch.scene().CreateObject("AudioManager"), resources, noSwitches);
  // The sink above refers to the caller's error list, so it must not stay installed after this
  // function.
  engine::log::SetSink({});
}

}  // namespace

// Only the store's address is kept, so the store must outlive this object.
ContentUnderTest::ContentUnderTest(const engine::ResourceStore& resources)
    : resources_(&resources) {
  Keep(VANTREL::LoadObstacleCatalog(resources), catalog, loadErrors);
  if (catalog) collect = scene::MakeCollectContent(*catalog);
  Keep(VANTREL::LoadSizeData(resources), sizeData, loadErrors);
  Keep(VANTREL::LoadTimeData(resources), timeData, loadErrors);
  Keep(VANTREL::LoadPowerData(resources), powerData, loadErrors);
  Keep(engine::ReadDocument<VANTREL::LevelSequence>(resources.LoadData("level_manager"),
                                                    scene::ReadLevelSequence),
       levelSequence, loadErrors);
  Keep(engine::ReadDocument<std::map<std::string, VANTREL::Level_SO>>(
           resources.LoadData("level_info"), scene::ReadLevelInfos),
       levelInfos, loadErrors);
  // The wiring is read into a local and dropped; the bool merely gives the result a value, and
  // only a read error matters here.
  auto channels = engine::ReadDocument<bool>(resources.LoadData("channels"),
                                             [](const engine::JsonReader& file) {
                                               scene::ChannelWiring wiring;
                                               scene::ChannelWiring::Read(file, wiring);
                                               return true;
                                             });
  if (!channels) loadErrors.push_back(channels.error());
  auto meta = scene::LoadMetaContent(resources);
  if (!meta) loadErrors.push_back(meta.error());
  if (auto loaded = scene::LoadRaceContent(resources)) {
    race = std::move(loaded.value());
  } else {
    loadErrors.push_back(loaded.error());
  }
  // This compares two files with each other, so it needs both of them loaded.
  if (meta && race) {
    if (auto bad =
            scene::CheckRankPlaces(meta.value()->rank, race->tuning._carSpawnPoints.size())) {
      loadErrors.push_back(*bad);
    }
  }
  CheckAudio(resources, loadErrors);
  LoadTemplates();
}

void ContentUnderTest::LoadTemplates() {
  // Names are listed before the early return below, so they are available even when no template
  // can be read.
  templateNames = ListTemplates(resources_->root() / "levels");
  // Every template names a Level_SO and places obstacle kinds: without those there is nothing
  // to read the templates against.
  if (!levelInfos || !collect) return;
  for (const std::string& name : templateNames) {
    // Searching back from position 0 matches only a prefix, so "Bonus/Level_5 Variant" is a bonus
    // and "Levels/Level_5 Variant" is not.
    const bool bonus = name.rfind("Bonus/", 0) == 0;
    auto level = engine::ReadDocument<scene::LevelTemplate>(
        resources_->LoadLevel(name), [&](const engine::JsonReader& file) {
          return scene::ReadPlayableLevelTemplate(file, name, bonus, *levelInfos, *collect);
        });
    if (level) {
      // A failed template leaves no gap here, so positions in this list need not match those in
      // templateNames.
      templates.push_back(std::move(level.value()));
    } else {
      loadErrors.push_back(level.error());
    }
  }
}

std::string ContentUnderTest::FilePath(const std::string& relative) const {
  return (resources_->root() / relative).string();
}

}  // namespace app
