/*
 * Builds the model from the obstacle kinds, the hole sizes and the level sequence, read in that
 * order. The first one that fails to load ends the read and its error is passed on, so a caller
 * gets a whole model or none. Each kind goes through MakeVariant at one or more scales, and the
 * variants are then sorted by the hole they need.
 */
#include "tools/level_gen/content_reader.h"

#include <algorithm>
#include <cmath>

#include "collect/hole_opening.h"
#include "collect/obstacle_catalog.h"
#include "core/upgrade_data_files.h"

namespace level_gen {

namespace {

using engine::JsonReader;

// How far the kind's footprint reaches from its centre, whatever way it is turned.
float HalfReach(const vantrel::ObstacleKind& kind) {
  const glm::vec3 size = kind.collider.size;
  // A box reaches to its corner, half the diagonal: 3 by 4 gives 2.5, not the 2 of its longer
  // side.
  if (kind.collider.shape == vantrel::ObstacleShape::Box) return 0.5f * std::hypot(size.x, size.z);
  return 0.5f * std::max(size.x, size.z);
}

struct Sequence {
  int totalLevels;
  std::vector<int> bonus;
};

Sequence ReadSequence(const JsonReader& file) {
  return {file.Get<int>("_totalLevels"), file.GetArray<int>("_bonusLvlCounts")};
}

Variant MakeVariant(const vantrel::ObstacleKind& kind, float scale) {
  Variant v;
  v.kind = kind.name;
  v.scale = scale;
  v.value = kind.value;
  v.footprint = HalfReach(kind) * scale;
  const glm::vec3 size = kind.collider.size * scale;
  v.minHoleSize = kind.collider.shape == vantrel::ObstacleShape::Box
                      ? vantrel::HoleScaleToSwallowBox(size.x, size.z)
                      : vantrel::HoleScaleToSwallowRound(size.x);
  return v;
}

}  // namespace

engine::Result<ContentModel> ReadContentModel(const engine::ResourceStore& resources) {
  using Out = engine::Result<ContentModel>;
  ContentModel model;

  auto catalog = vantrel::LoadObstacleCatalog(resources);
  if (!catalog) return Out::Fail(catalog.error());
  for (const vantrel::ObstacleKind& kind : catalog.value().kinds) {
    const Variant base = MakeVariant(kind, 1.0f);
    model.variants.push_back(base);
    // A kind that needs a 0.5 hole stays a single variant; one that needs 0.7 gets three, at
    // scales 1, 1.35 and 1.7.
    if (base.minHoleSize < kScaledFrom) continue;
    for (float scale : kExtraScales) model.variants.push_back(MakeVariant(kind, scale));
  }
  // Placed objects refer to variants by index, so the order must be final here. Kinds that need
  // equal holes keep their catalog order.
  std::stable_sort(
      model.variants.begin(), model.variants.end(),
      [](const Variant& a, const Variant& b) { return a.minHoleSize < b.minHoleSize; });

  auto size = vantrel::LoadSizeData(resources);
  if (!size) return Out::Fail(size.error());
  // Both lists grow together because Sweep uses one step index for the two.
  for (const vantrel::SizeUpgradeOnRunTime& step : size.value().runtimeSizeData) {
    model.growth.sizes.push_back(step.holeSize);
    model.growth.thresholds.push_back(step.reqValForUpgrade);
  }
  model.growth.startSize = size.value().levels.incrementData.front().holeSize;

  auto sequence = engine::ReadDocument<Sequence>(resources.LoadData("level_manager"), ReadSequence);
  if (!sequence) return Out::Fail(sequence.error());
  model.totalLevels = sequence.value().totalLevels;
  model.bonusIndices = sequence.value().bonus;
  return Out::Ok(std::move(model));
}

}  // namespace level_gen
