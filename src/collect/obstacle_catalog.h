#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/json_reader.h"
#include "platform/store/resource_store.h"

namespace vantrel {

// A renderer primitive as the obstacle kinds use it. `size` is the full extent of the shape's box
// in the kind's own frame (y up): a box's size; a sphere's diameter on every axis; a cylinder's or
// capsule's diameter on x and z and its height (end to end) on y.
enum class ObstacleShape { Box, Sphere, Cylinder, Capsule };

struct ObstacleShapeSize {
  ObstacleShape shape = ObstacleShape::Box;
  glm::vec3 size{1.0f};
};

// One visible piece of a kind, placed in the kind's frame (origin at the centre of the footprint,
// on the ground).
struct ObstaclePart {
  ObstacleShapeSize shape;
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};  // Euler degrees
  glm::vec4 color{1.0f};
};

// One kind of obstacle as assets/data/obstacles.json describes it: the data of its ObstacleAsset
// (name, Index, Value, Sprite, ProjectilePrefab) and how its template is built: one collider
// (the one that can reach the score trigger), the body's mass and the visible parts.
struct ObstacleKind {
  std::string name;
  int index = 0;
  float value = 0.0f;
  std::string sprite;
  std::string projectilePrefab;
  float mass = 1.0f;
  ObstacleShapeSize collider;
  glm::vec3 colliderCenter{0.0f};  // in the kind's frame; the body's centre of mass
  std::vector<ObstaclePart> parts;

  // "Obstacle/<name>", the template a level places.
  std::string templateName() const;
  // The smaller horizontal extent of the collider: what must pass through the hole's opening.
  float footprint() const;
};

// Every obstacle kind, with entry i of `kinds` having index i (so the level tally has one entry
// per kind), and the settings all obstacles share.
struct ObstacleCatalog {
  // The constant force on a body inside the hole's fall zone, per unit of its mass.
  glm::vec3 constantForcePerMass{0.0f, -9.0f, 0.0f};
  std::vector<ObstacleKind> kinds;

  const ObstacleKind* Find(std::string_view templateName) const;
};

constexpr std::string_view kObstacleTemplatePrefix = "Obstacle/";
// The most kinds obstacles.json may declare, and visible parts one kind may have.
constexpr std::size_t kMaxKinds = 64;
constexpr std::size_t kMaxKindParts = 32;

// A visible part's primitive: its "shape" and a "size" above 0 on every axis, which may stretch
// it. Throws engine::DataError naming the field.
ObstacleShapeSize ReadPartShape(const engine::JsonReader& object);

// Reads and checks obstacles.json; throws engine::DataError naming the file and the field.
// Checked: no unknown fields; every number in its range (data/content_ranges.h); 1 to kMaxKinds
// kinds, names unique and non-empty; Index 0..n-1, each once; a collider's size matching its
// shape (sphere uniform, cylinder and capsule round, capsule at least as tall as wide; parts may
// stretch); 1 to kMaxKindParts parts.
ObstacleCatalog ReadObstacleCatalog(const engine::JsonReader& file);
engine::Result<ObstacleCatalog> LoadObstacleCatalog(const engine::ResourceStore& resources);

}  // namespace vantrel
