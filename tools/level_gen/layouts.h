#pragma once

// The shapes a group of obstacles is laid out in. Each returns the spots of one group relative
// to the group's centre, in field coordinates (x = world x, y = world z), with a yaw each.

#include <glm/vec2.hpp>
#include <vector>

#include "platform/runtime/random.h"

namespace level_gen {

struct Spot {
  glm::vec2 offset{0.0f};
  float yawDegrees = 0.0f;
};

enum class Shape {
  Cluster,  // a loose disc, spots scattered at least `spacing` apart
  Row,      // a straight line, evenly spaced, all facing the same way
  Ring,     // one circle, every spot facing the centre
  Pile,     // a tight hexagonal blob, the nicest thing to sweep up in one pass
  Grid,     // a rectangular block of rows and columns
  Arc,      // a curved trail of spots, a line a player follows
  Spiral,   // a spiral arm out from the centre
};

// `count` spots of `shape`, no two closer than `spacing`. The group's extent grows with count;
// Radius() tells how far from the centre its spots reach. `rotationDegrees` turns the whole
// shape (rows, grids and arcs point anywhere).
std::vector<Spot> LayOut(Shape shape, int count, float spacing, float rotationDegrees,
                         engine::Random& random);

// The largest distance from the centre of any spot.
float Radius(const std::vector<Spot>& spots);

const char* ShapeName(Shape shape);

}  // namespace level_gen
