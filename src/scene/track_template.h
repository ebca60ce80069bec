#pragma once

#include <vector>

#include "platform/render/bounds.h"

namespace engine {
class Runtime;
class TemplateRegistry;
}  // namespace engine

namespace scene {

struct RaceContent;

// "Track" (PrefabsDataAsset.trackPrefab): the straight track laid from spawn point 2 along +z,
// its lanes under the spawn points, the start line at the start offset, the finish volume and
// its arch at the race end, and the roadside props of the track's rows, all in one mesh.
void RegisterTrackTemplate(engine::TemplateRegistry& registry, const RaceContent& content);

// Makes the track's look (its one mesh and materials, the same for every level of the run) now,
// before any frame runs, so that the first race's set-up only places the track.
void PrepareTrackLook(engine::Runtime& runtime, const RaceContent& content);

// The road between its edges and what stands beside it, in the track's frame (z 0 the spawn
// line, x 0 spawn point 2): each roadside prop's box, as its row places it.
struct TrackSides {
  float left = 0.0f, right = 0.0f;  // the road's edges, the kerbs outside them
  float start = 0.0f, finish = 0.0f;
  std::vector<engine::Bounds> props;
};
TrackSides RoadsideOf(const RaceContent& content);

}  // namespace scene
