#pragma once

// Where a level template puts its objects, and the limits a playable level keeps.

#include <glm/glm.hpp>
#include <string>
#include <utility>
#include <vector>

#include "collect/obstacle_catalog.h"
#include "scene/level_templates.h"

namespace scene {

// The most objects placed from templates (plain and obstacles; the groups holding them do not
// count) one level may hold: the collect frame is measured with 1,000 resting obstacles
// (bench/collect) and stays well inside a 60 Hz frame there.
inline constexpr std::size_t kMaxLevelObjects = 1000;
// The most objects a level may build in all, the groups that hold the placed ones included.
inline constexpr std::size_t kMaxLevelGroups = 10'000;
// The limits CheckPlacement applies: kMaxLevelObjects and kMaxLevelGroups unless a benchmark
// that measures bigger fields raised them for its process (never the game).
struct LevelLimits {
  std::size_t objects = kMaxLevelObjects;
  std::size_t groups = kMaxLevelGroups;
};
const LevelLimits& levelLimits();
void SetLevelLimitsForBenchmarks(const LevelLimits& limits);
// Objects stand on the ground (height 0) or are dropped onto it from at most this high.
inline constexpr float kMaxPlacementHeight = 10.0f;
// An object's scale through its parents, on each of its axes: a body scaled far below this
// leaves the physics with no size to work with (its pose becomes NaN).
inline constexpr float kMinPlacedScale = 0.1f;
inline constexpr float kMaxPlacedScale = 10.0f;

// One object of a template, placed in the level.
struct PlacedObject {
  std::string where;                            // "objects[0].children[3]", as in the file
  const vantrel::ObstacleKind* kind = nullptr;  // empty for a plain object
  glm::mat4 world{1.0f};                        // the object's root in the level

  glm::vec3 position() const { return glm::vec3(world[3]); }
  // The horizontal scale along the object's own x and z.
  float ScaleX() const { return glm::length(glm::vec3(world[0])); }
  float ScaleY() const { return glm::length(glm::vec3(world[1])); }
  float ScaleZ() const { return glm::length(glm::vec3(world[2])); }
  // The smallest hole that swallows an obstacle as placed (collect/hole_opening.h).
  float HoleScaleNeeded() const;
  // The box round an obstacle's collider footprint in level x and z: min and max.
  std::pair<glm::vec2, glm::vec2> Footprint() const;
};

// Every object of the template, depth first in file order; a template object whose kind the
// catalog does not know has no kind.
std::vector<PlacedObject> PlacedObjectsOf(const LevelTemplate& level,
                                          const vantrel::ObstacleCatalog& catalog);

// Checks that the level is playable as placed: at most levelLimits().objects objects placed from
// templates and levelLimits().groups objects in all; at least one obstacle, worth more than 0 in
// all; every object on the ground (inside the field and its margin) at a height of
// 0..kMaxPlacementHeight, scaled kMinPlacedScale..kMaxPlacedScale on each axis; every obstacle's
// footprint inside the field's borders, where the hole can reach it, and clear of the start pad
// and the ground in front of it (scene/start_object.h). Throws
// engine::DataError "<file>: objects[0].children[3].position: <what>".
void CheckPlacement(const LevelTemplate& level, const vantrel::ObstacleCatalog& catalog,
                    const std::string& file);

}  // namespace scene
