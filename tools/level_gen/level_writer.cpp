/*
 * Builds a level's JSON text piece by piece in a fixed key order. Placed objects are gathered by
 * part, and each part becomes a parent at its members' mean position, with the members as children
 * at offsets from it. Floats go through one rounding helper, which keeps the text short.
 */
#include "tools/level_gen/level_writer.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

namespace level_gen {

namespace {

// Shortest text of v rounded to `decimals` places: 1.5, -3, 0.25.
std::string Number(float v, int decimals = 2) {
  const float step = std::pow(10.0f, static_cast<float>(decimals));
  float rounded = std::round(v * step) / step;
  if (rounded == 0.0f) rounded = 0.0f;  // no "-0"
  std::string text = fmt::format("{:.{}f}", rounded, decimals);
  // Zeros are stripped only after a decimal point; with 0 decimals, 270 would otherwise shrink to
  // 27.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

std::string Vec3(float x, float y, float z) {
  return fmt::format("[{}, {}, {}]", Number(x), Number(y), Number(z));
}

// fmod keeps the sign, so -90 stays -90 and is lifted to 270. 359.7 would be written as 360, so it
// becomes 0.
float WrapDegrees(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  return std::round(d) >= 360.0f ? 0.0f : d;
}

}  // namespace

std::string LevelJson(const ContentModel& content, const GeneratedLevel& level) {
  // Each placed part of a group becomes a grouping object at its mean position.
  std::map<int, std::vector<const PlacedObject*>> groups;
  for (const PlacedObject& o : level.layout.objects) groups[o.part].push_back(&o);

  std::string out = "{\n";
  out += fmt::format("  \"level_info\": \"{}\",\n", level.levelInfo);
  out += fmt::format("  \"field\": {{ \"left\": {}, \"right\": {}, \"down\": {}, \"up\": {} }},\n",
                     Number(level.field.min.x), Number(level.field.max.x),
                     Number(level.field.min.y), Number(level.field.max.y));
  // Three decimals, because the pace trims of neighbouring levels can differ by a thousandth.
  if (!level.plan.bonus)
    out += fmt::format("  \"rival_pace\": {},\n", Number(level.plan.rivalPace, 3));
  out += "  \"objects\": [";
  bool firstGroup = true;
  for (const auto& [part, members] : groups) {
    // The first member speaks for the whole part, so members of one part must share a group. A
    // part exists only once an object is added, so front() and the mean below have at least one.
    const GroupPlan& plan = level.plan.groups[static_cast<std::size_t>(members.front()->group)];
    const Variant& variant = content.variants[static_cast<std::size_t>(plan.variant)];
    glm::vec2 centre{0.0f};
    for (const PlacedObject* o : members) centre += o->position;
    centre /= static_cast<float>(members.size());
    // Round the centre first so children placed relative to it land where they were laid out.
    centre = {std::stof(Number(centre.x)), std::stof(Number(centre.y))};

    out += firstGroup ? "\n" : ",\n";
    firstGroup = false;
    out +=
        fmt::format("    {{ \"name\": \"{} {} {}\", \"position\": {}, \"children\": [",
                    variant.kind, ShapeName(plan.shape), part + 1, Vec3(centre.x, 0.0f, centre.y));
    for (std::size_t i = 0; i < members.size(); ++i) {
      const PlacedObject& o = *members[i];
      // With a mean of 0.336 the centre is 0.34, so an object at 1.004 gets offset 0.66 and lands
      // on 1; from the raw mean it would get 0.67 and land on 1.01.
      const glm::vec2 local = o.position - centre;
      out += i == 0 ? "\n" : ",\n";
      out += fmt::format(
          "      {{ \"template\": \"Obstacle/{}\", \"position\": {}, \"rotation\": [0, {}, 0]",
          variant.kind, Vec3(local.x, 0.0f, local.y), Number(WrapDegrees(o.yawDegrees), 0));
      if (variant.scale != 1.0f) {
        out += fmt::format(", \"scale\": {}", Vec3(variant.scale, variant.scale, variant.scale));
      }
      out += " }";
    }
    out += "\n    ] }";
  }
  out += "\n  ]\n}\n";
  return out;
}

}  // namespace level_gen
