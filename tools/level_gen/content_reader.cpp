#include "tools/level_gen/content_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "meta/upgrade_data_files.h"

namespace level_gen {

namespace {

using engine::JsonReader;

struct KindShape {
  std::string name;
  float value;
  float minExtent;  // smaller horizontal extent of the collider
  float halfReach;  // distance from the centre to the farthest footprint corner
};

KindShape ReadKind(const JsonReader& entry) {
  KindShape kind;
  kind.name = entry.Get<std::string>("name");
  kind.value = entry.Get<float>("Value");
  const JsonReader collider = entry.Object("collider");
  const std::string shape = collider.Get<std::string>("shape");
  const std::vector<float> size = collider.GetArray<float>("size");
  if (size.size() != 3) collider.Field("size").Fail("expected [x, y, z]");
  if (shape == "box") {
    kind.minExtent = std::min(size[0], size[2]);
    kind.halfReach = 0.5f * std::hypot(size[0], size[2]);
  } else {
    // Spheres, cylinders and capsules stand on a round footprint.
    kind.minExtent = std::max(size[0], size[2]);
    kind.halfReach = 0.5f * kind.minExtent;
  }
  if (!(kind.minExtent > 0.0f)) collider.Field("size").Fail("needs a positive width");
  return kind;
}

std::vector<KindShape> ReadKinds(const JsonReader& file) {
  std::vector<KindShape> kinds;
  for (const JsonReader& entry : file.Array("Obstacle_SO")) kinds.push_back(ReadKind(entry));
  return kinds;
}

struct Sequence {
  int totalLevels;
  std::vector<int> bonus;
};

Sequence ReadSequence(const JsonReader& file) {
  return {file.Get<int>("_totalLevels"), file.GetArray<int>("_bonusLvlCounts")};
}

Variant MakeVariant(const KindShape& kind, float scale) {
  Variant v;
  v.kind = kind.name;
  v.scale = scale;
  v.value = kind.value;
  v.footprint = kind.halfReach * scale;
  v.minHoleSize = kind.minExtent * scale * kFitMargin / kOpeningPerHoleScale;
  return v;
}

}  // namespace

engine::Result<ContentModel> ReadContentModel(const engine::ResourceStore& resources) {
  using Out = engine::Result<ContentModel>;
  ContentModel model;

  auto kinds =
      engine::ReadDocument<std::vector<KindShape>>(resources.LoadData("obstacles"), ReadKinds);
  if (!kinds) return Out::Fail(kinds.error());
  for (const KindShape& kind : kinds.value()) {
    const Variant base = MakeVariant(kind, 1.0f);
    model.variants.push_back(base);
    if (base.minHoleSize < kScaledFrom) continue;
    for (float scale : kExtraScales) model.variants.push_back(MakeVariant(kind, scale));
  }
  std::stable_sort(
      model.variants.begin(), model.variants.end(),
      [](const Variant& a, const Variant& b) { return a.minHoleSize < b.minHoleSize; });

  auto size = VANTREL::LoadSizeData(resources);
  if (!size) return Out::Fail(size.error());
  for (const VANTREL::SizeUpgradeOnRunTime& step : size.value().runtimeSizeData) {
    model.growth.sizes.push_back(step.HoleSize);
    model.growth.thresholds.push_back(step.ReqValForUpgrade);
  }
  model.growth.startSize = size.value().levels.incrementData.front().HoleSize;

  auto sequence = engine::ReadDocument<Sequence>(resources.LoadData("level_manager"), ReadSequence);
  if (!sequence) return Out::Fail(sequence.error());
  model.totalLevels = sequence.value().totalLevels;
  model.bonusIndices = sequence.value().bonus;
  return Out::Ok(std::move(model));
}

}  // namespace level_gen
