#pragma once

#include <functional>
#include <vector>

#include "core/channels/event_channel.h"
#include "race/car.h"

namespace engine {
class EngineSound;
class ParticleSystem;
}  // namespace engine

namespace vantrel {

class GameAudio;

// The player's car: assembles itself from what is fired into it, drives to the start line,
// races with the gauge's boosts, feeds its engine sound from the gauge and settles the level
// with its place.
class PlayerCar final : public Car {
 public:
  struct Setup {
    engine::tween::TweenManager& tweens;
    const GameAudio& audio;  // the engine sound follows its switch
    engine::Transform& modelParent;
    engine::tween::EaseCurve curve;              // ease of the move after a boost
    engine::tween::EaseCurve partsFallingCurve;  // ease of a part's drop
    engine::ParticleSystem* windParticles = nullptr;
    IntEventChannelAsset* onReachEndPoint = nullptr;
  };

  explicit PlayerCar(Setup setup);

  // Drives to z in `time` seconds, tyres spinning and engine revving, then calls actionOnComplete.
  void MoveToStartPoint(float startZPpos, float time, std::function<void()> actionOnComplete);
  void StartRace(const engine::tween::EaseCurve& easeType, float newSpeed, float endPos,
                 int index) override;
  void SetRank(int rank) override;
  // Response to the gauge's boost channel: the move restarts from here at the new speed, which
  // a bad shift can lower but never below the slowest race speed.
  void Boost(float additionalSpeed);
  void SetSlowestSpeed(float speed) { slowestSpeed_ = speed; }
  // Responses to the gauge's engine channels.
  void SetRPM(float rpm);
  void SetCarSpeed(float newSpeed);
  void OnChangeShift();
  void StartSound();
  void StopSound();
  void SetEngineSound(engine::EngineSound* engineSound);
  // Reveals the parts that totalCalValueOfFired pays for, as a share of the level's value.
  void TweenDissolveVal(float time, float totalCalValueOfFired);

  // The reveal thresholds (percent, in reveal order) of the model it carries.
  std::vector<float> percentages;
  engine::EngineSound* engineSound() const { return engineSound_.Get(); }

 protected:
  void Start() override;

 private:
  const GameAudio* audio_;
  engine::tween::EaseCurve curve_;
  engine::Handle<engine::ParticleSystem> windParticles_;
  IntEventChannelAsset* onReachEndPoint_;
  engine::Handle<engine::EngineSound> engineSound_;
  engine::tween::EaseCurve partsFallingCurve_;
  float slowestSpeed_ = 0.0f;
};

}  // namespace vantrel
