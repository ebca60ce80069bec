#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/random.h"

namespace engine {

struct ParticleBurst {
  float time = 0.0f;  // seconds after Play
  int count = 10;
};

// Settings read when a particle is born.
struct ParticleMain {
  glm::vec4 startColor{1.0f};
  float startLifetime = 1.2f;
  float startSpeed = 3.0f;
  float startSize = 0.25f;
  float gravityModifier = 0.0f;  // times 9.81 downwards
  float duration = 2.0f;         // one cycle of emission
  bool loop = true;
  bool playOnAwake = true;
  int maxParticles = 400;
};

struct ParticleEmission {
  bool enabled = true;
  float rateOverTime = 10.0f;  // particles per second
  std::vector<ParticleBurst> bursts;
};

// Particles leave the object's position in a cone around its up axis.
struct ParticleShape {
  float angle = 25.0f;  // half-angle, degrees
  float radius = 0.1f;
};

// A constant velocity added to every particle, in world units per second.
struct ParticleVelocityOverLifetime {
  bool enabled = false;
  glm::vec3 velocity{0.0f};
  float& x() { return velocity.x; }
  float& y() { return velocity.y; }
  float& z() { return velocity.z; }
};

struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  glm::vec4 color{1.0f};
  float size = 0.25f;
  float age = 0.0f;
  float lifetime = 1.0f;
};

// Emits, moves and ages world-space particles in game time; the renderer draws them as soft,
// camera-facing discs that shrink and fade at the end of their life. In a run that draws nothing
// they are born and die as usual but are neither placed nor moved.
class ParticleSystem : public Component {
 public:
  ParticleMain& main() { return main_; }
  const ParticleMain& main() const { return main_; }
  ParticleEmission& emission() { return emission_; }
  ParticleShape& shape() { return shape_; }
  ParticleVelocityOverLifetime& velocityOverLifetime() { return velocityOverLifetime_; }

  // Starts emitting (from the start of the cycle when it was stopped).
  void Play(bool withChildren = true);
  // Stops emitting; particles alive keep going until they die (or vanish with clear).
  void Stop(bool withChildren = true, bool clear = false);
  void Clear(bool withChildren = true);
  // Emits count particles now, playing or not.
  void Emit(int count);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  bool isAlive() const { return isEmitting() || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  // Advances the simulation by dt seconds (called from Update with game time, when something
  // draws the particles).
  void Simulate(float dt);

 protected:
  void Awake() override;
  void Update() override;

 private:
  template <class Fn>
  void ForEachInTree(bool withChildren, Fn&& fn);
  // Nothing draws this run (a renderer that makes no pixels): particles then keep only their
  // age and lifetime, so that what is alive stays the same and nothing is placed or moved.
  bool Unseen();
  void Age(float dt);
  // The emission clock: bursts, the rate, the end of a cycle.
  void Advance(float dt);

  ParticleMain main_;
  ParticleEmission emission_;
  ParticleShape shape_;
  ParticleVelocityOverLifetime velocityOverLifetime_;
  std::vector<Particle> particles_;
  Random random_{1};
  bool playing_ = false;
  bool emitting_ = false;
  float cycleTime_ = 0.0f;
  float emitDebt_ = 0.0f;
  std::vector<bool> burstsDone_;
  bool unseenKnown_ = false;
  bool unseen_ = false;
};

}  // namespace engine
