#pragma once

#include "platform/runtime/mesh_data.h"

namespace scene {

// The hole's visible pieces, for an opening of radius 1 (the hole's look scales them to the
// opening). Triangles face the way their normals point.

// The well under the opening: walls facing inwards from the ground down to -depth, and a floor
// facing up at -depth.
engine::MeshData MakeHoleWell(float depth, int segments = 48);
// A flat disc of radius 1 facing up.
engine::MeshData MakeDisc(int segments = 48);
// A flat ring facing up, from innerRadius out to outerRadius.
engine::MeshData MakeHoleRim(float innerRadius, float outerRadius, int segments = 48);

}  // namespace scene
