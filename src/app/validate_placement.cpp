#include "app/validate_placement.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "collect/hole_opening.h"
#include "platform/runtime/transform.h"

namespace app {

namespace {

// One obstacle of a template, placed in the level.
struct PlacedObstacle {
  std::string where;  // "objects[0].children[3]", as in the file
  const VANTREL::ObstacleKind* kind = nullptr;
  glm::mat4 world{1.0f};  // the obstacle root in the level

  // The horizontal scale along the obstacle's own x and z.
  float ScaleX() const { return glm::length(glm::vec3(world[0])); }
  float ScaleZ() const { return glm::length(glm::vec3(world[2])); }

  // The smallest hole that swallows it as placed (collect/hole_opening.h).
  float HoleScaleNeeded() const {
    const glm::vec3 size = kind->collider.size;
    if (kind->collider.shape == VANTREL::ObstacleShape::Box) {
      return VANTREL::HoleScaleToSwallowBox(size.x * ScaleX(), size.z * ScaleZ());
    }
    return VANTREL::HoleScaleToSwallowRound(size.x * std::max(ScaleX(), ScaleZ()));
  }

  // The box round its collider's footprint in level x and z: min and max.
  std::pair<glm::vec2, glm::vec2> Footprint() const {
    const glm::vec3 size = kind->collider.size;
    const glm::vec3 centre = kind->colliderCenter;
    const glm::vec3 c = world * glm::vec4(centre, 1.0f);
    if (kind->collider.shape != VANTREL::ObstacleShape::Box) {
      const float r = 0.5f * size.x * std::max(ScaleX(), ScaleZ());
      return {{c.x - r, c.z - r}, {c.x + r, c.z + r}};
    }
    glm::vec2 low{c.x, c.z}, high = low;
    for (float dx : {-0.5f, 0.5f}) {
      for (float dz : {-0.5f, 0.5f}) {
        const glm::vec3 p =
            world * glm::vec4(centre + glm::vec3(dx * size.x, 0.0f, dz * size.z), 1.0f);
        low = glm::min(low, glm::vec2(p.x, p.z));
        high = glm::max(high, glm::vec2(p.x, p.z));
      }
    }
    return {low, high};
  }
};

glm::mat4 LocalMatrix(const scene::ObjectSpec& spec) {
  return glm::translate(glm::mat4(1.0f), spec.position) *
         glm::mat4_cast(engine::Transform::EulerToQuat(spec.rotation)) *
         glm::scale(glm::mat4(1.0f), spec.scale);
}

void Collect(const std::vector<scene::ObjectSpec>& specs, const std::string& path,
             const glm::mat4& parent, const VANTREL::ObstacleCatalog& catalog,
             std::vector<PlacedObstacle>& out) {
  for (std::size_t i = 0; i < specs.size(); ++i) {
    const scene::ObjectSpec& spec = specs[i];
    const std::string where = fmt::format("{}[{}]", path, i);
    const glm::mat4 world = parent * LocalMatrix(spec);
    if (!spec.templateName.empty()) {
      if (const VANTREL::ObstacleKind* kind = catalog.Find(spec.templateName)) {
        out.push_back({where, kind, world});
      }
    }
    Collect(spec.children, where + ".children", world, catalog, out);
  }
}

std::vector<PlacedObstacle> ObstaclesOf(const scene::LevelTemplate& level,
                                        const VANTREL::ObstacleCatalog& catalog) {
  std::vector<PlacedObstacle> out;
  Collect(level.objects, "objects", glm::mat4(1.0f), catalog, out);
  return out;
}

std::string TemplateFile(const ContentUnderTest& content, const scene::LevelTemplate& level) {
  return content.FilePath("levels/" + level.path + ".json");
}

// Runs check over every obstacle of every template that loaded.
void ForEachObstacle(
    const ContentUnderTest& content,
    const std::function<void(const scene::LevelTemplate&, const PlacedObstacle&)>& check) {
  if (!content.collect) return;
  for (const scene::LevelTemplate& level : content.templates) {
    for (const PlacedObstacle& o : ObstaclesOf(level, content.collect->catalog)) check(level, o);
  }
}

}  // namespace

void ObstaclesInsideTheirField(const ContentUnderTest& content,
                               std::vector<std::string>& problems) {
  ForEachObstacle(content, [&](const scene::LevelTemplate& level, const PlacedObstacle& o) {
    const VANTREL::LevelField& f = level.field;
    const auto [low, high] = o.Footprint();
    if (low.x >= f.left && high.x <= f.right && low.y >= f.down && high.y <= f.up) return;
    problems.push_back(fmt::format(
        "{}: {}.position: {} reaches x {:.2f}..{:.2f}, z {:.2f}..{:.2f}, past the field's borders "
        "(x {}..{}, z {}..{}); the hole cannot reach all of it",
        TemplateFile(content, level), o.where, o.kind->templateName(), low.x, high.x, low.y, high.y,
        f.left, f.right, f.down, f.up));
  });
}

void FirstLevelFitsTheStartingHole(const ContentUnderTest& content,
                                   std::vector<std::string>& problems) {
  if (!content.sizeData || !content.levelSequence) return;
  const auto& bonus = content.levelSequence->_bonusLvlCounts;
  const std::string first = VANTREL::LevelManager::TemplatePath(
      1, std::find(bonus.begin(), bonus.end(), 1) != bonus.end());
  // The hole starts a new game at the size of its first upgrade level.
  const float startSize = content.sizeData->levels.incrementData.front().HoleSize;
  ForEachObstacle(content, [&](const scene::LevelTemplate& level, const PlacedObstacle& o) {
    if (level.path != first || o.HoleScaleNeeded() <= startSize) return;
    problems.push_back(fmt::format(
        "{}: {}.template: {} needs a hole of scale {:.2f} to drop through, and the hole starts at "
        "{:.2f}: the first level has no timer and ends only when every object is swallowed",
        TemplateFile(content, level), o.where, o.kind->templateName(), o.HoleScaleNeeded(),
        startSize));
  });
}

void EveryObstacleFitsTheGrownHole(const ContentUnderTest& content,
                                   std::vector<std::string>& problems) {
  if (!content.sizeData || content.sizeData->runtimeSizeData.empty()) return;
  const float grown = content.sizeData->runtimeSizeData.back().HoleSize;
  ForEachObstacle(content, [&](const scene::LevelTemplate& level, const PlacedObstacle& o) {
    if (o.HoleScaleNeeded() <= grown) return;
    problems.push_back(fmt::format(
        "{}: {}.scale: {} needs a hole of scale {:.2f} to drop through, and the hole grows to "
        "{:.2f} at most: it can never be swallowed",
        TemplateFile(content, level), o.where, o.kind->templateName(), o.HoleScaleNeeded(), grown));
  });
}

}  // namespace app
