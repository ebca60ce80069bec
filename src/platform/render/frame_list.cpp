#include "platform/render/frame_list.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/view_frustum.h"
#include "platform/runtime/scene.h"
#include "platform/runtime/transform.h"

namespace engine {

namespace {

FrameLight LightOf(const Light* light) {
  const LightSettings defaults;
  const LightSettings& l = light ? *light : defaults;
  FrameLight out;
  out.direction = light ? glm::normalize(light->transform().forward())
                        : glm::normalize(glm::vec3(0.3f, -1.0f, 0.5f));
  out.color = l.color * l.intensity;
  out.skyAmbient = l.skyAmbient;
  out.groundAmbient = l.groundAmbient;
  out.shadowStrength = l.shadowStrength;
  out.castsShadows = light && light->shadows && light->shadowStrength > 0.0f;
  return out;
}

void GatherMeshes(const Scene& scene, FrameList& frame) {
  const ViewFrustum seen(frame.viewProjection);
  for (const MeshRenderer* r : scene.FindObjectsOfType<MeshRenderer>()) {
    const Mesh* mesh = r->mesh().get();
    if (!mesh || mesh->data().empty()) continue;
    const glm::mat4 model = r->transform().localToWorldMatrix();
    const Bounds bounds = r->bounds();
    // What the camera does not see may still cast a shadow into what it does.
    if (r->castShadows) frame.shadowCasters.push_back({mesh, model, bounds});
    if (!seen.MayContain(bounds)) continue;

    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    const float distance = glm::distance(frame.eye, bounds.center);
    const float farReach = distance + glm::length(bounds.extents);
    const auto& materials = r->sharedMaterials();
    const auto& ranges = mesh->submeshes();
    for (std::size_t i = 0; i < materials.size() && i < ranges.size(); ++i) {
      if (!materials[i]) continue;
      const MeshDraw draw{mesh,         materials[i].get(), ranges[i], model,
                          normalMatrix, distance,           farReach};
      (materials[i]->transparent() ? frame.transparent : frame.opaque).push_back(draw);
    }
  }
  // Near to far, so that the depth test turns away hidden pixels before they are shaded. By
  // the far side rather than the centre: a wide ground, which the things on it hide but which
  // hides none of them, then comes after them instead of among them.
  std::stable_sort(frame.opaque.begin(), frame.opaque.end(),
                   [](const MeshDraw& a, const MeshDraw& b) { return a.farReach < b.farReach; });
  // Blending needs what lies behind drawn first.
  std::stable_sort(frame.transparent.begin(), frame.transparent.end(),
                   [](const MeshDraw& a, const MeshDraw& b) { return a.distance > b.distance; });
}

void GatherParticles(const Scene& scene, FrameList& frame) {
  for (const ParticleSystem* ps : scene.FindObjectsOfType<ParticleSystem>()) {
    if (ps->particleCount() > 0) frame.particleSystems.push_back(ps);
  }
  const glm::vec3 eye = frame.eye;
  std::sort(frame.particleSystems.begin(), frame.particleSystems.end(),
            [&](const ParticleSystem* a, const ParticleSystem* b) {
              return glm::distance(a->transform().position(), eye) >
                     glm::distance(b->transform().position(), eye);
            });
}

}  // namespace

void GatherFrame(const Scene& scene, float aspect, FrameList& frame) {
  frame.opaque.clear();
  frame.transparent.clear();
  frame.shadowCasters.clear();
  frame.particleSystems.clear();

  const Camera* camera = Camera::main(scene);
  const CameraSettings fallback;  // colours only, when the scene has no camera
  const CameraSettings& colours = camera ? *camera : fallback;
  frame.backgroundTop = glm::vec3(colours.backgroundTop);
  frame.backgroundBottom = glm::vec3(colours.backgroundBottom);
  frame.light = LightOf(scene.FindObjectOfType<Light>());
  frame.hasCamera = camera != nullptr;
  if (!camera) {
    frame.eye = glm::vec3(0.0f);
    frame.view = frame.viewProjection = glm::mat4(1.0f);
    frame.fog = glm::vec2(0.0f);
    return;
  }
  frame.eye = camera->transform().position();
  frame.view = camera->viewMatrix();
  frame.viewProjection = camera->projectionMatrix(aspect) * frame.view;
  frame.fog = {camera->fogStart, camera->fogEnd};
  GatherMeshes(scene, frame);
  GatherParticles(scene, frame);
}

}  // namespace engine
