/*
 * Builds the scene objects for an obstacle kind and registers a template for each kind in the
 * catalogue. An obstacle is three nested objects: a root with the ObstacleParent, a body with the
 * rigidbody, force and Obstacle, and a collider object under the body. The templates hold
 * references into the catalogue and to the wiring, so both must outlive the registry, and the list
 * of kinds must not be resized after registration.
 */
#include "scene/obstacle_templates.h"

#include <glm/gtc/constants.hpp>
#include <vector>

#include "collect/obstacle.h"
#include "core/channels/event_listener.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/runtime/templates.h"
#include "platform/tween/tween_manager.h"
#include "scene/channel_wiring.h"
#include "scene/collect_content.h"
#include "scene/kind_look.h"

namespace scene {

namespace {

using vantrel::ObstacleShape;

// The points of a cylinder's outline, for its convex collider.
std::vector<glm::vec3> CylinderPoints(float radius, float height, int segments = 12) {
  // Each step adds a bottom and a top point, so 12 segments give 24 points. They lie on the
  // circle, so the flat sides between them cut slightly inside the true cylinder.
  std::vector<glm::vec3> points;
  for (int i = 0; i < segments; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    for (float y : {-0.5f * height, 0.5f * height}) {
      points.emplace_back(radius * std::cos(a), y, radius * std::sin(a));
    }
  }
  return points;
}

// Sizes are full extents, so the radius is half of x. A cylinder of size (2, 3, 2) gets radius 1
// and runs from -1.5 to 1.5 in y. Only the box uses z.
void AddCollider(engine::GameObject& go, const vantrel::ObstacleShapeSize& s) {
  switch (s.shape) {
    case ObstacleShape::Box:
      go.AddComponent<engine::BoxCollider>(s.size);
      break;
    case ObstacleShape::Sphere:
      go.AddComponent<engine::SphereCollider>(0.5f * s.size.x);
      break;
    case ObstacleShape::Cylinder:
      go.AddComponent<engine::ConvexHullCollider>(CylinderPoints(0.5f * s.size.x, s.size.y));
      break;
    case ObstacleShape::Capsule:
      go.AddComponent<engine::CapsuleCollider>(0.5f * s.size.x, s.size.y, 1);
      break;
  }
}

}  // namespace

engine::GameObject& BuildObstacle(engine::Scene& scene, const vantrel::ObstacleKind& kind,
                                  vantrel::ObstacleAsset* asset, const glm::vec3& forcePerMass,
                                  const ChannelWiring* wiring) {
  engine::GameObject& root = scene.CreateObject(kind.name);
  engine::GameObject& body = scene.CreateObject("Body", &root);
  // The body's origin is put at the collider's centre, so the collider object below needs no
  // offset of its own.
  body.transform().SetLocalPosition(kind.colliderCenter);
  auto& rb = body.AddComponent<engine::Rigidbody>();
  rb.SetMass(kind.mass);
  // While the body is kinematic, forces do not move it.
  rb.SetKinematic(true);
  rb.SetAngularDrag(0.3f);
  // Multiplying by the mass gives light and heavy kinds the same acceleration: 10 per unit of mass
  // on a mass of 2 is a force of 20, which again accelerates it by 10.
  auto& force = body.AddComponent<engine::ConstantForce>(forcePerMass * kind.mass);
  engine::Runtime& runtime = scene.runtime();
  auto& obstacle = body.AddComponent<vantrel::Obstacle>(
      runtime.RequireService<engine::PhysicsWorld>("an obstacle"), asset, rb, force);
  auto& parent = root.AddComponent<vantrel::ObstacleParent>(
      runtime.RequireService<engine::tween::TweenManager>("an obstacle"), obstacle);

  AddCollider(scene.CreateObject("Collider", &body), kind.collider);
  AddKindRenderer(body, kind);
  // Without wiring the obstacle is still built, but no channel responses are bound to it.
  if (wiring) {
    wiring->BindTemplateResponses("Obstacle", body, obstacle);
    wiring->BindTemplateResponses("ObstacleParent", root, parent);
    // The attraction reaches the body only while it is inside a pull volume (the only time it
    // acts on it), so a field of resting objects costs nothing per frame.
    obstacle.SetAttractionListener(body.GetComponent<vantrel::Vector3EventListener>());
  }
  return root;
}

void RegisterObstacleTemplates(engine::TemplateRegistry& registry, const CollectContent& content,
                               const ChannelWiring& wiring) {
  for (const vantrel::ObstacleKind& kind : content.catalog.kinds) {
    // The kind's index, not its place in this loop, selects the asset, so content.kinds needs an
    // entry at each index in use.
    vantrel::ObstacleAsset* asset = content.kinds[static_cast<std::size_t>(kind.index)].get();
    registry.Register(
        kind.templateName(),
        [&kind, asset, &content, &wiring](engine::Scene& scene) -> engine::GameObject& {
          return BuildObstacle(scene, kind, asset, content.catalog.constantForcePerMass, &wiring);
        });
  }
}

}  // namespace scene
