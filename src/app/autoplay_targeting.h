#pragma once

// How the autoplay bot chooses where to steer: the most valuable nearby group of objects that
// fit through the hole's opening, and the stick direction that takes the hole there. Plain
// geometry on what the bot sees, so it is the same on every run and easy to test.

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace app {

// An object on the field as the bot sees it (field coordinates: x = world x, y = world z).
struct SeenObstacle {
  std::int64_t id = 0;
  glm::vec2 position{0.0f};
  float holeScaleNeeded = 0.0f;  // the smallest hole that swallows it (collect/hole_opening.h)
  float value = 1.0f;
};

// The hole as the bot sees it.
struct SeenHole {
  glm::vec2 position{0.0f};
  float scale = 1.0f;
  // Where the hole's centre can go: the borders moved in by the rim (half its scale).
  glm::vec2 reachMin{-1e9f}, reachMax{1e9f};
};

struct SteerTarget {
  glm::vec2 point{0.0f};    // where the hole's centre should go
  std::int64_t seedId = 0;  // the object the group was built round
  float score = 0.0f;
};

// Whether the object drops through the hole's opening now (see collect/hole_opening.h); the others
// wait until the hole has grown.
bool Fits(const SeenHole& hole, const SeenObstacle& obstacle);

// The best group to go for: every fitting object is the seed of a group (the fitting objects
// within reach of it); a group is worth its value over the time it takes to get there. The
// previous target is kept while it is nearly as good as the best, so the hole does not dither
// between two groups. Empty when nothing fits.
std::optional<SteerTarget> ChooseTarget(const SeenHole& hole,
                                        const std::vector<SeenObstacle>& obstacles,
                                        const std::optional<SteerTarget>& previous);

// The stick (length at most 1) that drives the hole toward point: full speed when far, softer
// when close so it does not overshoot.
glm::vec2 StickToward(const SeenHole& hole, glm::vec2 point);

}  // namespace app
