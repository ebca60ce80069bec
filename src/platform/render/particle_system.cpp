#include "platform/render/particle_system.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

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
  if (main_.playOnAwake) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
  ForEachInTree(withChildren, [](ParticleSystem& ps) {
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
    if (ps.particles_.empty()) ps.playing_ = false;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEachInTree(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
  const Transform& t = transform();
  const glm::vec3 origin = t.position();
  const glm::quat rotation = t.rotation();
  const float maxAngle = glm::radians(std::clamp(shape_.angle, 0.0f, 180.0f));
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < main_.maxParticles; ++i) {
    // A direction inside the cone, evenly spread over its cap.
    const float cosAngle = 1.0f - random_.Value() * (1.0f - std::cos(maxAngle));
    const float sinAngle = std::sqrt(std::max(0.0f, 1.0f - cosAngle * cosAngle));
    const float around = random_.Value() * glm::two_pi<float>();
    const glm::vec3 local(sinAngle * std::cos(around), cosAngle, sinAngle * std::sin(around));
    const glm::vec3 dir = rotation * local;
    Particle p;
    p.position = origin + rotation * glm::vec3(local.x, 0.0f, local.z) * shape_.radius;
    p.velocity = dir * main_.startSpeed;
    p.color = main_.startColor;
    p.size = main_.startSize * random_.Range(0.75f, 1.25f);
    p.lifetime = std::max(0.01f, main_.startLifetime * random_.Range(0.8f, 1.2f));
    particles_.push_back(p);
  }
  if (!particles_.empty()) playing_ = true;
}

void ParticleSystem::Update() {
  Simulate(runtime().time().deltaTime);
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0.0f) return;
  const glm::vec3 gravity(0.0f, -9.81f * main_.gravityModifier, 0.0f);
  const glm::vec3 extra =
      velocityOverLifetime_.enabled ? velocityOverLifetime_.velocity : glm::vec3(0);
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += (p.velocity + extra) * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (playing_ && emitting_) {
    const float before = cycleTime_;
    cycleTime_ += dt;
    for (std::size_t i = 0; i < emission_.bursts.size(); ++i) {
      if (i >= burstsDone_.size()) burstsDone_.resize(emission_.bursts.size(), false);
      if (!burstsDone_[i] && emission_.bursts[i].time <= cycleTime_) {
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
      emitDebt_ -= static_cast<float>(n);
      Emit(n);
    }
    if (cycleTime_ >= main_.duration) {
      if (main_.loop) {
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
