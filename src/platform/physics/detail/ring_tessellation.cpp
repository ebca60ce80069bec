#include "platform/physics/detail/ring_tessellation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace engine::physics_detail {

namespace {

using Point = glm::dvec2;

// Twice the signed area of abc: positive when a, b, c turn counter-clockwise.
double Cross(Point a, Point b, Point c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

struct Rect {
  double x0, y0, x1, y1;
};

// Whether the path runs round the four corners of an axis-aligned rectangle, in either order.
bool AsRectangle(const std::vector<glm::vec2>& path, Rect& r) {
  if (path.size() != 4) return false;
  r = {path[0].x, path[0].y, path[0].x, path[0].y};
  for (const glm::vec2& p : path) {
    r.x0 = std::min<double>(r.x0, p.x);
    r.y0 = std::min<double>(r.y0, p.y);
    r.x1 = std::max<double>(r.x1, p.x);
    r.y1 = std::max<double>(r.y1, p.y);
  }
  if (!(r.x1 > r.x0) || !(r.y1 > r.y0)) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    const glm::vec2 a = path[i], b = path[(i + 1) % 4];
    const bool corner = (a.x == r.x0 || a.x == r.x1) && (a.y == r.y0 || a.y == r.y1);
    const bool sideStep = (a.x == b.x) != (a.y == b.y);  // along one side, not across
    if (!corner || !sideStep) return false;
  }
  return true;
}

// The path's points counter-clockwise, or empty when it is not strictly convex.
std::vector<Point> ConvexCounterClockwise(const std::vector<glm::vec2>& path) {
  const std::size_t n = path.size();
  if (n < 3) return {};
  std::vector<Point> points(path.begin(), path.end());
  double area = 0.0;
  for (std::size_t i = 0; i < n; ++i) area += Cross(Point(0.0), points[i], points[(i + 1) % n]);
  if (area < 0.0) std::reverse(points.begin(), points.end());
  for (std::size_t i = 0; i < n; ++i) {
    if (Cross(points[(i + n - 1) % n], points[i], points[(i + 1) % n]) <= 0.0) return {};
  }
  return points;
}

// A number that rises with the angle of (x, y) from the +x axis, in [0, 4): a quarter turn is
// 1 and the opposite direction is always 2 further. Enough to order points by angle, without
// trigonometry.
double PseudoAngle(double x, double y) {
  const double p = x / (std::abs(x) + std::abs(y));
  return y < 0.0 ? 3.0 + p : 1.0 - p;
}

// The points' angles about `centre` (as pseudo-angles), starting from the smallest and rising
// through one turn; the closing angle (the first point's plus a whole turn) ends the list.
// Empty when the points do not go round `centre` exactly once, counter-clockwise, each step
// less than half a turn.
struct Sweep {
  std::size_t first = 0;
  std::vector<double> angles;
};
Sweep SweepAbout(const std::vector<Point>& points, Point centre) {
  constexpr double kTurn = 4.0, kHalfTurn = 2.0;
  const std::size_t n = points.size();
  std::vector<double> raw(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Point d = points[i] - centre;
    if (d.x == 0.0 && d.y == 0.0) return {};
    raw[i] = PseudoAngle(d.x, d.y);
  }
  Sweep sweep;
  sweep.first = static_cast<std::size_t>(std::min_element(raw.begin(), raw.end()) - raw.begin());
  sweep.angles.reserve(n + 1);
  double angle = raw[sweep.first];
  sweep.angles.push_back(angle);
  for (std::size_t k = 1; k <= n; ++k) {
    double step = raw[(sweep.first + k) % n] - raw[(sweep.first + k - 1) % n];
    if (step <= 0.0) step += kTurn;
    if (!(step > 0.0) || step >= kHalfTurn) return {};
    angle += step;
    sweep.angles.push_back(angle);
  }
  if (std::abs(angle - sweep.angles.front() - kTurn) > 1e-9) return {};
  return sweep;
}

class MeshBuilder {
 public:
  // Room for the points and triangles expected, so that a re-cut grows no buffer.
  MeshBuilder(double areaEpsilon, std::size_t points, std::size_t triangles)
      : epsilon_(areaEpsilon) {
    points_.reserve(points);
    indices_.reserve(3 * triangles);
  }

