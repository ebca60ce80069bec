#include "scene/obstacle_templates.h"

#include <glm/gtc/constants.hpp>
#include <map>
#include <memory>

#include "collect/obstacle.h"
#include "core/channels/event_listener.h"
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

// A part's primitive at the part's size, in the part's own frame.
engine::MeshData PartMesh(const VANTREL::ObstacleShapeSize& s) {
  engine::MeshData mesh;
  glm::vec3 stretch(1.0f);
  switch (s.shape) {
    case ObstacleShape::Box:
      return engine::MakeBox(s.size);
    case ObstacleShape::Sphere:
      mesh = engine::MakeSphere(0.5f, 20, 10);
      stretch = s.size;
      break;
    case ObstacleShape::Cylinder:
      mesh = engine::MakeCylinder(0.5f, 1.0f, 20);
      stretch = s.size;
      break;
    case ObstacleShape::Capsule:
      // Built at its size: stretching would flatten its ends.
      mesh = engine::MakeCapsule(0.5f * s.size.x, s.size.y, 16, 6);
      stretch = {1.0f, 1.0f, s.size.z / s.size.x};
      break;
  }
  for (glm::vec3& p : mesh.positions) p *= stretch;
  for (glm::vec3& n : mesh.normals) n = glm::normalize(n / stretch);
  return mesh;
}

// One kind's look: all its parts in one mesh, placed around the body (the collider's centre),
// one submesh and one material per part, so an obstacle draws with a single renderer.
struct KindLook {
  std::shared_ptr<engine::Mesh> mesh;
  std::vector<std::shared_ptr<engine::Material>> materials;
};

KindLook MakeKindLook(const VANTREL::ObstacleKind& kind) {
  engine::MeshData all;
  std::vector<engine::Mesh::Submesh> submeshes;
  KindLook look;
  for (const VANTREL::ObstaclePart& part : kind.parts) {
    const engine::MeshData mesh = PartMesh(part.shape);
    const glm::quat turn = engine::Transform::EulerToQuat(part.rotation);
    const glm::vec3 offset = part.position - kind.colliderCenter;
    const auto first = static_cast<std::uint32_t>(all.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
      all.positions.push_back(offset + turn * mesh.positions[i]);
      all.normals.push_back(turn * mesh.normals[i]);
    }
    submeshes.push_back({static_cast<std::uint32_t>(all.indices.size()),
                         static_cast<std::uint32_t>(mesh.indices.size())});
    for (std::uint32_t index : mesh.indices) all.indices.push_back(first + index);
    auto material = engine::Material::Create(kind.name, part.color);
    material->glossiness = 0.35f;
    look.materials.push_back(std::move(material));
  }
  look.mesh = engine::Mesh::Create(std::move(all), kind.name);
  look.mesh->SetSubmeshes(std::move(submeshes));
  return look;
}

const KindLook& LookOf(const VANTREL::ObstacleKind& kind) {
  static std::map<const VANTREL::ObstacleKind*, KindLook> looks;
  auto it = looks.find(&kind);
  if (it == looks.end()) it = looks.emplace(&kind, MakeKindLook(kind)).first;
  return it->second;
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
  const KindLook& look = LookOf(kind);
  body.AddComponent<engine::MeshRenderer>(look.mesh, nullptr).SetSharedMaterials(look.materials);
  if (wiring) {
    wiring->BindTemplateResponses("Obstacle", body, obstacle);
    wiring->BindTemplateResponses("ObstacleParent", root, parent);
    // The attraction reaches the body only while it is inside a pull volume (the only time it
    // acts on it), so a field of resting objects costs nothing per frame.
    obstacle.SetAttractionListener(body.GetComponent<VANTREL::Vector3EventListner>());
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
