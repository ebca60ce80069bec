/*
 * Keeps a list of living particles and an emission clock. Update either calls Simulate, which
 * moves the particles and then runs Age and Advance, or in an unseen run calls those two alone.
 * Advance turns elapsed time into bursts and a fractional debt, and has Emit create the particles.
 * When emission ends, emitting_ drops at once, while playing_ holds until Advance finds no
 * particles left.
 */
#include "platform/render/particle_system.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/render/render_system.h"
#include "platform/runtime/clamp_to_int.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/transform.h"

namespace engine {

template <class Fn>
void ParticleSystem::ForEachInTree(bool withChildren, Fn&& fn) {
  if (!withChildren) {
    fn(*this);
    return;
  }
  for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>(true)) fn(*ps);
}

void ParticleSystem::Awake() {
  // Own generator, so effects never shift the game's random sequence.
  random_.Seed(static_cast<std::uint64_t>(GetInstanceID()) * 7919u + 17u);
  // Starts this system alone, so a child whose playOnAwake is off is not started by its parent.
  if (main_.playOnAwake) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
  ForEachInTree(withChildren, [](ParticleSystem& ps) {
    // A system already emitting keeps its place in the cycle; one that was stopped restarts from
    // zero even if old particles are still alive.
    if (ps.playing_ && ps.emitting_) return;
    ps.playing_ = true;
    ps.emitting_ = true;
    ps.cycleTime_ = 0.0f;
    ps.emitDebt_ = 0.0f;
    ps.burstsDone_.assign(ps.emission_.bursts.size(), false);
  });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  ForEachInTree(withChildren, [clear](ParticleSystem& ps) {
    ps.emitting_ = false;
    if (clear) ps.particles_.clear();
    // With particles still alive, playing_ stays set and Advance clears it after the last one
    // dies.
    if (ps.particles_.empty()) ps.playing_ = false;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEachInTree(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

bool ParticleSystem::Unseen() {
  // The renderer is chosen before the scene is built and stays for the run: asked once.
  if (!unseenKnown_) {
    RenderSystem* render = runtime().GetService<RenderSystem>();
    // Without a render system the run counts as seen, so particles are placed and moved in full.
    unseen_ = render && !render->renderer().drawsPixels();
    unseenKnown_ = true;
  }
  return unseen_;
}

void ParticleSystem::Emit(int count) {
  const bool placed = !Unseen();
  const Transform& t = transform();
  const glm::vec3 origin = placed ? t.position() : glm::vec3(0.0f);
  const glm::quat rotation = placed ? t.rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const float maxAngle = glm::radians(std::clamp(shape_.angle, 0.0f, 180.0f));
  // Particles beyond maxParticles are dropped, not queued, and a count of zero or less adds none.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < main_.maxParticles; ++i) {
    // The same draws either way, so that a particle lives as long seen or not.
    const float cap = random_.Value();
    const float around = random_.Value() * glm::two_pi<float>();
    Particle p;
    p.size = main_.startSize * random_.Range(0.75f, 1.25f);
    p.lifetime = std::max(0.01f, main_.startLifetime * random_.Range(0.8f, 1.2f));
    p.color = main_.startColor;
    if (placed) {
      // A direction inside the cone, evenly spread over its cap.
      const float cosAngle = 1.0f - cap * (1.0f - std::cos(maxAngle));
      // Rounding can push the difference slightly below zero, which would make the root NaN.
      const float sinAngle = std::sqrt(std::max(0.0f, 1.0f - cosAngle * cosAngle));
      const glm::vec3 local(sinAngle * std::cos(around), cosAngle, sinAngle * std::sin(around));
      // The sideways part of the direction also sets the offset, so a particle going straight
      // along the axis starts at the centre.
      p.position = origin + rotation * glm::vec3(local.x, 0.0f, local.z) * shape_.radius;
      p.velocity = rotation * local * main_.startSpeed;
    }
    particles_.push_back(p);
  }
  if (!particles_.empty()) playing_ = true;
}

void ParticleSystem::Update() {
  const float dt = runtime().time().deltaTime;
  if (Unseen()) {
    Age(dt);
    Advance(dt);
  } else {
    Simulate(dt);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0.0f) return;
  const glm::vec3 gravity(0.0f, -9.81f * main_.gravityModifier, 0.0f);
  const glm::vec3 extra =
      velocityOverLifetime_.enabled ? velocityOverLifetime_.velocity : glm::vec3(0);
  for (auto& p : particles_) {
    p.velocity += gravity * dt;
    // The extra velocity is added to the step only, never stored in the particle, so it does not
    // build up as gravity does.
    p.position += (p.velocity + extra) * dt;
  }
  // Ageing comes first, so the dead make room under maxParticles and the newly emitted start at
  // age zero.
  Age(dt);
  Advance(dt);
}

void ParticleSystem::Age(float dt) {
  if (dt <= 0.0f) return;
  for (auto& p : particles_) p.age += dt;
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Advance(float dt) {
  if (dt <= 0.0f) return;
  if (playing_ && emitting_) {
    const float before = cycleTime_;
    cycleTime_ += dt;
    for (std::size_t i = 0; i < emission_.bursts.size(); ++i) {
      // Bursts added after Play have no flag yet; they get one here before it is read.
      if (i >= burstsDone_.size()) burstsDone_.resize(emission_.bursts.size(), false);
      if (!burstsDone_[i] && emission_.bursts[i].time <= cycleTime_) {
        // Marked even while emission is disabled, so enabling it later in the cycle does not fire
        // the burst late.
        burstsDone_[i] = true;
        if (emission_.enabled) Emit(emission_.bursts[i].count);
      }
    }
    if (emission_.enabled && emission_.rateOverTime > 0.0f) {
      const float span = std::min(cycleTime_, main_.duration) - std::min(before, main_.duration);
      // More than a system can hold is never owed.
      emitDebt_ = std::min(emitDebt_ + std::max(span, 0.0f) * emission_.rateOverTime,
                           static_cast<float>(std::max(main_.maxParticles, 0)) + 1.0f);
      const int n = engine::ClampToInt(emitDebt_, 0);
      // The remainder is carried over: at 10 particles a second a step of 0.016 s owes just 0.16,
      // which would be lost if the debt were reset each step.
      emitDebt_ -= static_cast<float>(n);
      Emit(n);
    }
    if (cycleTime_ >= main_.duration) {
      if (main_.loop) {
        // Subtracting keeps the overshoot: with a duration of 2, a clock at 2.01 goes on from
        // 0.01, so cycles do not drift.
        cycleTime_ -= main_.duration;
        burstsDone_.assign(emission_.bursts.size(), false);
      } else {
        emitting_ = false;
      }
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
