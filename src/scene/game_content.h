#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/level_manager.h"
#include "data/level_so.h"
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
  ChannelWiring wiring;                                 // data/channels.json
  VANTREL::LevelSequence levelSequence;                 // data/level_manager.json
  std::map<std::string, VANTREL::Level_SO> levelInfos;  // data/level_info.json
  std::vector<LevelTemplate> levelTemplates;            // levels/<Levels|Bonus>/...
  std::unique_ptr<CollectContent> collect;              // data/obstacles.json, upgrade data
  CollectTuning collectTuning;                          // data/collect_tuning.json
  std::unique_ptr<MetaContent> meta;                    // data/boosters.json, economy_ui.json
  std::unique_ptr<RaceContent> race;  // data/car_models.json, PrefabsData_SO.json, race_tuning.json
};

// Loads and checks every file; the error names the file and the field.
engine::Result<std::unique_ptr<GameContent>> LoadGameContent(
    const engine::ResourceStore& resources);

// The most levels a sequence may have: the game looks for each one's template as it starts.
inline constexpr int kMaxTotalLevels = 1000;

// The level sequence of level_manager.json: _totalLevels in 1..kMaxTotalLevels, _repeatLvlCount
// in 1.._totalLevels, bonus indices in 1.._totalLevels and distinct.
VANTREL::LevelSequence ReadLevelSequence(const engine::JsonReader& file);
std::map<std::string, VANTREL::Level_SO> ReadLevelInfos(const engine::JsonReader& file);

}  // namespace scene
