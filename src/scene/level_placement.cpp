/*
 * Works out where each object of a level template ends up and refuses a level that breaks the
 * placement rules. The tree of specs is flattened into a list that carries a world matrix and the
 * path in the file, and the checks then run over that list. The first broken rule throws, so one
 * call reports one problem. The size limits are a single value shared by the whole process, which
 * a benchmark can replace before checking.
 */
#include "scene/level_placement.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "collect/hole_opening.h"
#include "platform/runtime/transform.h"
#include "platform/store/json_reader.h"
#include "scene/start_object.h"

namespace scene {

namespace {

// Rounding in the world matrices must not turn an object on the ground into one below it.
constexpr float kHeightTolerance = 1e-3f;

// The rightmost factor acts first: scale, then rotation, then the move. With scale 2 and position
// x 5, a point at x 1 lands at x 7. Build in level_templates.cpp sets the same three values on the
// real object, so this order must agree with the engine's transform or the checks would measure
// another place.
glm::mat4 LocalMatrix(const ObjectSpec& spec) {
  return glm::translate(glm::mat4(1.0f), spec.position) *
         glm::mat4_cast(engine::Transform::EulerToQuat(spec.rotation)) *
         glm::scale(glm::mat4(1.0f), spec.scale);
}

// Appends an object before its children and hands its world matrix down to them. A child at x 2
// under an unrotated parent at x 5 with scale 2 ends up at x 9. The path grows along with it, so
// an error can point at the entry in the file.
void Collect(const std::vector<ObjectSpec>& specs, const std::string& path, const glm::mat4& parent,
             const vantrel::ObstacleCatalog& catalog, std::vector<PlacedObject>& out) {
  for (std::size_t i = 0; i < specs.size(); ++i) {
    const ObjectSpec& spec = specs[i];
    const std::string where = fmt::format("{}[{}]", path, i);
    const glm::mat4 world = parent * LocalMatrix(spec);
    const vantrel::ObstacleKind* kind =
        spec.templateName.empty() ? nullptr : catalog.Find(spec.templateName);
    out.push_back({where, kind, world});
    Collect(spec.children, where + ".children", world, catalog, out);
  }
}

// The objects the level places from templates, and all its objects with the groups that only
// hold them (which cost nothing a frame, but are objects to build).
struct ObjectCount {
  std::size_t placed = 0;
  std::size_t all = 0;
};

// Adds to count without resetting it, so the caller starts from zero. One group holding three
// crates gives placed 3 and all 4.
void CountObjects(const std::vector<ObjectSpec>& specs, ObjectCount& count) {
  for (const ObjectSpec& spec : specs) {
    if (!spec.templateName.empty()) ++count.placed;
    ++count.all;
    CountObjects(spec.children, count);
  }
}

// Does not return, so code after a failed check can rely on the rule being kept.
[[noreturn]] void Refuse(const std::string& file, const std::string& where, std::string_view what) {
  throw engine::DataError(fmt::format("{}: {}: {}", file, where, what));
}

}  // namespace

// Reads kind without a test, so it may be called only on an object that has one. For a round
// collider size.x is the diameter, and the larger horizontal scale decides: size 1 scaled 1 by 2
// asks for a hole that takes 2.
float PlacedObject::HoleScaleNeeded() const {
  const glm::vec3 size = kind->collider.size;
  if (kind->collider.shape == vantrel::ObstacleShape::Box) {
    return vantrel::HoleScaleToSwallowBox(size.x * ScaleX(), size.z * ScaleZ());
  }
  return vantrel::HoleScaleToSwallowRound(size.x * std::max(ScaleX(), ScaleZ()));
}

// Needs kind to be set, like HoleScaleNeeded. The centre goes through the world matrix, so an
// offset collider is measured where it really lies.
std::pair<glm::vec2, glm::vec2> PlacedObject::Footprint() const {
  const glm::vec3 size = kind->collider.size;
  const glm::vec3 centre = kind->colliderCenter;
  const glm::vec3 c = world * glm::vec4(centre, 1.0f);
  if (kind->collider.shape != vantrel::ObstacleShape::Box) {
    const float r = 0.5f * size.x * std::max(ScaleX(), ScaleZ());
    return {{c.x - r, c.z - r}, {c.x + r, c.z + r}};
  }
  // The box starts as a point at the centre and grows over the four corners, which turn with the
  // object. A 2 by 2 box turned 45 degrees about y reaches about 1.41 each way instead of 1.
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

std::vector<PlacedObject> PlacedObjectsOf(const LevelTemplate& level,
                                          const vantrel::ObstacleCatalog& catalog) {
  std::vector<PlacedObject> out;
  // The identity matrix as parent means positions come out relative to the level's root.
  Collect(level.objects, "objects", glm::mat4(1.0f), catalog, out);
  return out;
}

namespace {
LevelLimits& Limits() {
  static LevelLimits limits;
  return limits;
}
}  // namespace

const LevelLimits& levelLimits() {
  return Limits();
}

// Replaces both limits at once: a field the caller leaves alone carries its default, not the value
// set earlier.
void SetLevelLimitsForBenchmarks(const LevelLimits& limits) {
  Limits() = limits;
}

void CheckPlacement(const LevelTemplate& level, const vantrel::ObstacleCatalog& catalog,
                    const std::string& file) {
  ObjectCount count;
  // Counting needs no matrices, so an oversized level is refused before the flattened list is
  // built.
  CountObjects(level.objects, count);
  const LevelLimits& limits = levelLimits();
  // The limit itself is allowed: with the default, 1000 placed objects pass and 1001 are refused.
  if (count.placed > limits.objects) {
    Refuse(file, "objects",
           fmt::format("{} objects, more than the {} a level may hold and still play at 60 frames "
                       "a second",
                       count.placed, limits.objects));
  }
  if (count.all > limits.groups) {
    Refuse(file, "objects",
           fmt::format("{} objects and groups, more than the {} a level may build", count.all,
                       limits.groups));
  }
  const vantrel::LevelField& f = level.field;
  const glm::vec2 groundMin = f.groundMin(), groundMax = f.groundMax();
  const std::vector<PlacedObject> placed = PlacedObjectsOf(level, catalog);
  // The collect phase ends when the timer runs out or the last object is swallowed, and the
  // first level has no timer: a level needs something to swallow, worth something.
  double totalValue = 0.0;
  std::size_t obstacles = 0;
  for (const PlacedObject& o : placed) {
    // Plain objects and groups have no kind and add neither to the number of obstacles nor to the
    // value.
    if (!o.kind) continue;
    ++obstacles;
    totalValue += o.kind->value;
  }
  if (obstacles == 0) {
    Refuse(file, "objects", "places no obstacle: a level needs something to swallow");
  }
  // Negating the comparison also refuses a NaN total, which a test for <= 0 would let through.
  if (!(totalValue > 0.0)) {
    Refuse(file, "objects",
           fmt::format("its {} obstacles are worth 0 in all: a level needs value to collect, which "
                       "its money and its race are measured by",
                       obstacles));
  }
  for (const PlacedObject& o : placed) {
    const glm::vec3 p = o.position();
    const std::string where = o.where + ".position";
    // The range tests here are written as the accepted range and then negated, so a NaN coordinate
    // is refused too. A height of -0.0005 passes as rounding, -0.01 does not.
    if (!(p.y >= -kHeightTolerance && p.y <= kMaxPlacementHeight + kHeightTolerance)) {
      Refuse(file, where,
             fmt::format("stands at a height of {:g}; objects stand on the ground or at most {:g} "
                         "above it (0..{:g})",
                         p.y, kMaxPlacementHeight, kMaxPlacementHeight));
    }
    // The ground corners are 2D vectors, so their y holds the level's z.
    if (!(p.x >= groundMin.x && p.x <= groundMax.x && p.z >= groundMin.y && p.z <= groundMax.y)) {
      Refuse(file, where,
             fmt::format("stands at x {:g}, z {:g}, off the ground (x {:g}..{:g}, z {:g}..{:g})",
                         p.x, p.z, groundMin.x, groundMax.x, groundMin.y, groundMax.y));
    }
    // These are lengths of the world matrix's columns, so the scales of the parents are included:
    // 0.2 inside a group scaled 0.4 gives 0.08, below the minimum of 0.1.
    const glm::vec3 scale{o.ScaleX(), o.ScaleY(), o.ScaleZ()};
    if (!(glm::all(glm::greaterThanEqual(scale, glm::vec3(kMinPlacedScale))) &&
          glm::all(glm::lessThanEqual(scale, glm::vec3(kMaxPlacedScale))))) {
      Refuse(
          file, o.where + ".scale",
          fmt::format("is scaled {:.3g} x {:.3g} x {:.3g} through its parents; each axis must be "
                      "{:g} to {:g}",
                      scale.x, scale.y, scale.z, kMinPlacedScale, kMaxPlacedScale));
    }
    // Plain objects are done after height, ground and scale; Footprint below would read their null
    // kind.
    if (!o.kind) continue;
    const auto [low, high] = o.Footprint();
    // The level starts with a tap on the pad in front of the hole, seen from behind it: an
    // obstacle on the pad, or between it and the near border, would take the tap.
    const glm::vec2 padLow{kStartPadCentre.x - 0.5f * kStartPadSize.x, f.down};
    const glm::vec2 padHigh{kStartPadCentre.x + 0.5f * kStartPadSize.x,
                            kStartPadCentre.z + 0.5f * kStartPadSize.z};
    // Two boxes overlap only if they overlap on both axes. The comparisons are strict, so an
    // obstacle that just touches the pad's edge passes.
    if (low.x < padHigh.x && high.x > padLow.x && low.y < padHigh.y && high.y > padLow.y) {
      Refuse(file, where,
             fmt::format("{} reaches x {:.2f}..{:.2f}, z {:.2f}..{:.2f}, onto the start pad or in "
                         "front of it (x {}..{}, z {}..{}), where the level is started with a tap",
                         o.kind->templateName(), low.x, high.x, low.y, high.y, padLow.x, padHigh.x,
                         padLow.y, padHigh.y));
    }
    // Here the borders themselves count as inside. This is the last rule, so passing it moves on
    // to the next object.
    if (low.x >= f.left && high.x <= f.right && low.y >= f.down && high.y <= f.up) continue;
    Refuse(file, where,
           fmt::format("{} reaches x {:.2f}..{:.2f}, z {:.2f}..{:.2f}, past the field's borders "
                       "(x {}..{}, z {}..{}); the hole cannot reach all of it",
                       o.kind->templateName(), low.x, high.x, low.y, high.y, f.left, f.right,
                       f.down, f.up));
  }
}

}  // namespace scene
