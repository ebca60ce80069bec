#pragma once

#include "core/channels/event_channel.h"
#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/signal.h"

namespace engine {
class ParticleSystem;
class Text;
class Transform;
namespace tween {
class TweenManager;
}
}  // namespace engine

namespace vantrel {

class GameHaptics;
class PlayerCar;

// The moment the player's car is complete, before it drives to the start line: once nothing is
// left to fire and every part that was revealed has landed, the car hops and lands with a
// squash, a flash and a burst of sparkles go up from it, a firm tap is felt, and "READY!" pops
// up over it. It takes no time of its own: the drive starts when the hand-over says, and the
// label shows into it.
class AssemblyPayoff : public engine::Component {
 public:
  struct Setup {
    engine::tween::TweenManager& tweens;
    GameHaptics& haptics;                // the payoff's tap
    VoidEventChannelAsset& bulletsOver;  // nothing is left to fire
    engine::Text& label;                 // hidden until the payoff
    engine::ParticleSystem& flash;       // one big soft disc, emitted where the car stands
    engine::ParticleSystem& sparkles;    // thrown up from the car
  };

  static constexpr const char* kLabelText = "READY!";
  // The last shot reaches the car this long after it leaves the hole, and reveals its parts then.
  static constexpr float kLastShotFlight = 0.5f;
  // The hop: up and down again, then the squash of a landing.
  static constexpr float kHopHeight = 0.6f;
  static constexpr float kHopUpTime = 0.18f;
  static constexpr float kHopDownTime = 0.16f;
  // How long the label shows, popping in and shrinking away at its end.
  static constexpr float kLabelTime = 1.0f;
  static constexpr int kSparkleCount = 48;

  // Throws std::logic_error when the channel has no event.
  explicit AssemblyPayoff(Setup setup);

  // How many payoffs were played (one per assembled car).
  int played() const { return played_; }
  bool isLabelShowing() const;
  const engine::Text& label() const { return *label_; }

 protected:
  void OnDestroy() override;

 private:
  engine::Routine AwaitCompleteCar();
  void Play(PlayerCar& car);
  void Hop(engine::Transform& body);
  engine::Routine ShowLabel();

  engine::tween::TweenManager* tweens_;
  GameHaptics* haptics_;
  engine::Text* label_;
  engine::ParticleSystem* flash_;
  engine::ParticleSystem* sparkles_;
  // The car last celebrated: it goes with the spawned objects at the next level.
  engine::Handle<PlayerCar> celebrated_;
  int played_ = 0;
  engine::Connection onBulletsOver_;
};

}  // namespace vantrel
