/*
 * Finds the object a ray meets first by testing renderer bounds rather than triangles.
 */
#include "platform/input/tap_raycast.h"

#include "platform/render/mesh_renderer.h"
#include "platform/runtime/scene.h"

namespace engine {

GameObject* RaycastRendererBounds(const Scene& scene, const Ray& ray, float maxDistance) {
  GameObject* best = nullptr;
  float bestDistance = maxDistance;
  for (MeshRenderer* r : scene.FindObjectsOfType<MeshRenderer>()) {
    if (!r->mesh()) continue;
    // Each hit lowers the limit for the rest. A hit exactly at maxDistance counts, and of two
    // equal hits the later one wins.
    if (auto d = r->bounds().IntersectRay(ray); d && *d <= bestDistance) {
      bestDistance = *d;
      best = &r->gameObject();
    }
  }
  return best;
}

}  // namespace engine
