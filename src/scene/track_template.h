#pragma once

namespace engine {
class TemplateRegistry;
}

namespace scene {

struct RaceContent;

// "Track" (PrefabsDataAsset.trackPrefab): the straight track laid from spawn point 2 along +z,
// its lanes under the spawn points, the start line at the start offset, the finish volume and
// its arch at the race end, and the roadside props of the track's rows, all in one mesh.
void RegisterTrackTemplate(engine::TemplateRegistry& registry, const RaceContent& content);

}  // namespace scene
