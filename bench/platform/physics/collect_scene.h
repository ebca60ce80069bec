#pragma once

// The collect phase as the benchmarks measure it: a 20 x 20 ground cut by a 32-gon hole, 1,000
// obstacles on it (body with a kinematic rigidbody, box collider on a child), the hole's trigger
// and a score trigger below.

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>
#include <vector>

#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/runtime/runtime.h"

namespace bench_physics {

inline std::vector<glm::vec2> HolePath(glm::vec2 center, float radius = 1.5f) {
  std::vector<glm::vec2> out;
  for (int i = 0; i < 32; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / 32.0f;
    out.push_back(center + radius * glm::vec2(std::cos(a), std::sin(a)));
  }
  return out;
}

// Where the hole is after n steps: a slow circle, so every cut differs from the last.
inline glm::vec2 HoleAt(int n) {
  const float t = 0.02f * static_cast<float>(n);
  return {3.0f * std::cos(t), 3.0f * std::sin(t)};
}

class CollectScene {
 public:
  static constexpr int kObstacles = 1000;

  explicit CollectScene(int awakeFalling) : world_(runtime_) {
    engine::Scene& scene = runtime_.scene();
    engine::GameObject& ground = scene.CreateObject("cut ground");
    outline = &ground.AddComponent<engine::PolygonCollider2D>();
    outline->SetPathCount(2);
    outline->SetPath(0, {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}});
    mesh = &ground.AddComponent<engine::MeshCollider>();
    hole = &scene.CreateObject("hole");
    hole->AddComponent<engine::SphereCollider>(1.5f).SetTrigger(true);
    engine::GameObject& score = scene.CreateObject("score");
    score.transform().SetPosition({0, -3, 0});
    score.AddComponent<engine::BoxCollider>(glm::vec3(20, 1, 20)).SetTrigger(true);
    Cut(0);

    const int every = awakeFalling > 0 ? kObstacles / awakeFalling : kObstacles + 1;
    for (int i = 0; i < kObstacles; ++i) {
      engine::GameObject& body = scene.CreateObject("obstacle");
      body.transform().SetPosition(GridPoint(i));
      auto& rb = body.AddComponent<engine::Rigidbody>();
      engine::GameObject& shape = scene.CreateObject("shape", &body);
      shape.AddComponent<engine::BoxCollider>(glm::vec3(0.4f));
      if (i % every == every / 2) {
        falling.push_back(&rb);
      } else {
        rb.SetKinematic(true);
      }
    }
    for (int i = 0; i < 10; ++i) world_.Step();  // settle: the kinematic ones fall asleep
    DropFalling();
  }

  // Re-cuts the ground around the hole's place after n steps, as the game does each step.
  void Cut(int n) {
    const glm::vec2 at = HoleAt(n);
    hole->transform().SetPosition({at.x, 0, at.y});
    outline->SetPath(1, HolePath(at));
    mesh->SetMesh(outline->MakeMesh());
  }

  // Lifts the falling obstacles back up: half of them above the hole, half above solid ground.
  void DropFalling() {
    for (std::size_t i = 0; i < falling.size(); ++i) {
      const glm::vec2 at = i % 2 == 0 ? HoleAt(0) + glm::vec2(0.2f * (i % 5), 0.2f * (i % 3))
                                      : glm::vec2(GridPoint(static_cast<int>(i) * 17).x, -7.0f);
      falling[i]->transform().SetPosition({at.x, 1.0f + 0.1f * static_cast<float>(i % 20), at.y});
      falling[i]->SetVelocity(glm::vec3(0.0f));
    }
  }

  engine::PhysicsWorld& world() { return world_; }

  engine::PolygonCollider2D* outline = nullptr;
  engine::MeshCollider* mesh = nullptr;
  engine::GameObject* hole = nullptr;
  std::vector<engine::Rigidbody*> falling;

 private:
  static glm::vec3 GridPoint(int i) {
    const int side = 32;
    const int cell = i % (side * side);
    return {-9.3f + 0.6f * static_cast<float>(cell % side), 0.2f,
            -9.3f + 0.6f * static_cast<float>(cell / side)};
  }

  engine::Runtime runtime_;
  engine::PhysicsWorld world_;
};

}  // namespace bench_physics
