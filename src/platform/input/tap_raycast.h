#pragma once

#include <functional>

#include "platform/render/bounds.h"

namespace engine {

class GameObject;
class Scene;

// What a tap ray hits: the object whose collider (or renderer) it meets first, or nullptr.
using TapRaycast = std::function<GameObject*(const Ray& ray, float maxDistance)>;

// The fallback for scenes without a physics raycast: the nearest active mesh renderer whose
// world bounds the ray enters.
GameObject* RaycastRendererBounds(const Scene& scene, const Ray& ray, float maxDistance);

}  // namespace engine
