#pragma once

#include "platform/store/resource_store.h"
#include "platform/store/result.h"
#include "tools/level_gen/content_model.h"

namespace level_gen {

// Builds the generator's content model from the game's data files: the obstacle kinds
// (data/obstacles.json), the hole's growth steps and starting size (data/SizeData_SO.json) and
// the level sequence (data/level_manager.json). Each kind becomes a placeable variant at scale
// 1; the larger kinds also at bigger scales, the objects that ask for a grown hole.
engine::Result<ContentModel> ReadContentModel(const engine::ResourceStore& resources);

// The scales the larger kinds are also placed at, and what "larger" means: a kind whose
// opening need at scale 1 is at least kScaledFrom.
inline constexpr float kExtraScales[] = {1.35f, 1.7f};
inline constexpr float kScaledFrom = 0.6f;

// The hole's opening has a diameter of 1.15 x its scale; an object falls in once that is larger
// than the smaller horizontal extent of its collider. A little is added so that "fits" means
// "drops in", not "balances on the rim".
inline constexpr float kOpeningPerHoleScale = 1.15f;
inline constexpr float kFitMargin = 1.03f;

}  // namespace level_gen
