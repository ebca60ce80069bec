/*
 * Plays one busy scene twice in the same process and demands bit-equal results, with no tolerance.
 * Simulate builds a fresh runtime and world, scatters bodies from the runtime's random source,
 * re-cuts the ground before each step and records poses and contact messages. The test then
 * compares the two recordings value by value, so anything carried over from the first run or
 * dependent on chance would show.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "physics_fixture.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/runtime/game_object.h"

namespace {

// Each body adds seven floats per step, three for position and four for rotation, so 24 bodies
// over 120 steps give 20160 values.
struct Recording {
  std::vector<float> trajectory;  // every body's pose after every step
  std::vector<std::string> contacts;
};

// A small collect phase: a pile of obstacles, some kinematic, dropping through a moving hole onto
// a score trigger, with contacts recorded.
Recording Simulate() {
  // Declared before the runtime so that it outlives the contact log, which writes into it.
  Recording run;
  engine::Runtime runtime(7);
  engine::PhysicsWorld world(runtime);
  engine::Scene& scene = runtime.scene();

  engine::GameObject& ground = scene.CreateObject("ground");
  auto& outline = ground.AddComponent<engine::PolygonCollider2D>();
  auto& mesh = ground.AddComponent<engine::MeshCollider>();
  engine::GameObject& score = scene.CreateObject("score");
  score.transform().SetPosition({0, -3, 0});
  score.AddComponent<engine::BoxCollider>(glm::vec3(30, 1, 30)).SetTrigger(true);
  score.AddComponent<testing_physics::ContactLog>(run.contacts, "score");

  std::vector<engine::Rigidbody*> bodies;
  engine::Random& random = runtime.random();
  for (int i = 0; i < 24; ++i) {
    engine::GameObject& go = scene.CreateObject(fmt::format("o{}", i));
    // The braces matter: a braced list is evaluated left to right, whereas the order of plain
    // function arguments is up to the compiler and could hand the random numbers out differently.
    go.transform().SetPosition(
        {random.Range(-2.0f, 2.0f), random.Range(0.3f, 3.0f), random.Range(-2.0f, 2.0f)});
    go.transform().SetEulerAngles({0, random.Range(0.0f, 90.0f), 0});
    auto& rb = go.AddComponent<engine::Rigidbody>();
    rb.SetKinematic(i % 4 == 0);
    if (i % 2 == 0) {
      go.AddComponent<engine::BoxCollider>(glm::vec3(0.4f, 0.3f, 0.5f));
    } else {
      go.AddComponent<engine::SphereCollider>(0.25f);
    }
    bodies.push_back(&rb);
  }

  for (int step = 0; step < 120; ++step) {
    // The hole's centre circles the origin at radius 1; the last step has t = 5.95, just short of
    // a full turn.
    const float t = static_cast<float>(step) * 0.05f;
    std::vector<glm::vec2> hole;
    for (int k = 0; k < 32; ++k) {
      const float a = glm::two_pi<float>() * static_cast<float>(k) / 32.0f;
      hole.emplace_back(std::cos(t) + 1.2f * std::cos(a), std::sin(t) + 1.2f * std::sin(a));
    }
    outline.SetPathCount(2);
    outline.SetPath(0, {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}});
    outline.SetPath(1, std::move(hole));
    mesh.SetMesh(outline.MakeMesh());
    // Body 0 starts out kinematic, so the switch to dynamic halfway through is part of what must
    // repeat.
    if (step == 60) bodies[0]->SetKinematic(false);
    world.Step();
    for (const engine::Rigidbody* rb : bodies) {
      const glm::vec3 p = rb->transform().position();
      const glm::quat q = rb->transform().rotation();
      run.trajectory.insert(run.trajectory.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
  }
  return run;
}

TEST(Determinism, TwoIdenticalRunsMatchExactly) {
  const Recording first = Simulate();
  const Recording second = Simulate();
  ASSERT_EQ(first.trajectory.size(), second.trajectory.size());
  for (std::size_t i = 0; i < first.trajectory.size(); ++i)
    ASSERT_EQ(first.trajectory[i], second.trajectory[i]) << "value " << i;
  EXPECT_EQ(first.contacts, second.contacts);
  EXPECT_FALSE(first.contacts.empty());  // something did fall through
}

}  // namespace
