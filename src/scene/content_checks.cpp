/*
 * Cross-checks the game's content after loading, for faults that show only when several files are
 * held against each other. The checks share one signature: each takes the resources, the content
 * and the record of which parts loaded, and appends a readable line per fault to problems instead
 * of stopping. A check that needs a part returns early when that part did not load. Some compare
 * names and indices, some build real templates in a ScratchRun and look at the components, and the
 * rest work out sizes and the start camera's view. ContentChecks at the end hands them out as a
 * list.
 */
#include "scene/content_checks.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <regex>

#include "collect/camera_field_frame.h"
#include "collect/obstacle.h"
#include "core/camera_director.h"
#include "feedback/game_audio.h"
#include "feedback/game_haptics.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/templates.h"
#include "platform/tween/tween_manager.h"
#include "race/projectile.h"
#include "scene/channel_wiring.h"
#include "scene/game_content.h"
#include "scene/level_placement.h"
#include "scene/obstacle_templates.h"
#include "scene/projectile_templates.h"
#include "scene/start_object.h"

namespace scene {

namespace {

// What a check reads: the content, which of its parts loaded, and where its files are.
struct Checked {
  // References only: a Checked is made inside one check from its arguments and must not outlive
  // them.
  const engine::ResourceStore& resources;
  const GameContent& content;
  // Ask this before touching a part of content: collect is reached through a dereference, which is
  // valid only once its flag is set.
  const LoadedParts& loaded;

  // A file under the assets folder as messages name it, the way the loaders do.
  std::string FilePath(const std::string& relative) const {
    return (resources.root() / relative).string();
  }
};

// Every file under levels/Levels and levels/Bonus, by resource name ("Levels/Level_3
// Variant"), sorted.
std::vector<std::string> ListTemplates(const std::filesystem::path& levelsRoot) {
  std::vector<std::string> names;
  for (const char* folder : {"Levels", "Bonus"}) {
    std::error_code error;
    // With the error code passed in, a folder that cannot be opened gives an empty range instead
    // of throwing, so it simply adds no names.
    for (const auto& entry : std::filesystem::directory_iterator(levelsRoot / folder, error)) {
      if (entry.path().extension() != ".json") continue;
      // stem drops only the last extension, and the slash is written by hand, so the name has the
      // same form on each platform: "Levels/Level_3 Variant".
      names.push_back(std::string(folder) + "/" + entry.path().stem().string());
    }
  }
  // Directory order is unspecified; sorting keeps the messages in the same order from run to run.
  std::sort(names.begin(), names.end());
  return names;
}

// A run to build templates in: the services their components cannot work without, no scene.
// What is built here plays no sound and taps nothing.
struct ScratchRun {
  // The services are set in the constructor, so they are in place before a check can build its
  // first template.
  ScratchRun() {
    runtime.SetService<vantrel::GameAudio>(&silent);
    runtime.SetService<vantrel::GameHaptics>(&noHaptics);
  }

  // The order of these members matters. The runtime is given pointers to silent and noHaptics, so
  // they are declared before it and destroyed after it; the tween manager and the physics world
  // are built on the runtime, so they come after it and go first.
  vantrel::SilentAudio silent;
  vantrel::NoHaptics noHaptics;
  engine::Runtime runtime;
  engine::tween::TweenManager tweens{runtime};
  engine::PhysicsWorld physics{runtime};

