/*
 * Turns the obstacle document into a checked catalog, working from the outside in: the file reads
 * each kind, and each kind reads its collider and its visible parts. One shape reader serves both
 * colliders and parts, with a flag choosing whether the proportions are checked. A problem is
 * reported through the reader of the field at fault, and the code after a report relies on control
 * not coming back. Kinds are gathered in file order and sorted by index at the end, so a position
 * in the list equals the kind's index.
 */
#include "collect/obstacle_catalog.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>

#include "core/json_fields.h"
#include "data/content_ranges.h"

namespace vantrel {

namespace {

using engine::JsonReader;

ObstacleShape ReadShapeName(const JsonReader& object) {
  static const std::map<std::string, ObstacleShape, std::less<>> names = {
      {"box", ObstacleShape::Box},
      {"sphere", ObstacleShape::Sphere},
      {"cylinder", ObstacleShape::Cylinder},
      {"capsule", ObstacleShape::Capsule}};
  const JsonReader value = object.Field("shape");
  const auto name = value.As<std::string>();
  auto it = names.find(name);
  if (it == names.end()) {
    // Fail must not return here, because the line after this block dereferences the iterator.
    value.Fail(fmt::format("unknown shape '{}' (expected box, sphere, cylinder or capsule)", name));
  }
  return it->second;
}

// A visible part may stretch its primitive freely; a collider must have the shape's own
// proportions, since the physics shapes cannot stretch.
enum class Proportions { Free, OfTheShape };

ObstacleShapeSize ReadShape(const JsonReader& object, Proportions proportions) {
  ObstacleShapeSize s;
  s.shape = ReadShapeName(object);
  const JsonReader sizeField = object.Field("size");
  s.size = ReadVec3(object, "size", glm::vec3(0.0f));
  if (proportions == Proportions::Free) return s;
  // The comparison is exact: x and z have to be read as the same float, with no tolerance for
  // nearly equal sizes.
  const bool round = s.size.x == s.size.z;
  switch (s.shape) {
    case ObstacleShape::Box:
      break;
    case ObstacleShape::Sphere:
      if (!round || s.size.x != s.size.y)
        sizeField.Fail("a sphere's size is its diameter on every axis");
      break;
    case ObstacleShape::Cylinder:
      if (!round) sizeField.Fail("a cylinder's x and z sizes are its diameter and must be equal");
      break;
    case ObstacleShape::Capsule:
      if (!round) sizeField.Fail("a capsule's x and z sizes are its diameter and must be equal");
      // The height includes both round ends, so a width of 1 needs a height of at least 1, and at
      // exactly 1 the capsule is a sphere.
      if (s.size.y < s.size.x) sizeField.Fail("a capsule is at least as tall (y) as it is wide");
      break;
  }
  return s;
}

ObstaclePart ReadPart(const JsonReader& entry) {
  RejectUnknownFields(entry, {"shape", "size", "position", "rotation", "color"});
  ObstaclePart part;
  part.shape = ReadShape(entry, Proportions::Free);
  part.position = ReadVec3(entry, "position", part.position);
  part.rotation = ReadVec3(entry, "rotation", part.rotation);
  part.color = ReadColor(entry, "color");
  return part;
}

std::string ReadNonEmpty(const JsonReader& entry, std::string_view field) {
  auto text = entry.Get<std::string>(field);
  if (text.empty()) entry.Field(field).Fail("must not be empty");
  return text;
}

ObstacleKind ReadKind(const JsonReader& entry) {
  RejectUnknownFields(
      entry, {"name", "Index", "Value", "Sprite", "ProjectilePrefab", "mass", "collider", "parts"});
  ObstacleKind kind;
  kind.name = ReadNonEmpty(entry, "name");
  kind.index = entry.Get<int>("Index");
  kind.value = entry.Get<float>("Value");
  kind.sprite = ReadNonEmpty(entry, "Sprite");
  kind.projectilePrefab = ReadNonEmpty(entry, "ProjectilePrefab");
  kind.mass = entry.Get<float>("mass");
  const JsonReader collider = entry.Object("collider");
  RejectUnknownFields(collider, {"shape", "size", "center"});
  kind.collider = ReadShape(collider, Proportions::OfTheShape);
  // Without a "center" the collider stands on the ground: a height of 2 puts its centre at y = 1.
  // The collider's size must therefore be read first.
  kind.colliderCenter =
      ReadVec3(collider, "center", glm::vec3(0.0f, kind.collider.size.y * 0.5f, 0.0f));
  const std::vector<JsonReader> parts = ReadList(entry, "parts", kMaxKindParts);
  if (parts.empty()) entry.Field("parts").Fail("a kind needs at least one visible part");
  for (const JsonReader& part : parts) kind.parts.push_back(ReadPart(part));
  return kind;
}

}  // namespace

ObstacleShapeSize ReadPartShape(const JsonReader& object) {
  return ReadShape(object, Proportions::Free);
}

std::string ObstacleKind::templateName() const {
  return std::string(kObstacleTemplatePrefix) + name;
}

float ObstacleKind::footprint() const {
  // A box of 2 by 5 on the ground plane gives 2; the height plays no part.
  return std::min(collider.size.x, collider.size.z);
}

// Compares the full template name, prefix included, so a bare kind name finds nothing and gives
// null. The pointer refers into the kinds list and is valid only while that list is not changed.
const ObstacleKind* ObstacleCatalog::Find(std::string_view templateName) const {
  auto it = std::find_if(kinds.begin(), kinds.end(),
                         [&](const ObstacleKind& k) { return k.templateName() == templateName; });
  return it == kinds.end() ? nullptr : &*it;
}

ObstacleCatalog ReadObstacleCatalog(const JsonReader& document) {
  const JsonReader file = ContentReader(document, content_file::kObstacles);
  RejectUnknownFields(file, {"constantForcePerMass", "Obstacle_SO"});
  ObstacleCatalog catalog;
  catalog.constantForcePerMass =
      ReadVec3(file, "constantForcePerMass", catalog.constantForcePerMass);
  const std::vector<JsonReader> entries = ReadList(file, "Obstacle_SO", kMaxKinds);
  if (entries.empty()) file.Field("Obstacle_SO").Fail("needs at least one obstacle kind");
  // One slot per possible index, pointing at the entry that claimed it. The pointers stay valid
  // because the entries list is not modified during the loop.
  std::vector<const JsonReader*> byIndex(entries.size(), nullptr);
  for (const JsonReader& entry : entries) {
    ObstacleKind kind = ReadKind(entry);
    // Each kind is compared with all those before it; the work stays small because the list is
    // capped at kMaxKinds.
    for (const ObstacleKind& other : catalog.kinds) {
      if (other.name == kind.name) {
        entry.Field("name").Fail(fmt::format("kind '{}' is declared twice", kind.name));
      }
    }
    // The range and duplicate checks together leave no gaps: three entries with indices 0, 2, 1
    // pass, while 0, 1, 3 stops at 3 and 0, 1, 1 stops at the second 1. This check must also come
    // before the slot lookup, which would otherwise read out of bounds.
    if (kind.index < 0 || kind.index >= static_cast<int>(entries.size())) {
      entry.Field("Index").Fail(
          fmt::format("{} is outside 0..{}: every kind needs its own tally entry, numbered from 0",
                      kind.index, entries.size() - 1));
    }
    // A reference to the pointer in the table, so the assignment below marks the index as taken.
    const JsonReader*& slot = byIndex[static_cast<std::size_t>(kind.index)];
    if (slot) {
      entry.Field("Index").Fail(fmt::format("index {} is already taken by '{}'", kind.index,
                                            slot->Get<std::string>("name")));
    }
    slot = &entry;
    // Moved only after the last use of the kind's name and index.
    catalog.kinds.push_back(std::move(kind));
  }
  std::sort(catalog.kinds.begin(), catalog.kinds.end(),
            [](const ObstacleKind& a, const ObstacleKind& b) { return a.index < b.index; });
  return catalog;
}

engine::Result<ObstacleCatalog> LoadObstacleCatalog(const engine::ResourceStore& resources) {
  return engine::ReadDocument<ObstacleCatalog>(resources.LoadData("obstacles"),
                                               ReadObstacleCatalog);
}

}  // namespace vantrel
