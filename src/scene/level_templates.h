#pragma once

#include <glm/glm.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "collect/level_field.h"
#include "data/level_asset.h"
#include "flow/level_manager.h"
#include "platform/store/json_reader.h"
#include "platform/store/resource_store.h"

namespace engine {
class TemplateRegistry;
}

namespace scene {

class ChannelWiring;
struct CollectContent;

// A plain object of a level template, with its children, or an instance of a template (an
// obstacle), which has no children.
struct ObjectSpec {
  std::string name;
  std::string templateName;  // "Obstacle/Crate"; empty for a plain object
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};  // Euler degrees
  glm::vec3 scale{1.0f};
  std::vector<ObjectSpec> children;
};

// One level template (assets/levels/<Levels|Bonus>/Level_<N> Variant.json):
//   { "level_info": "<LevelAsset name>",          money settings, from level_info.json
//     "hole_object": "<object name>",           optional: hidden when the level is set up
//     "field": { "left": x, "right": x, "down": z, "up": z, ... },  the collect field
//     "objects": [ { "name": "...", "position": [x, y, z], "rotation": [x, y, z],
//                    "scale": [x, y, z], "children": [ ... ] },
//                  { "template": "Obstacle/<Kind>", "position": [x, y, z], ... } ] }
// The root object is named after the file and carries a Level (BonusLvl under Bonus/).
struct LevelTemplate {
  std::string path;  // "Levels/Level_1 Variant"
  bool bonus = false;
  const vantrel::LevelAsset* levelInfo = nullptr;
  std::string holeObject;
  vantrel::LevelField field;  // defaults when the file has none
  float rivalPace = 1.0f;     // "rival_pace": the race's rivals' speeds times this
  std::vector<ObjectSpec> objects;
};

// Reads and checks one template; throws engine::DataError naming the file and field. placeable
// names the templates a level may place.
LevelTemplate ReadLevelTemplate(const engine::JsonReader& file, std::string path, bool bonus,
                                const std::map<std::string, vantrel::LevelAsset>& levelInfos,
                                const std::set<std::string>& placeable = {});

// Reads one template as the game plays it: read and checked as above, placing only the
// collect phase's obstacle kinds, and placed where the level can be played
// (scene/level_placement.h). The game's loading and the content validation both read so.
LevelTemplate ReadPlayableLevelTemplate(
    const engine::JsonReader& file, std::string path, bool bonus,
    const std::map<std::string, vantrel::LevelAsset>& levelInfos, const CollectContent& collect);

// Loads the template of every index of the sequence that has a file: the templates that load,
// and one line in errors for each that does not. A missing file is left out here, and refused
// by the content checks (scene/content_checks.h).
std::vector<LevelTemplate> LoadLevelTemplates(
    const engine::ResourceStore& resources, const vantrel::LevelSequence& sequence,
    const std::map<std::string, vantrel::LevelAsset>& levelInfos, const CollectContent& collect,
    std::vector<std::string>& errors);

// Registers a builder for each template under its path; the built root carries the level and
// the listeners of its template responses. templates and wiring must outlive the registry.
void RegisterLevelTemplates(engine::TemplateRegistry& registry,
                            const std::vector<LevelTemplate>& templates,
                            const ChannelWiring& wiring);

}  // namespace scene
