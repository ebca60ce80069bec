#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/level_asset.h"
#include "feedback/audio_manager_data.h"
#include "flow/level_manager.h"
#include "platform/store/resource_store.h"
#include "scene/channel_wiring.h"
#include "scene/collect_content.h"
#include "scene/collect_tuning.h"
#include "scene/level_templates.h"
#include "scene/meta_content.h"
#include "scene/race_content.h"

namespace scene {

// Everything the game scenes are built from, loaded once and checked: the channel assets and
// the wiring table, the level sequence, the level money settings and the level templates. It
// outlives the runtime whose scenes and templates refer to it.
struct GameContent {
  ChannelWiring wiring;                                   // data/channels.json
  vantrel::LevelSequence levelSequence;                   // data/level_manager.json
  std::map<std::string, vantrel::LevelAsset> levelInfos;  // data/level_info.json
  std::vector<LevelTemplate> levelTemplates;              // levels/<Levels|Bonus>/...
  std::unique_ptr<CollectContent> collect;                // data/obstacles.json, upgrade data
  CollectTuning collectTuning;                            // data/collect_tuning.json
  std::unique_ptr<MetaContent> meta;                      // data/boosters.json, economy_ui.json
  std::unique_ptr<RaceContent> race;  // data/car_models.json, PrefabsData_SO.json, race_tuning.json
  vantrel::AudioData sounds;          // audio/audio.json and the clips it names
};

// Which parts of a GameContent loaded.
struct LoadedParts {
  bool wiring = false;
  bool levelSequence = false;
  bool levelInfos = false;
  bool collectTuning = false;
  bool meta = false;
  bool collect = false;
  bool race = false;
  bool levelTemplates = false;  // every template of the sequence that has a file
  bool sounds = false;
};

// How far ReadGameContent goes: to its first problem (the game, which stops there), or through
// everything (--validate, which lists them all).
enum class ContentProblems { First, All };

// Every file the game reads, each through the game's own reader, then the rules between them
// (scene/content_checks.h): the one list of what the game loads, which the game's start and
// `--validate` both read. Each problem is one line "<file>: <field>: <what>"; with All, one bad
// file does not hide the next: a part whose files do not load is left out, and the rules that
// need it are not checked.
struct ContentReport {
  std::unique_ptr<GameContent> content;  // holds every part that loaded
  LoadedParts loaded;
  std::vector<std::string> problems;
};
ContentReport ReadGameContent(const engine::ResourceStore& resources,
                              ContentProblems until = ContentProblems::All);

// The game's loading: the content, or the first problem.
engine::Result<std::unique_ptr<GameContent>> LoadGameContent(
    const engine::ResourceStore& resources);

// The most money settings level_info.json may declare.
inline constexpr std::size_t kMaxLevelInfos = 1000;

// The level sequence of level_manager.json: totalLevels in its range (1 to 1000: the game looks
// for each one's template as it starts), repeatLvlCount in 1..totalLevels, bonus indices in
// 1..totalLevels and distinct.
vantrel::LevelSequence ReadLevelSequence(const engine::JsonReader& file);
std::map<std::string, vantrel::LevelAsset> ReadLevelInfos(const engine::JsonReader& file);

}  // namespace scene
