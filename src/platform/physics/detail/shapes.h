#pragma once

// Bullet shapes made from colliders' descriptions.

#include <vector>

#include "platform/physics/aabb.h"
#include "platform/physics/collider.h"
#include "platform/physics/detail/records.h"

namespace engine::physics_detail {

// Builds the shape of a collider at the given (absolute) scale. An empty record for a collider
// without volume: a sphere or capsule of radius 0, an empty hull or mesh.
ShapeRecord BuildShape(const ColliderShape& shape, const glm::vec3& scale);

// Where two builds of one collider differ, in the collider's local space. For meshes: the box
// around the vertices only the old mesh has and the box around those only the new one has (a
// hole that moves changes the ground only within its old and its new outline); none when the
// vertices are the same. Of a flat mesh only the outline's vertices count. For other shapes:
// the box around both.
std::vector<Aabb> ChangedRegions(const ShapeRecord& before, const ShapeRecord& after);

}  // namespace engine::physics_detail
