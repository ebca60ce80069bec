/*
 * Renders a generated level as plain text: a header, a line for each planned group, then a grid of
 * dots stamped with the placed objects, where a later stamp replaces an earlier one.
 */
#include "tools/level_gen/level_preview.h"

#include <fmt/format.h>

#include <cmath>

namespace level_gen {

namespace {

constexpr float kCell = 0.5f;  // field units per character

}  // namespace

std::string PreviewText(const ContentModel& content, const GeneratedLevel& level) {
  std::string out =
      fmt::format("== {} (difficulty {:.2f}): {} objects, needs hole {:.2f}\n", level.path,
                  level.plan.difficulty, level.plan.objectCount, level.plan.largestHoleNeeded);
  for (const GroupPlan& g : level.plan.groups) {
    const Variant& v = content.variants[static_cast<std::size_t>(g.variant)];
    out += fmt::format("   {:c} {:>3} x {} @{:.2f} ({}, hole {:.2f}, value {})\n",
                       static_cast<char>('a' + g.variant), g.count, v.kind, v.scale,
                       ShapeName(g.shape), v.minHoleSize, v.value);
  }
  const Field& f = level.field;
  const int cols = static_cast<int>(std::ceil((f.max.x - f.min.x) / kCell));
  const int rows = static_cast<int>(std::ceil((f.max.y - f.min.y) / kCell));
  std::vector<std::string> map(static_cast<std::size_t>(rows), std::string(cols, '.'));
  // Field y grows upwards but text runs downwards, so rows count from the bottom: y from -5 to 5
  // gives 20 rows, and y = -5 lands on row 19, the last line. A point at y = 5 gives row -1 and is
  // dropped.
  auto put = [&](glm::vec2 p, char c) {
    const int col = static_cast<int>((p.x - f.min.x) / kCell);
    const int row = rows - 1 - static_cast<int>((p.y - f.min.y) / kCell);
    if (col >= 0 && col < cols && row >= 0 && row < rows) {
      map[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = c;
    }
  };
  for (const PlacedObject& o : level.layout.objects) {
    put(o.position, static_cast<char>('a' + o.variant));
  }
  // Stamped last so an object in the same cell cannot hide it.
  put(f.holeStart, 'O');
  for (const std::string& line : map) out += "   |" + line + "|\n";
  return out;
}

}  // namespace level_gen