  engine::Scene& scene() { return runtime.scene(); }
  engine::TemplateRegistry& templates() { return runtime.templates(); }
};

// The match is exact, letter case included, so a file whose name differs only in case counts as
// absent even on a disk that would open it.
bool Listed(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Needs no loaded part: it looks at the file names alone, so it still reports when the content
// itself failed to load.
void TemplateFileNames(const engine::ResourceStore& resources, const GameContent& game,
                       const LoadedParts& loaded, std::vector<std::string>& problems) {
  const Checked content{resources, game, loaded};
  // The whole name must match, with no leading zero in the number: "Levels/Level_12 Variant"
  // passes, "Levels/Level_03 Variant" and "Levels/Level_0 Variant" do not.
  static const std::regex pattern(R"((Levels|Bonus)/Level_([1-9][0-9]*) Variant)");
  for (const std::string& name : ListTemplates(resources.root() / "levels")) {
    if (!std::regex_match(name, pattern)) {
      problems.push_back(
          fmt::format("{}: file name: a level template is named \"Level_<N> Variant.json\"",
                      content.FilePath("levels/" + name + ".json")));
    }
  }
}

void EveryIndexHasATemplate(const engine::ResourceStore& resources, const GameContent& game,
                            const LoadedParts& loaded, std::vector<std::string>& problems) {
  const Checked content{resources, game, loaded};
  if (!content.loaded.levelSequence) return;
  const vantrel::LevelSequence& sequence = content.content.levelSequence;
  const std::vector<std::string> templateNames = ListTemplates(resources.root() / "levels");
  // Level indices count from 1 and include totalLevels, so a total of 3 asks for levels 1, 2 and
  // 3.
  for (int index = 1; index <= sequence.totalLevels; ++index) {
    const auto& bonusList = sequence.bonusLvlCounts;
    // Being in the list is all that counts here, so a repeated bonus index changes nothing.
    const bool bonus = std::find(bonusList.begin(), bonusList.end(), index) != bonusList.end();
    // The expected name comes from LevelManager's own path function, so the naming rule is not
    // written out a second time here. A template that exists only in the other folder does not
    // satisfy the index.
    const std::string name = vantrel::LevelManager::TemplatePath(index, bonus);
    if (Listed(templateNames, name)) continue;
    problems.push_back(fmt::format("{}: _totalLevels: level index {} has no template (expected {})",
                                   content.FilePath("data/level_manager.json"), index,
                                   content.FilePath("levels/" + name + ".json")));
  }
}

void EveryKindHasATallyEntry(const engine::ResourceStore& resources, const GameContent& game,
                             const LoadedParts& loaded, std::vector<std::string>& problems) {
  const Checked content{resources, game, loaded};
  if (!content.loaded.collect) return;
  // The level tally counts a kind into the entry at its index (LevelManager.AddObstacle).
  const std::vector<vantrel::GrabbedItem> tally = content.content.collect->TallyEntries();
  const auto& kinds = content.content.collect->kinds;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const int index = kinds[i]->index;
    // The range tests come before the subscript and keep it valid for a negative or too large
    // Index. The entry is then compared by address, not by name: if two kinds share Index 3, entry
    // 3 can point to only one of them, and the other is reported.
    const bool own = index >= 0 && static_cast<std::size_t>(index) < tally.size() &&
                     tally[static_cast<std::size_t>(index)].obstacleAsset == kinds[i].get();
    if (own) continue;
    problems.push_back(fmt::format(
        "{}: Obstacle_SO[{}].Index: kind '{}' has no tally entry of its own (Index {} "
        "of {} entries)",
        content.FilePath("data/obstacles.json"), i, kinds[i]->name, index, tally.size()));
  }
}

// The score trigger counts an obstacle once per collider of its body that falls into it (the
// Obstacle on the collider's parent): each kind's template must give its body exactly one.
void OneColliderReachesTheScoreTrigger(const engine::ResourceStore& resources,
                                       const GameContent& game, const LoadedParts& loaded,
                                       std::vector<std::string>& problems) {
  const Checked content{resources, game, loaded};
  if (!content.loaded.collect) return;
  ScratchRun scratch;
  const vantrel::ObstacleCatalog& catalog = content.content.collect->catalog;
  // catalog.kinds and collect->kinds run in parallel: position i must mean the same kind in both,
  // here and in BuildObstacle's arguments.
  for (std::size_t i = 0; i < catalog.kinds.size(); ++i) {
    const vantrel::ObstacleKind& kind = catalog.kinds[i];
    engine::GameObject& root =
        BuildObstacle(scratch.scene(), kind, content.content.collect->kinds[i].get(),
                      catalog.constantForcePerMass, nullptr);
    int reaching = 0;
    for (const engine::Collider* collider : root.GetComponentsInChildren<engine::Collider>(true)) {
      const engine::Transform* parent = collider->transform().parent();
      // Only a collider whose direct parent carries the Obstacle counts, the same relation the
      // score trigger uses. A collider deeper down, or one on an object without a parent, adds
      // nothing.
      if (parent && parent->gameObject().GetComponent<vantrel::Obstacle>()) ++reaching;
    }
    // Zero is as wrong as two: with none the obstacle would never be counted, with two it would be
    // counted twice.
    if (reaching != 1) {
      problems.push_back(fmt::format(
          "{}: Obstacle_SO[{}].collider: an obstacle of kind '{}' has {} colliders that reach "
          "the score trigger; it must have exactly one, or it is counted {} times",
          content.FilePath("data/obstacles.json"), i, kind.name, reaching, reaching));
    }
    // Each obstacle is destroyed before the next is built, so the scratch scene does not fill up
    // with the whole catalog.
    scratch.scene().Destroy(root);
  }
}

// A shot instantiates the template its kind names and flies it into the car: that template must
// give a Projectile on its root, and no collider, which would knock the car or the field about.
// The templates are registered as the game scene registers them.
void EveryKindFiresAProjectile(const engine::ResourceStore& resources, const GameContent& game,
                               const LoadedParts& loaded, std::vector<std::string>& problems) {
  const Checked content{resources, game, loaded};
  if (!content.loaded.collect) return;
  ScratchRun scratch;
  engine::TemplateRegistry& templates = scratch.templates();
  const ChannelWiring noListeners;
  RegisterObstacleTemplates(templates, *content.content.collect, noListeners);
  RegisterProjectileTemplates(templates, *content.content.collect);
  const std::vector<vantrel::ObstacleKind>& kinds = content.content.collect->catalog.kinds;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const vantrel::ObstacleKind& kind = kinds[i];
    const std::string field = fmt::format("{}: Obstacle_SO[{}].ProjectilePrefab",
                                          content.FilePath("data/obstacles.json"), i);
    // An unknown name is reported here and skipped, so that Instantiate is asked only for
    // templates that are registered.
    if (!templates.Has(kind.projectilePrefab)) {
      problems.push_back(fmt::format(
          "{}: kind '{}' fires '{}', which is no template (each kind's projectile is \"{}{}\")",
          field, kind.name, kind.projectilePrefab, kProjectileTemplatePrefix, kind.name));
      continue;
    }
    engine::GameObject* shot = templates.Instantiate(
        scratch.scene(), kind.projectilePrefab, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!shot) continue;
    // The two searches differ in depth on purpose: the Projectile has to sit on the root itself,
    // while a collider is unwanted anywhere in the shot, children included.
    const bool flies = shot->GetComponent<vantrel::Projectile>() != nullptr;
    const std::size_t colliders = shot->GetComponentsInChildren<engine::Collider>(true).size();
    if (!flies || colliders > 0) {
      // One line per kind, and the missing Projectile takes precedence: a shot without one that
      // also has 2 colliders is reported only for the Projectile.
      problems.push_back(fmt::format(
          "{}: kind '{}' fires '{}', which {}; a projectile carries a Projectile on its root and "
          "no collider",
          field, kind.name, kind.projectilePrefab,
          flies ? fmt::format("has {} colliders", colliders) : "has no Projectile on its root"));
    }
    scratch.scene().Destroy(*shot);
  }
}

// level.path is a resource name without folder root or extension, so "Levels/Level_3 Variant"
// becomes "levels/Levels/Level_3 Variant.json" under the assets folder.
std::string TemplateFile(const Checked& content, const LevelTemplate& level) {
  return content.FilePath("levels/" + level.path + ".json");
}

// Runs check over every obstacle of every template that loaded.
void ForEachObstacle(const Checked& content,
                     const std::function<void(const LevelTemplate&, const PlacedObject&)>& check) {
  // Placed objects are resolved against the catalog, so without the collect part there is nothing
  // to look up and check is not called at all.
  if (!content.loaded.collect) return;
  for (const LevelTemplate& level : content.content.levelTemplates) {
    for (const PlacedObject& o : PlacedObjectsOf(level, content.content.collect->catalog)) {
      // Objects with no obstacle kind are passed over here, which lets the callbacks use o.kind
      // without testing it.
      if (o.kind) check(level, o);
    }
  }
}

void FirstLevelFitsTheStartingHole(const engine::ResourceStore& resources, const GameContent& game,
                                   const LoadedParts& loaded, std::vector<std::string>& problems) {
  const Checked content{resources, game, loaded};
  if (!content.loaded.collect || !content.loaded.levelSequence) return;
  const auto& bonus = content.content.levelSequence.bonusLvlCounts;
  // Level 1 may itself be listed as a bonus level, which moves its template to the other folder,
  // so the path is worked out the same way as in EveryIndexHasATemplate.
  const std::string first = vantrel::LevelManager::TemplatePath(
      1, std::find(bonus.begin(), bonus.end(), 1) != bonus.end());
  // The hole starts a new game at the size of its first upgrade level.
  const float startSize = content.content.collect->sizeTables.levels.incrementData.front().holeSize;
  ForEachObstacle(content, [&](const LevelTemplate& level, const PlacedObject& o) {
    // An exact fit passes: an obstacle that needs 1.00 is accepted by a hole starting at 1.00.
    // Other levels are left to EveryObstacleFitsTheGrownHole, since the hole can grow there.
    if (level.path != first || o.HoleScaleNeeded() <= startSize) return;
    problems.push_back(fmt::format(
        "{}: {}.template: {} needs a hole of scale {:.2f} to drop through, and the hole starts at "
        "{:.2f}: the first level has no timer and ends only when every object is swallowed",
        TemplateFile(content, level), o.where, o.kind->templateName(), o.HoleScaleNeeded(),
        startSize));
  });
}

void EveryObstacleFitsTheGrownHole(const engine::ResourceStore& resources, const GameContent& game,
                                   const LoadedParts& loaded, std::vector<std::string>& problems) {
  const Checked content{resources, game, loaded};
  if (!content.loaded.collect) return;
  // The last size step is taken as the largest the hole reaches, so the table must be in growing
  // order for this bound to hold.
  const float grown = content.content.collect->sizeTables.runtimeSizeData.back().holeSize;
  ForEachObstacle(content, [&](const LevelTemplate& level, const PlacedObject& o) {
    if (o.HoleScaleNeeded() <= grown) return;
    problems.push_back(fmt::format(
        "{}: {}.scale: {} needs a hole of scale {:.2f} to drop through, and the hole grows to "
        "{:.2f} at most: it can never be swallowed",
        TemplateFile(content, level), o.where, o.kind->templateName(), o.HoleScaleNeeded(), grown));
  });
}

// The camera of the start screen looks at the hole from the size data's offset (grown with the
// size bought) and the tuning's first rotation, and its followed point keeps inside the area the
// field frame gives it. The start pad must be on the screen from there, at any phone's
// proportions: it is tapped in the world, and a level whose pad cannot be seen cannot start.
bool PadOnScreen(const glm::vec3& offset, const glm::vec3& rotation, const LevelTemplate& level,
                 const CollectTuning& tuning, float aspect) {
  // Repeats the start camera's placing without a scene: find the area the followed point may use,
  // move the point into it, then turn the pad's centre into camera space and test it against the
  // view's edges.
  vantrel::CameraView view;
  view.offset = offset;
  view.pitch = rotation.x;
  view.fieldOfView = vantrel::CameraDirector::kRestingFieldOfView;
  view.aspect = aspect;
  const vantrel::FollowArea area = vantrel::FieldFollowArea(level.field, view, tuning.fieldFrame);
  // On a field too small for the view the limits can cross, and std::clamp is undefined when lo is
  // above hi. The middle is used then: limits 3 and 1 give 2.
  auto keep = [](float v, float lo, float hi) {
    return lo > hi ? 0.5f * (lo + hi) : std::clamp(v, lo, hi);
  };
  // The point starts from the world's origin and moves only as far as the area demands: with x
  // limits 1 and 5 it ends at 1, with -2 and 2 it stays at 0. The area is two-dimensional, and its
  // y is the world's z.
  const glm::vec3 followed{keep(0.0f, area.min.x, area.max.x), 0.0f,
                           keep(0.0f, area.min.y, area.max.y)};
  // The inverse rotation turns a world-space difference into the camera's own axes, where z is the
  // distance ahead, x is sideways and y is up.
  const glm::vec3 seen = glm::inverse(engine::Transform::EulerToQuat(rotation)) *
                         (kStartPadCentre - (followed + offset));
  constexpr float kNear = 0.3f, kInside = 0.8f;  // away from the screen's edges
  // Half the view's height at distance 1, cut to 80%. With a 60 degree field of view this is about
  // 0.577 * 0.8 = 0.46, so a pad 10 units ahead may lie 4.6 up or down and, at aspect 0.45, about
  // 2.1 to either side.
  const float reach = std::tan(0.5f * glm::radians(view.fieldOfView)) * kInside;
  // The depth test rules out a pad behind the camera. Only the pad's centre is tested, and the 80%
  // margin leaves room for its extent.
  return seen.z > kNear && std::abs(seen.y) <= seen.z * reach &&
         std::abs(seen.x) <= seen.z * reach * aspect;
}

void TheStartPadIsOnTheScreen(const engine::ResourceStore& resources, const GameContent& game,
                              const LoadedParts& loaded, std::vector<std::string>& problems) {
  const Checked content{resources, game, loaded};
  if (!loaded.collect || !loaded.collectTuning) return;
  const vantrel::SizeDataTables& size = game.collect->sizeTables;
  // The offsets of the start screen: the first, grown as the hole is bought bigger
  // (SizeDataAsset::OffsetForSize).
  const auto& steps = size.runtimeSizeData;
  // The offset at full growth is the initial one scaled by the third step from the end over the
  // first: sizes 3.0 and 1.0 make it three times as long. runtimeSizeData must hold at least three
  // steps, because the index is unsigned and would wrap below zero.
  const glm::vec3 last =
      size.initialOffset * (steps[steps.size() - 3].holeSize / steps.front().holeSize);
  const float first = steps.front().holeSize, grown = steps.back().holeSize;
  std::vector<glm::vec3> offsets;
  for (const auto& bought : size.levels.incrementData) {
    // The share of the growth already bought, held to 0..1; a table whose first and last sizes are
    // equal would divide by zero, so it gives 0. With sizes from 1 to 5, a bought size of 2 gives
    // 0.25, and if last is three times the initial offset, the result is 1.5 times it.
    const float t =
        first == grown ? 0.0f : std::clamp((bought.holeSize - first) / (grown - first), 0.0f, 1.0f);
    offsets.push_back(size.initialOffset + (last - size.initialOffset) * t);
  }
  const glm::vec3 rotation = game.collectTuning.views.initialRotations;
  for (const LevelTemplate& level : game.levelTemplates) {
    for (std::size_t i = 0; i < offsets.size(); ++i) {
      // Width over height, a narrow and a wide screen. Both are needed: the aspect changes the
      // sideways limit and also the area the followed point may use.
      for (const float aspect : {0.45f, 0.75f}) {
        if (PadOnScreen(offsets[i], rotation, level, game.collectTuning, aspect)) continue;
        problems.push_back(fmt::format(
            "{}: _initialOffset: with the hole bought to size level {} the start screen's camera "
            "(offset {:.2f}, {:.2f}, {:.2f}, turned {} by collect_tuning.json "
            "camera._initialRotations) does not show the start pad of {}, which must be tapped "
            "to play",
            content.FilePath("data/SizeData_SO.json"), i, offsets[i].x, offsets[i].y, offsets[i].z,
            fmt::join(std::vector<float>{rotation.x, rotation.y, rotation.z}, ", "), level.path));
        return;  // one line says it
      }
    }
  }
}

}  // namespace

// The list is built on the first call and kept, so the returned reference stays good for later
// calls. A new check takes effect only once it is entered here, with a name that says what should
// hold.
const std::vector<ContentCheck>& ContentChecks() {
  static const std::vector<ContentCheck> checks = {
      {"template file names", TemplateFileNames},
      {"every index of the sequence has a template", EveryIndexHasATemplate},
      {"every obstacle kind has a tally entry", EveryKindHasATallyEntry},
      {"one collider per obstacle reaches the score trigger", OneColliderReachesTheScoreTrigger},
      {"every obstacle kind fires a projectile", EveryKindFiresAProjectile},
      {"the first level fits the starting hole", FirstLevelFitsTheStartingHole},
      {"every obstacle fits the fully grown hole", EveryObstacleFitsTheGrownHole},
      {"the start pad is on the screen", TheStartPadIsOnTheScreen},
  };
  return checks;
}

}  // namespace scene
