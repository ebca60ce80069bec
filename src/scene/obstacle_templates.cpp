#include "scene/obstacle_templates.h"

#include <glm/gtc/constants.hpp>
#include <map>
#include <memory>
#include <tuple>

#include "collect/obstacle.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/runtime/scene.h"
#include "platform/runtime/templates.h"
#include "scene/channel_wiring.h"
#include "scene/collect_content.h"

namespace scene {

namespace {

using VANTREL::ObstacleShape;

// The points of a cylinder's outline, for its convex collider.
std::vector<glm::vec3> CylinderPoints(float radius, float height, int segments = 12) {
  std::vector<glm::vec3> points;
  for (int i = 0; i < segments; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    for (float y : {-0.5f * height, 0.5f * height}) {
      points.emplace_back(radius * std::cos(a), y, radius * std::sin(a));
    }
  }
  return points;
}

void AddCollider(engine::GameObject& go, const VANTREL::ObstacleShapeSize& s) {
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

// Meshes and materials shared by every obstacle: one per shape and size, one per colour.
class LookCache {
 public:
  // The mesh for a part and the scale that gives it the part's size.
  std::pair<std::shared_ptr<engine::Mesh>, glm::vec3> Mesh(const VANTREL::ObstacleShapeSize& s) {
    switch (s.shape) {
      case ObstacleShape::Box:
        return {engine::PrimitiveMesh(engine::PrimitiveType::Box), s.size};
      case ObstacleShape::Sphere:
        return {engine::PrimitiveMesh(engine::PrimitiveType::Sphere), s.size};
      case ObstacleShape::Cylinder:
        return {engine::PrimitiveMesh(engine::PrimitiveType::Cylinder),
                {s.size.x, 0.5f * s.size.y, s.size.z}};
      case ObstacleShape::Capsule: {
        // Stretching a capsule would flatten its ends: each size gets its own mesh.
        auto& mesh = capsules_[{s.size.x, s.size.y}];
        if (!mesh)
          mesh = engine::Mesh::Create(engine::MakeCapsule(0.5f * s.size.x, s.size.y, 20, 6));
        return {mesh, {1.0f, 1.0f, s.size.z / s.size.x}};
      }
    }
    return {nullptr, glm::vec3(1.0f)};
  }

  std::shared_ptr<engine::Material> Material(const glm::vec4& color) {
    auto& material = materials_[{color.r, color.g, color.b, color.a}];
    if (!material) {
      material = engine::Material::Create("Obstacle", color);
      material->glossiness = 0.35f;
    }
    return material;
  }

 private:
  std::map<std::pair<float, float>, std::shared_ptr<engine::Mesh>> capsules_;
  std::map<std::tuple<float, float, float, float>, std::shared_ptr<engine::Material>> materials_;
};

LookCache& Looks() {
  static LookCache cache;
  return cache;
}

}  // namespace

engine::GameObject& BuildObstacle(engine::Scene& scene, const VANTREL::ObstacleKind& kind,
                                  VANTREL::Obstacle_SO* asset, const glm::vec3& forcePerMass,
                                  const ChannelWiring* wiring) {
  engine::GameObject& root = scene.CreateObject(kind.name);
  engine::GameObject& body = scene.CreateObject("Body", &root);
  body.transform().SetLocalPosition(kind.colliderCenter);
  auto& rb = body.AddComponent<engine::Rigidbody>();
  rb.SetMass(kind.mass);
  rb.SetKinematic(true);
  rb.SetAngularDrag(0.3f);
  auto& force = body.AddComponent<engine::ConstantForce>(forcePerMass * kind.mass);
  auto& obstacle = body.AddComponent<VANTREL::Obstacle>(asset, &rb, &force);
  auto& parent = root.AddComponent<VANTREL::ObstacleParent>(&obstacle);

  AddCollider(scene.CreateObject("Collider", &body), kind.collider);
  for (const VANTREL::ObstaclePart& part : kind.parts) {
    engine::GameObject& look = scene.CreateObject("Part", &body);
    look.transform().SetLocalPosition(part.position - kind.colliderCenter);
    look.transform().SetLocalEulerAngles(part.rotation);
    auto [mesh, scale] = Looks().Mesh(part.shape);
    look.transform().SetLocalScale(scale);
    look.AddComponent<engine::MeshRenderer>(mesh, Looks().Material(part.color));
  }
  if (wiring) {
    wiring->BindTemplateResponses("Obstacle", body, obstacle);
    wiring->BindTemplateResponses("ObstacleParent", root, parent);
  }
  return root;
}

void RegisterObstacleTemplates(engine::TemplateRegistry& registry, const CollectContent& content,
                               const ChannelWiring& wiring) {
  for (const VANTREL::ObstacleKind& kind : content.catalog.kinds) {
    VANTREL::Obstacle_SO* asset = content.kinds[static_cast<std::size_t>(kind.Index)].get();
    registry.Register(
        kind.templateName(),
        [&kind, asset, &content, &wiring](engine::Scene& scene) -> engine::GameObject& {
          return BuildObstacle(scene, kind, asset, content.catalog.constantForcePerMass, &wiring);
        });
  }
}

}  // namespace scene
