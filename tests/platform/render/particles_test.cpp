/*
 * Checks how a particle system emits, ages and stops, both when stepped by hand and when driven by
 * whole runtime frames. The fixture builds quiet systems, with no play on awake and no steady
 * emission, so a test counts just the particles it asks for. Each test sets its modules, calls
 * Play and then steps time with Run. The last test instead compares two complete runtimes frame by
 * frame, one of them with a renderer that draws nothing.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/render/particle_system.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "platform/runtime/runtime.h"

namespace engine {
namespace {

class Particles : public ::testing::Test {
 protected:
  ParticleSystem& System(GameObject* parent = nullptr) {
    GameObject& go = runtime_.scene().CreateObject("Fx", parent);
    auto& ps = go.AddComponent<ParticleSystem>();
    ps.main().playOnAwake = false;
    ps.main().startLifetime = 1.0f;
    ps.emission().rateOverTime = 0.0f;
    return ps;
  }
  void Run(ParticleSystem& ps, float seconds) {
    // Without the small slack, rounding in the summed float could add a step: for 0.1 s the loop
    // runs at t = 0 and 0.05, then stops.
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) ps.Simulate(0.05f);
  }
  Runtime runtime_;
};

TEST_F(Particles, BurstsEmitAtTheirTimeAndStopLetsParticlesLiveOut) {
  ParticleSystem& ps = System();
  ps.main().loop = false;
  ps.main().startColor = {1, 0, 0, 1};
  ps.emission().bursts = {{0.0f, 10}, {0.5f, 5}};
  ps.Play();
  Run(ps, 0.1f);
  EXPECT_EQ(ps.particleCount(), 10);
  EXPECT_EQ(ps.particles()[0].color, glm::vec4(1, 0, 0, 1));
  // Now 0.6 s in: the burst at 0.5 s has fired, and the first ten particles, with a life of about
  // a second, are still there.
  Run(ps, 0.5f);
  EXPECT_EQ(ps.particleCount(), 15);
  ps.Stop();
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isAlive());
  Run(ps, 1.5f);  // every particle's life (at most 1.2 s) is over
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());
}

TEST_F(Particles, RateOverTimeAndVelocityOverLifetime) {
  ParticleSystem& ps = System();
  ps.emission().rateOverTime = 20.0f;
  // No speed and no radius leave the velocity module as the one thing that moves a particle, so z
  // must be -3 times its age. The 10 s life keeps the first particle alive to be measured.
  ps.main().startSpeed = 0.0f;
  ps.shape().radius = 0.0f;
  ps.main().startLifetime = 10.0f;
  ps.main().duration = 5.0f;
  ps.velocityOverLifetime().enabled = true;
  ps.velocityOverLifetime().z() = -3.0f;
  ps.Play();
  Run(ps, 1.0f);
  EXPECT_NEAR(ps.particleCount(), 20, 1);
  const Particle& first = ps.particles().front();
  EXPECT_NEAR(first.position.z, -3.0f * first.age, 1e-3f);
}

TEST_F(Particles, PlayAndStopReachChildren) {
  ParticleSystem& parent = System();
  ParticleSystem& child = System(&parent.gameObject());
  parent.Play();
  EXPECT_TRUE(child.isEmitting());
  parent.Stop(true, true);
  EXPECT_FALSE(child.isPlaying());
  // Play(false) starts the parent alone, where the plain Play() above also started the child.
  parent.Play(false);
  EXPECT_FALSE(child.isPlaying());
}

// A run whose renderer makes no pixels: the same particles are born and die at the same times
// as where they are drawn, so what the game asks of a system (alive, playing) does not change.
TEST(UnseenParticles, LiveAndDieAsDrawnOnes) {
  struct Run {
    Runtime runtime;
    Screen screen;
    NullRenderer blank;
    // Declared after the runtime, screen and renderer it is built on, so it is destroyed before
    // them. It stays empty in the run used as reference.
    std::optional<RenderSystem> render;
    ParticleSystem* ps = nullptr;
    explicit Run(bool unseen) {
      if (unseen) render.emplace(runtime, screen, blank);
      GameObject& go = runtime.scene().CreateObject("Fx");
      go.transform().SetPosition({1.0f, 2.0f, 3.0f});
      ps = &go.AddComponent<ParticleSystem>();
      ps->main().loop = false;
      ps->main().duration = 1.0f;
      ps->emission().rateOverTime = 30.0f;
      ps->emission().bursts = {{0.2f, 12}};
      ps->Play();
    }
  };
  Run drawn(false), unseen(true);
  for (int frame = 0; frame < 150; ++frame) {
    drawn.runtime.Frame(1.0f / 60.0f);
    unseen.runtime.Frame(1.0f / 60.0f);
    // The counts must agree before the loop below uses one run's count to index the other's
    // particles, hence ASSERT and not EXPECT.
    ASSERT_EQ(unseen.ps->particleCount(), drawn.ps->particleCount()) << frame;
    ASSERT_EQ(unseen.ps->isPlaying(), drawn.ps->isPlaying()) << frame;
    ASSERT_EQ(unseen.ps->isEmitting(), drawn.ps->isEmitting()) << frame;
    for (int i = 0; i < drawn.ps->particleCount(); ++i) {
      ASSERT_EQ(unseen.ps->particles()[i].lifetime, drawn.ps->particles()[i].lifetime);
    }
  }
  EXPECT_FALSE(drawn.ps->isPlaying());  // the run outlived every particle
  unseen.ps->Emit(3);                   // emitting by hand is counted the same way
  EXPECT_EQ(unseen.ps->particleCount(), 3);
}

}  // namespace
}  // namespace engine