  std::uint32_t Add(Point p) {
    points_.push_back(p);
    return static_cast<std::uint32_t>(points_.size() - 1);
  }

  // Takes a counter-clockwise triangle; a flat one (where the window meets the rectangle's side)
  // is dropped, a clockwise one means the shape was not what it seemed.
  bool Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, bool mayBeFlat = false) {
    const double twiceArea = Cross(points_[a], points_[b], points_[c]);
    if (twiceArea <= epsilon_) return mayBeFlat && twiceArea > -epsilon_;
    // Clockwise seen from above once laid into x-z, as the general tessellator emits them.
    indices_.insert(indices_.end(), {a, c, b});
    return true;
  }

  void MoveTo(MeshData& mesh) {
    mesh = MeshData{};
    mesh.positions.reserve(points_.size());
    for (Point p : points_) {
      mesh.positions.emplace_back(static_cast<float>(p.x), 0.0f, static_cast<float>(p.y));
    }
    mesh.normals.assign(points_.size(), glm::vec3(0.0f, 1.0f, 0.0f));
    mesh.indices = std::move(indices_);
  }

 private:
  double epsilon_;
  std::vector<Point> points_;
  std::vector<std::uint32_t> indices_;
};

// The window: the hole's bounding box grown by about half its size, never past the rectangle,
// and on a grid so that it (and every triangle away from the rim) stays put while the hole
// moves inside a cell. Whom a re-cut wakes does not depend on it: of a flat mesh only the
// outline counts, and the window's points lie inside.
bool WindowAround(const std::vector<Point>& hole, const Rect& rect, Rect& window) {
  Rect box = {hole[0].x, hole[0].y, hole[0].x, hole[0].y};
  for (Point p : hole) {
    box.x0 = std::min(box.x0, p.x);
    box.y0 = std::min(box.y0, p.y);
    box.x1 = std::max(box.x1, p.x);
    box.y1 = std::max(box.y1, p.y);
  }
  const double tiny = 1e-6 * std::max(rect.x1 - rect.x0, rect.y1 - rect.y0);
  if (!(box.x0 - rect.x0 > tiny && box.y0 - rect.y0 > tiny && rect.x1 - box.x1 > tiny &&
        rect.y1 - box.y1 > tiny)) {
    return false;  // touching or crossing the outline
  }
  // A power of two, so that the grid lines are exact and do not drift with rounding.
  const double half = 0.5 * std::max(box.x1 - box.x0, box.y1 - box.y0);
  const double cell = std::exp2(std::floor(std::log2(half)));
  if (!(cell > 0.0) || !std::isfinite(cell)) return false;
  window.x0 = std::max(rect.x0, cell * std::floor(box.x0 / cell - 1.0));
  window.y0 = std::max(rect.y0, cell * std::floor(box.y0 / cell - 1.0));
  window.x1 = std::min(rect.x1, cell * std::ceil(box.x1 / cell + 1.0));
  window.y1 = std::min(rect.y1, cell * std::ceil(box.y1 / cell + 1.0));
  return true;
}

// The window's outline counter-clockwise from its lower-left corner, each side cut in `perSide`.
std::vector<Point> WindowOutline(const Rect& w, int perSide) {
  const Point corners[4] = {{w.x0, w.y0}, {w.x1, w.y0}, {w.x1, w.y1}, {w.x0, w.y1}};
  std::vector<Point> outline;
  outline.reserve(static_cast<std::size_t>(4 * perSide));
  for (int side = 0; side < 4; ++side) {
    const Point from = corners[side], to = corners[(side + 1) % 4];
    for (int k = 0; k < perSide; ++k) {
      outline.push_back(from + (to - from) * (static_cast<double>(k) / perSide));
    }
  }
  return outline;
}

// A rung from hole point `i` to an outside point must leave the hole at once: the point lies
// beyond one of the two hole edges that meet at `i`.
bool RungLeavesHole(const std::vector<Point>& hole, std::size_t i, Point outside) {
  const std::size_t n = hole.size();
  return Cross(hole[(i + n - 1) % n], hole[i], outside) < 0.0 ||
         Cross(hole[i], hole[(i + 1) % n], outside) < 0.0;
}

