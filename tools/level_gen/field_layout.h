#pragma once

// Puts the groups of a plan onto the level field: small objects near where the hole starts, larger
// ones further out, no two objects overlapping, nothing on the hole's starting place.

#include <glm/vec2.hpp>
#include <vector>

#include "platform/runtime/random.h"
#include "tools/level_gen/content_model.h"
#include "tools/level_gen/level_plan.h"

namespace level_gen {

// The playable rectangle (x = world x, y = world z) and places that stay clear.
struct Field {
  glm::vec2 min{-9.0f, -9.0f};
  glm::vec2 max{9.0f, 15.0f};
  glm::vec2 holeStart{0.0f, 0.0f};
  float holeClearRadius = 2.2f;  // nothing here, or it would drop before the level starts
  // Objects keep this far inside the borders: the hole's rim stops at a border (a step short
  // of it, even), so an object against the border sits on the rim instead of dropping in.
  float borderMargin = 0.5f;
  struct KeepOut {
    glm::vec2 centre;
    float radius;
  };
  std::vector<KeepOut> keepOuts;
};

struct PlacedObject {
  int variant = 0;           // index into ContentModel::variants
  glm::vec2 position{0.0f};  // field coordinates
  float yawDegrees = 0.0f;
  int group = 0;  // index into the plan's groups
  int part = 0;   // placed parts numbered in order; a group split for room has several
};

struct FieldLayout {
  std::vector<PlacedObject> objects;
  int dropped = 0;  // objects of the plan that found no room (0 for a good field size)
};

FieldLayout LayOutField(const ContentModel& content, const LevelPlan& plan, const Field& field,
                        engine::Random& random);

}  // namespace level_gen
