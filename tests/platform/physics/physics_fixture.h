#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/collision.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/runtime/runtime.h"

namespace testing_physics {

// Writes "<label> <Callback> <other object's name>" into a shared log for each contact callback.
class ContactLog : public engine::Component {
 public:
  ContactLog(std::vector<std::string>& log, std::string label)
      : log_(&log), label_(std::move(label)) {}

  void OnTriggerEnter(engine::Collider& other) override { Note("enter", other); }
  void OnTriggerExit(engine::Collider& other) override { Note("exit", other); }
  void OnCollisionEnter(const engine::Collision& c) override {
    Note("hit", *c.collider);
    last = c;
  }

  engine::Collision last;

 private:
  void Note(const char* what, engine::Collider& other) {
    log_->push_back(label_ + " " + what + " " + other.gameObject().name());
  }
  std::vector<std::string>* log_;
  std::string label_;
};

// A runtime with a physics world, and builders for the usual bodies.
class PhysicsTest : public testing::Test {
 protected:
  std::vector<std::string> log_;  // outlives the runtime, whose teardown may still write
  engine::Runtime runtime_;
  engine::PhysicsWorld world_{runtime_};
  engine::Scene& scene_ = runtime_.scene();

  engine::GameObject& Make(const std::string& name, const glm::vec3& position,
                           engine::GameObject* parent = nullptr) {
    engine::GameObject& go = scene_.CreateObject(name, parent);
    go.transform().SetPosition(position);
    return go;
  }

  // A static slab whose top face is at height y.
  engine::BoxCollider& Floor(const std::string& name, float y, float size = 20.0f) {
    return Make(name, {0, y - 0.5f, 0}).AddComponent<engine::BoxCollider>(glm::vec3(size, 1, size));
  }

  engine::Rigidbody& Ball(const std::string& name, const glm::vec3& position, float radius = 0.5f,
                          bool kinematic = false) {
    engine::GameObject& go = Make(name, position);
    auto& rb = go.AddComponent<engine::Rigidbody>();
    rb.SetKinematic(kinematic);
    go.AddComponent<engine::SphereCollider>(radius);
    return rb;
  }

  // An obstacle as the game builds it: body with the rigidbody, collider on a child.
  engine::Rigidbody& Obstacle(const std::string& name, const glm::vec3& position,
                              bool kinematic = true) {
    engine::GameObject& body = Make(name, position);
    auto& rb = body.AddComponent<engine::Rigidbody>();
    rb.SetKinematic(kinematic);
    Make(name + "-shape", position, &body).AddComponent<engine::BoxCollider>(glm::vec3(0.4f));
    return rb;
  }

  ContactLog& Listen(engine::GameObject& go, const std::string& label) {
    return go.AddComponent<ContactLog>(log_, label);
  }

  void Steps(int count) {
    for (int i = 0; i < count; ++i) world_.Step();
  }
};

}  // namespace testing_physics
