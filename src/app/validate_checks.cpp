/*
 * Holds the content rules as a table of named functions, each of which takes the loaded content
 * and appends one line per problem. A rule whose data is absent returns without a word, and the
 * load errors themselves are passed on by the first entry. Simple rules compare names and indexes;
 * the rules on colliders and projectiles build real objects in a scratch runtime and inspect the
 * components that come out.
 */
#include "app/validate_checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

#include "app/validate_placement.h"
#include "collect/obstacle.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/templates.h"
#include "platform/tween/tween_manager.h"
#include "race/projectile.h"
#include "scene/channel_wiring.h"
#include "scene/obstacle_templates.h"
#include "scene/projectile_templates.h"

namespace app {

namespace {

// A run to build templates in: the services their components cannot work without, no scene.
struct ScratchRun {
  // Must stay the first member: the two services are constructed from it and are destroyed before
  // it.
  engine::Runtime runtime;
  engine::tween::TweenManager tweens{runtime};
  engine::PhysicsWorld physics{runtime};

  engine::Scene& scene() { return runtime.scene(); }
  engine::TemplateRegistry& templates() { return runtime.templates(); }
};

bool Listed(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

void DataFilesLoad(const ContentUnderTest& content, std::vector<std::string>& problems) {
  problems.insert(problems.end(), content.loadErrors.begin(), content.loadErrors.end());
}

void TemplateFileNames(const ContentUnderTest& content, std::vector<std::string>& problems) {
  // The whole name must match, and the number may not start with 0: "Bonus/Level_3 Variant"
  // passes, "Levels/Level_07 Variant" does not.
  static const std::regex pattern(R"((Levels|Bonus)/Level_([1-9][0-9]*) Variant)");
  for (const std::string& name : content.templateNames) {
    if (!std::regex_match(name, pattern)) {
      problems.push_back(
          fmt::format("{}: file name: a level template is named \"Level_<N> Variant.json\"",
                      content.FilePath("levels/" + name + ".json")));
    }
  }
}

void EveryIndexHasATemplate(const ContentUnderTest& content, std::vector<std::string>& problems) {
  if (!content.levelSequence) return;
  const VANTREL::LevelSequence& sequence = *content.levelSequence;
  // Level indexes start at 1 and include the total, so a total of 3 checks 1, 2 and 3. A total of
  // 0 checks nothing.
  for (int index = 1; index <= sequence._totalLevels; ++index) {
    const auto& bonusList = sequence._bonusLvlCounts;
    const bool bonus = std::find(bonusList.begin(), bonusList.end(), index) != bonusList.end();
    // The expected name comes from LevelManager itself, so the naming rule is not repeated here.
    const std::string name = VANTREL::LevelManager::TemplatePath(index, bonus);
    if (Listed(content.templateNames, name)) continue;
    problems.push_back(fmt::format("{}: _totalLevels: level index {} has no template (expected {})",
                                   content.FilePath("data/level_manager.json"), index,
                                   content.FilePath("levels/" + name + ".json")));
  }
}

void EveryKindHasATallyEntry(const ContentUnderTest& content, std::vector<std::string>& problems) {
  if (!content.collect) return;
  // The level tally counts a kind into the entry at its Index (LevelManager.AddObstacle).
  const std::vector<VANTREL::GrabbedItem> tally = content.collect->TallyEntries();
  const auto& kinds = content.collect->kinds;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const int index = kinds[i]->Index;
    // The entry must point at this very kind, not merely exist. If two kinds both have Index 2,
    // tally[2] can hold only one of them, so at least one is reported. Testing for a negative
    // index first keeps it from being cast to a huge position.
    const bool own = index >= 0 && static_cast<std::size_t>(index) < tally.size() &&
                     tally[static_cast<std::size_t>(index)].Obstacle_SO == kinds[i].get();
    if (own) continue;
    problems.push_back(fmt::format(
        "{}: Obstacle_SO[{}].Index: kind '{}' has no tally entry of its own (Index {} "
        "of {} entries)",
        content.FilePath("data/obstacles.json"), i, kinds[i]->name, index, tally.size()));
  }
}

// The score trigger counts an obstacle once per collider of its body that falls into it (the
// Obstacle on the collider's parent): each kind's template must give its body exactly one.
void OneColliderReachesTheScoreTrigger(const ContentUnderTest& content,
                                       std::vector<std::string>& problems) {
  if (!content.collect) return;
  ScratchRun scratch;
  const VANTREL::ObstacleCatalog& catalog = content.collect->catalog;
  for (std::size_t i = 0; i < catalog.kinds.size(); ++i) {
    // The catalog's kinds and the collect content's kinds are paired by position, so both lists
    // must keep the same order and length.
    const VANTREL::ObstacleKind& kind = catalog.kinds[i];
    engine::GameObject& root =
        scene::BuildObstacle(scratch.scene(), kind, content.collect->kinds[i].get(),
                             catalog.constantForcePerMass, nullptr);
    int reaching = 0;
    for (const engine::Collider* collider : root.GetComponentsInChildren<engine::Collider>(true)) {
      // Only the direct parent counts. A body with the Obstacle and two child colliders gives 2,
      // while a collider two levels below the Obstacle adds nothing.
      const engine::Transform* parent = collider->transform().parent();
      if (parent && parent->gameObject().GetComponent<VANTREL::Obstacle>()) ++reaching;
    }
    // Zero is reported as well as two or more: such an obstacle would fall in and never be
    // counted.
    if (reaching != 1) {
      problems.push_back(fmt::format(
          "{}: Obstacle_SO[{}].collider: an obstacle of kind '{}' has {} colliders that reach "
          "the score trigger; it must have exactly one, or it is counted {} times",
          content.FilePath("data/obstacles.json"), i, kind.name, reaching, reaching));
    }
    // The count looks only beneath root, so this is not needed for a right result; it keeps the
    // scratch scene from gathering an object per kind.
    scratch.scene().Destroy(root);
  }
}

// A shot instantiates the template its kind names and flies it into the car: that template must
// give a Projectile on its root, and no collider, which would knock the car or the field about.
// The templates are registered as the game scene registers them.
void EveryKindFiresAProjectile(const ContentUnderTest& content,
                               std::vector<std::string>& problems) {
  if (!content.collect) return;
  ScratchRun scratch;
  engine::TemplateRegistry& templates = scratch.templates();
  // An empty wiring table is enough, since the check looks at a shot's components and raises no
  // channel.
  const scene::ChannelWiring noListeners;
  scene::RegisterObstacleTemplates(templates, *content.collect, noListeners);
  scene::RegisterProjectileTemplates(templates, *content.collect);
  const std::vector<VANTREL::ObstacleKind>& kinds = content.collect->catalog.kinds;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const VANTREL::ObstacleKind& kind = kinds[i];
    const std::string field = fmt::format("{}: Obstacle_SO[{}].ProjectilePrefab",
                                          content.FilePath("data/obstacles.json"), i);
    if (!templates.Has(kind.ProjectilePrefab)) {
      problems.push_back(fmt::format(
          "{}: kind '{}' fires '{}', which is no template (each kind's projectile is \"{}{}\")",
          field, kind.name, kind.ProjectilePrefab, scene::kProjectileTemplatePrefix, kind.name));
      // Nothing can be built for this kind, but the remaining kinds are still checked.
      continue;
    }
    // glm's quaternion constructor takes w first, so this is no rotation.
    engine::GameObject* shot = templates.Instantiate(
        scratch.scene(), kind.ProjectilePrefab, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!shot) continue;
    // Looks at the root alone, whereas the collider count below takes in the children too, because
    // a collider anywhere in the shot could hit something.
    const bool flies = shot->GetComponent<VANTREL::Projectile>() != nullptr;
    const std::size_t colliders = shot->GetComponentsInChildren<engine::Collider>(true).size();
    if (!flies || colliders > 0) {
      // A shot with both faults gets one line, naming the absent Projectile; its colliders are
      // reported only once that is put right.
      problems.push_back(fmt::format(
          "{}: kind '{}' fires '{}', which {}; a projectile carries a Projectile on its root and "
          "no collider",
          field, kind.name, kind.ProjectilePrefab,
          flies ? fmt::format("has {} colliders", colliders) : "has no Projectile on its root"));
    }
    scratch.scene().Destroy(*shot);
  }
}

}  // namespace

// The table is built on the first call and the same one is returned from then on, so a caller may
// keep the reference. A new rule needs a function of the same shape and an entry here, and should
// only append to problems, as the others do.
const std::vector<ContentCheck>& ContentChecks() {
  static const std::vector<ContentCheck> checks = {
      {"every data file and template loads", DataFilesLoad},
      {"template file names", TemplateFileNames},
      {"every index of the sequence has a template", EveryIndexHasATemplate},
      {"every obstacle kind has a tally entry", EveryKindHasATallyEntry},
      {"one collider per obstacle reaches the score trigger", OneColliderReachesTheScoreTrigger},
      {"every obstacle kind fires a projectile", EveryKindFiresAProjectile},
      {"the first level fits the starting hole", FirstLevelFitsTheStartingHole},
      {"every obstacle fits the fully grown hole", EveryObstacleFitsTheGrownHole},
  };
  return checks;
}

}  // namespace app
