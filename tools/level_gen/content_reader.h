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

// The scales the larger kinds are also placed at, and what "larger" means: a kind that needs a
// hole of at least kScaledFrom at scale 1.
inline constexpr float kExtraScales[] = {1.35f, 1.7f};
inline constexpr float kScaledFrom = 0.6f;

}  // namespace level_gen
