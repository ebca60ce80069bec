#include "tools/level_gen/layouts.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace level_gen {

namespace {

constexpr float kDegrees = 180.0f / glm::pi<float>();

glm::vec2 Rotate(const glm::vec2& p, float degrees) {
  const float a = degrees / kDegrees;
  const float c = std::cos(a), s = std::sin(a);
  return {c * p.x - s * p.y, s * p.x + c * p.y};
}

// Yaw (degrees about world up) that turns an object's forward (+z) at `p` toward the origin:
// forward under yaw t is (sin t, cos t) in the field.
float FacingCentre(const glm::vec2& p) {
  return std::atan2(-p.x, -p.y) * kDegrees;
}

bool FarFromAll(const std::vector<Spot>& spots, const glm::vec2& p, float spacing) {
  return std::all_of(spots.begin(), spots.end(),
                     [&](const Spot& s) { return glm::distance(s.offset, p) >= spacing; });
}

std::vector<Spot> Cluster(int count, float spacing, engine::Random& random) {
  std::vector<Spot> spots;
  // Loose enough that a rejection sample finds room quickly, tight enough to read as a group.
  float radius = 0.7f * spacing * std::sqrt(static_cast<float>(count - 1));
  int misses = 0;
  while (static_cast<int>(spots.size()) < count) {
    const float r = radius * std::sqrt(random.Value());
    const float a = random.Range(0.0f, glm::two_pi<float>());
    const glm::vec2 p{r * std::cos(a), r * std::sin(a)};
    if (FarFromAll(spots, p, spacing)) {
      spots.push_back({p, random.Range(0.0f, 360.0f)});
      misses = 0;
    } else if (++misses > 40) {
      radius *= 1.08f;  // crowded: give the rest more room
      misses = 0;
    }
  }
  return spots;
}

std::vector<Spot> Row(int count, float spacing) {
  std::vector<Spot> spots;
  const float first = -0.5f * spacing * static_cast<float>(count - 1);
  for (int i = 0; i < count; ++i) {
    spots.push_back({{first + spacing * static_cast<float>(i), 0.0f}, 0.0f});
  }
  return spots;
}

std::vector<Spot> Ring(int count, float spacing) {
  std::vector<Spot> spots;
  // Neighbours one spacing apart along the chord.
  const float radius =
      count < 2 ? 0.0f : std::max(spacing, 0.5f * spacing / std::sin(glm::pi<float>() / count));
  for (int i = 0; i < count; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(count);
    const glm::vec2 p{radius * std::cos(a), radius * std::sin(a)};
    spots.push_back({p, FacingCentre(p)});
  }
  return spots;
}

std::vector<Spot> Pile(int count, float spacing, engine::Random& random) {
  // Hexagonal lattice points nearest the centre: the densest blob of `count` spots.
  const int span = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))) + 2;
  const float rowStep = spacing * std::sqrt(3.0f) * 0.5f;
  std::vector<glm::vec2> lattice;
  for (int row = -span; row <= span; ++row) {
    const float shift = (row % 2 == 0) ? 0.0f : 0.5f * spacing;
    for (int col = -span; col <= span; ++col) {
      lattice.push_back(
          {shift + spacing * static_cast<float>(col), rowStep * static_cast<float>(row)});
    }
  }
  // Ties broken by position so the order never depends on the sort's algorithm.
  std::sort(lattice.begin(), lattice.end(), [](const glm::vec2& a, const glm::vec2& b) {
    const float da = glm::dot(a, a), db = glm::dot(b, b);
    if (da != db) return da < db;
    return a.x != b.x ? a.x < b.x : a.y < b.y;
  });
  std::vector<Spot> spots;
  for (int i = 0; i < count; ++i) {
    spots.push_back({lattice[static_cast<std::size_t>(i)], random.Range(0.0f, 360.0f)});
  }
  return spots;
}

