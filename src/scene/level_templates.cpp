/*
 * Reads level files into LevelTemplate values and later turns those into scene objects. Reading
 * walks the nested objects, resolves the level info by name and, for playable levels, checks the
 * placement as well; loading repeats this for each level number and gathers the failures.
 * Registration only stores a builder per level, which creates the object tree when the registry
 * runs it. Templates hold pointers into the level info map and builders hold references to the
 * templates, so the map must outlive the templates and they must outlive the builders.
 */
#include "scene/level_templates.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "collect/field_layout.h"
#include "collect/level.h"
#include "core/json_fields.h"
#include "data/content_ranges.h"
#include "platform/runtime/scene.h"
#include "platform/runtime/templates.h"
#include "scene/channel_wiring.h"
#include "scene/collect_content.h"
#include "scene/data_checks.h"
#include "scene/level_placement.h"

namespace scene {

namespace {

// The presence of "template" picks one of two forms, each with its own list of allowed fields.
// "children" is missing from the template form's list, so an instance cannot hold other objects.
ObjectSpec ReadObject(const engine::JsonReader& entry, const std::set<std::string>& placeable) {
  ObjectSpec spec;
  if (entry.Has("template")) {
    vantrel::RejectUnknownFields(entry, {"template", "name", "position", "rotation", "scale"});
    spec.templateName = entry.Get<std::string>("template");
    if (placeable.count(spec.templateName) == 0) {
      entry.Field("template")
          .Fail(fmt::format("no template named '{}' (a level places: {})", spec.templateName,
                            fmt::join(placeable, ", ")));
    }
    // The default name is the part after the slash: "Obstacle/Crate" becomes "Crate". Without a
    // slash find returns npos, adding 1 wraps to 0, and the whole name is kept.
    spec.name =
        entry.Get<std::string>("name", spec.templateName.substr(spec.templateName.find('/') + 1));
  } else {
    vantrel::RejectUnknownFields(entry, {"name", "position", "rotation", "scale", "children"});
    spec.name = entry.Get<std::string>("name");
  }
  // Catches a name written as "" and a template name that ends in its slash.
  if (spec.name.empty()) entry.Field("name").Fail("an object needs a name");
  // The values spec starts with serve as defaults: no offset, no rotation, scale 1.
  spec.position = vantrel::ReadVec3(entry, "position", spec.position);
  spec.rotation = vantrel::ReadVec3(entry, "rotation", spec.rotation);
  spec.scale = vantrel::ReadVec3(entry, "scale", spec.scale);  // its range keeps it above 0
  if (entry.Has("children")) {
    for (const engine::JsonReader& child : entry.Array("children")) {
      spec.children.push_back(ReadObject(child, placeable));
    }
  }
  return spec;
}

// Looks through all depths, as Build does, so a name accepted when the file is read can also be
// found when the level is built.
bool Contains(const std::vector<ObjectSpec>& objects, const std::string& name) {
  return std::any_of(objects.begin(), objects.end(), [&](const ObjectSpec& o) {
    return o.name == name || Contains(o.children, name);
  });
}

// Builds spec under parent; returns the first object named find (if any) through found.
void Build(engine::Scene& scene, const engine::TemplateRegistry& registry, const ObjectSpec& spec,
           engine::GameObject& parent, const std::string& find, engine::GameObject*& found) {
  engine::GameObject* instance = spec.templateName.empty()
                                     ? &scene.CreateObject(spec.name, &parent)
                                     : registry.Instantiate(scene, spec.templateName, &parent);
  // A template spec has no children, so leaving early skips just this one object and the rest of
  // the level is still built.
  if (!instance) return;  // reported by the registry
  engine::GameObject& go = *instance;
  // Replaces whatever name the instance came with, so the object is called what the level file
  // calls it.
  go.SetName(spec.name);
  // These are local values, so they must be set on an object already under its parent; the
  // parent's own placement then applies on top.
  go.transform().SetLocalPosition(spec.position);
  go.transform().SetLocalEulerAngles(spec.rotation);
  go.transform().SetLocalScale(spec.scale);
  // Tested before going into the children, so with duplicate names the first in file order wins, a
  // parent ahead of its descendants.
  if (!found && !find.empty() && spec.name == find) found = &go;
  for (const ObjectSpec& child : spec.children) Build(scene, registry, child, go, find, found);
}

}  // namespace

LevelTemplate ReadLevelTemplate(const engine::JsonReader& document, std::string path, bool bonus,
                                const std::map<std::string, vantrel::LevelAsset>& levelInfos,
                                const std::set<std::string>& placeable) {
  const engine::JsonReader file =
      vantrel::ContentReader(document, vantrel::content_file::kLevelTemplate);
  vantrel::RejectUnknownFields(file,
                               {"level_info", "hole_object", "field", "rival_pace", "objects"});
  LevelTemplate level;
  level.path = std::move(path);
  level.bonus = bonus;
  const auto info = file.Get<std::string>("level_info");
  auto it = levelInfos.find(info);
  if (it == levelInfos.end()) {
    file.Field("level_info").Fail(fmt::format("no Level_SO named '{}' in level_info.json", info));
  }
  // Points into the caller's map. Adding other entries to a std::map leaves this address valid,
  // but erasing the entry or destroying the map does not.
  level.levelInfo = &it->second;
  if (file.Has("field")) level.field = vantrel::ReadLevelField(file.Object("field"));
  level.rivalPace = file.Get<float>("rival_pace", 1.0f);
  for (const engine::JsonReader& entry : file.Array("objects")) {
    level.objects.push_back(ReadObject(entry, placeable));
  }
  // Read after the objects, because the name is looked up among them. An empty name means the
  // level has no such object and skips the check.
  level.holeObject = file.Get<std::string>("hole_object", "");
  if (!level.holeObject.empty() && !Contains(level.objects, level.holeObject)) {
    file.Field("hole_object")
        .Fail(fmt::format("no object named '{}' in this level", level.holeObject));
  }
  return level;
}

LevelTemplate ReadPlayableLevelTemplate(
    const engine::JsonReader& file, std::string path, bool bonus,
    const std::map<std::string, vantrel::LevelAsset>& levelInfos, const CollectContent& collect) {
  // The placement check needs the finished template, since it compares the objects with the
  // level's field.
  LevelTemplate level =
      ReadLevelTemplate(file, std::move(path), bonus, levelInfos, collect.TemplateNames());
  CheckPlacement(level, collect.catalog, file.file());
  return level;
}

std::vector<LevelTemplate> LoadLevelTemplates(
    const engine::ResourceStore& resources, const vantrel::LevelSequence& sequence,
    const std::map<std::string, vantrel::LevelAsset>& levelInfos, const CollectContent& collect,
    std::vector<std::string>& errors) {
  std::vector<LevelTemplate> templates;
  // Level numbers start at 1 and include the last: a total of 3 tries 1, 2 and 3.
  for (int index = 1; index <= sequence.totalLevels; ++index) {
    const auto& bonusList = sequence.bonusLvlCounts;
    // Being listed as a bonus level changes the path to load here and later the component put on
    // the root.
    const bool bonus = std::find(bonusList.begin(), bonusList.end(), index) != bonusList.end();
    const std::string path = vantrel::LevelManager::TemplatePath(index, bonus);
    // The store maps "Levels/Level_3 Variant" to <root>/levels/Levels/Level_3 Variant.json.
    if (!std::filesystem::exists(resources.root() / "levels" / (path + ".json"))) continue;
    auto level = engine::ReadDocument<LevelTemplate>(
        resources.LoadLevel(path), [&](const engine::JsonReader& file) {
          return ReadPlayableLevelTemplate(file, path, bonus, levelInfos, collect);
        });
    // A failed level leaves its message and the loop goes on, so one bad file does not hide the
    // others. Positions in the result therefore need not match level numbers: if level 2 fails,
    // level 3 follows level 1.
    if (!level) {
      errors.push_back(level.error());
      continue;
    }
    templates.push_back(std::move(level.value()));
  }
  return templates;
}

void RegisterLevelTemplates(engine::TemplateRegistry& registry,
                            const std::vector<LevelTemplate>& templates,
                            const ChannelWiring& wiring) {
  for (const LevelTemplate& level : templates) {
    // The builder refers to the element inside templates, so that vector must not grow or be
    // reassigned afterwards. Obstacle templates are looked up when the level is built, so they
    // need to be registered by then, not before this call.
    registry.Register(
        level.path, [&level, &wiring, &registry](engine::Scene& scene) -> engine::GameObject& {
          // "Levels/Level_1 Variant" gives a root named "Level_1 Variant".
          engine::GameObject& root =
              scene.CreateObject(level.path.substr(level.path.find('/') + 1));
          // Shared by all top-level objects, so the first match in the whole level is kept. It
          // stays null when the level names no hole object.
          engine::GameObject* hole = nullptr;
          for (const ObjectSpec& spec : level.objects) {
            Build(scene, registry, spec, root, level.holeObject, hole);
          }
          root.AddComponent<vantrel::LevelFieldData>(level.field);
          vantrel::Level& component =
              level.bonus ? root.AddComponent<vantrel::BonusLvl>(level.levelInfo, hole)
                          : root.AddComponent<vantrel::Level>(level.levelInfo, hole);
          component.rivalPace = level.rivalPace;
          // Comes after the tree and the level component exist, since it is given both.
          wiring.BindTemplateResponses("Level", root, component);
          return root;
        });
  }
}

}  // namespace scene