// Joins the hole and the window outline in one sweep round the hole's centre, taking the next
// point of whichever outline comes first by angle.
bool FillRing(const std::vector<Point>& hole, const std::vector<Point>& window,
              std::uint32_t holeBase, std::uint32_t windowBase, MeshBuilder& mesh) {
  Point centre(0.0);
  for (Point p : hole) centre += p;
  centre /= static_cast<double>(hole.size());
  const Sweep inner = SweepAbout(hole, centre), outer = SweepAbout(window, centre);
  if (inner.angles.empty() || outer.angles.empty()) return false;
  const std::size_t n = hole.size(), m = window.size();
  auto innerAt = [&](std::size_t k) { return (inner.first + k) % n; };
  auto outerAt = [&](std::size_t k) { return (outer.first + k) % m; };
  auto id = [](std::uint32_t base, std::size_t i) { return base + static_cast<std::uint32_t>(i); };

  std::size_t i = 0, j = 0;
  if (!RungLeavesHole(hole, innerAt(0), window[outerAt(0)])) return false;
  while (i < n || j < m) {
    const bool stepInner = j == m || (i < n && inner.angles[i + 1] <= outer.angles[j + 1]);
    const std::size_t a = innerAt(i), b = outerAt(j);
    if (stepInner) {
      const std::size_t next = innerAt(i + 1);
      if (!mesh.Triangle(id(holeBase, next), id(holeBase, a), id(windowBase, b))) return false;
      if (!RungLeavesHole(hole, next, window[b])) return false;
      ++i;
    } else {
      const std::size_t next = outerAt(j + 1);
      if (!mesh.Triangle(id(windowBase, b), id(windowBase, next), id(holeBase, a))) return false;
      if (!RungLeavesHole(hole, a, window[next])) return false;
      ++j;
    }
  }
  return true;
}

}  // namespace

bool TessellateRectangleWithConvexHole(const std::vector<glm::vec2>& rectangle,
                                       const std::vector<glm::vec2>& holePath, MeshData& out) {
  Rect rect, window;
  if (!AsRectangle(rectangle, rect)) return false;
  const std::vector<Point> hole = ConvexCounterClockwise(holePath);
  if (hole.empty() || !WindowAround(hole, rect, window)) return false;

  // A few window points a side keep every ring triangle short (with one, the corners fan out
  // to the hole in long slivers); few enough that the whole mesh stays small for a flat
  // triangle list (a 20-point hole: 40 triangles).
  const int perSide = std::max<int>(2, static_cast<int>(hole.size()) / 14);
  const std::vector<Point> windowOutline = WindowOutline(window, perSide);
  const double size = std::max(rect.x1 - rect.x0, rect.y1 - rect.y0);
  // Four corners, the window's points and the hole's; a fan of perSide + 1 triangles a side
  // and one ring triangle for each point of the window and of the hole.
  const std::size_t ringPoints = windowOutline.size() + hole.size();
  MeshBuilder mesh(1e-12 * size * size, 4 + ringPoints,
                   4 * static_cast<std::size_t>(perSide + 1) + ringPoints);

  const std::uint32_t corners[4] = {mesh.Add({rect.x0, rect.y0}), mesh.Add({rect.x1, rect.y0}),
                                    mesh.Add({rect.x1, rect.y1}), mesh.Add({rect.x0, rect.y1})};
  const std::uint32_t windowBase = static_cast<std::uint32_t>(4);
  for (Point p : windowOutline) mesh.Add(p);
  const std::uint32_t holeBase = windowBase + static_cast<std::uint32_t>(windowOutline.size());
  for (Point p : hole) mesh.Add(p);

  // Between the rectangle and the window: one trapezoid a side, fanned from a corner of the
  // rectangle over the window's points on that side (shared with the ring, so that no edge
  // ends in the middle of another).
  for (int side = 0; side < 4; ++side) {
    const std::uint32_t r0 = corners[side], r1 = corners[(side + 1) % 4];
    const auto windowPoint = [&](int k) {
      return windowBase + static_cast<std::uint32_t>((side * perSide + k) % (4 * perSide));
    };
    if (!mesh.Triangle(r0, r1, windowPoint(perSide), true)) return false;
    for (int k = perSide; k > 0; --k) {
      if (!mesh.Triangle(r0, windowPoint(k), windowPoint(k - 1), true)) return false;
    }
  }
  if (!FillRing(hole, windowOutline, holeBase, windowBase, mesh)) return false;
  mesh.MoveTo(out);
  return true;
}

}  // namespace engine::physics_detail