std::vector<Spot> Grid(int count, float spacing) {
  const int cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(1.6f * count))));
  const int rows = (count + cols - 1) / cols;
  std::vector<Spot> spots;
  for (int i = 0; i < count; ++i) {
    const int row = i / cols, col = i % cols;
    const int inRow = std::min(cols, count - row * cols);  // a short last row stays centred
    spots.push_back({{spacing * (static_cast<float>(col) - 0.5f * static_cast<float>(inRow - 1)),
                      spacing * (static_cast<float>(row) - 0.5f * static_cast<float>(rows - 1))},
                     0.0f});
  }
  return spots;
}

std::vector<Spot> Arc(int count, float spacing) {
  if (count == 1) return {Spot{}};
  const float sweep = glm::half_pi<float>() * 1.2f;
  // Neighbours one spacing apart along the chord, not the curve.
  const float step = sweep / static_cast<float>(count - 1);
  const float radius = spacing / (2.0f * std::sin(0.5f * step));
  std::vector<Spot> spots;
  for (int i = 0; i < count; ++i) {
    const float a = -0.5f * sweep + step * static_cast<float>(i);
    spots.push_back({{radius * std::sin(a), radius * std::cos(a)}, a * kDegrees});
  }
  return spots;
}

std::vector<Spot> Spiral(int count, float spacing) {
  // Archimedean arm r = k * angle with turns 1.5 spacings apart; each spot is the first point
  // along the arm one spacing (straight line) from the one before.
  const float k = 1.5f * spacing / glm::two_pi<float>();
  auto at = [k](float angle) {
    return glm::vec2(k * angle * std::cos(angle), k * angle * std::sin(angle));
  };
  std::vector<Spot> spots;
  float angle = glm::pi<float>();  // start half a turn out: the centre stays open
  for (int i = 0; i < count; ++i) {
    if (i > 0) {
      const glm::vec2 last = spots.back().offset;
      while (glm::distance(at(angle), last) < spacing) angle += 0.01f;
    }
    spots.push_back({at(angle), -angle * kDegrees});
  }
  return spots;
}

}  // namespace

std::vector<Spot> LayOut(Shape shape, int count, float spacing, float rotationDegrees,
                         engine::Random& random) {
  if (count <= 0) return {};
  std::vector<Spot> spots;
  switch (shape) {
    case Shape::Cluster:
      spots = Cluster(count, spacing, random);
      break;
    case Shape::Row:
      spots = Row(count, spacing);
      break;
    case Shape::Ring:
      spots = Ring(count, spacing);
      break;
    case Shape::Pile:
      spots = Pile(count, spacing, random);
      break;
    case Shape::Grid:
      spots = Grid(count, spacing);
      break;
    case Shape::Arc:
      spots = Arc(count, spacing);
      break;
    case Shape::Spiral:
      spots = Spiral(count, spacing);
      break;
  }
  for (Spot& s : spots) {
    // Turning the offsets counter-clockwise in the field turns each object's yaw the other way
    // (yaw is about world up, right-handed).
    s.offset = Rotate(s.offset, rotationDegrees);
    s.yawDegrees -= rotationDegrees;
  }
  // Centred on the middle of their bounding box, so the group's reach is as small as it can be.
  glm::vec2 low = spots.front().offset, high = low;
  for (const Spot& s : spots) {
    low = glm::min(low, s.offset);
    high = glm::max(high, s.offset);
  }
  for (Spot& s : spots) s.offset -= 0.5f * (low + high);
  return spots;
}

float Radius(const std::vector<Spot>& spots) {
  float radius = 0.0f;
  for (const Spot& s : spots) radius = std::max(radius, glm::length(s.offset));
  return radius;
}

const char* ShapeName(Shape shape) {
  switch (shape) {
    case Shape::Cluster:
      return "cluster";
    case Shape::Row:
      return "row";
    case Shape::Ring:
      return "ring";
    case Shape::Pile:
      return "pile";
    case Shape::Grid:
      return "grid";
    case Shape::Arc:
      return "arc";
    case Shape::Spiral:
      return "spiral";
  }
  return "?";
}

}  // namespace level_gen
