#pragma once

#include <functional>
#include <vector>

#include "core/channels/event_channel.h"
#include "race/car.h"
#include "race/shift_lead.h"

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
    ShiftLead::Tuning shifts;                    // what a shift's boost does to the car
    engine::tween::EaseCurve partsFallingCurve;  // ease of a part's drop
    engine::ParticleSystem& windParticles;       // a child of the car
    IntEventChannelAsset& onReachEndPoint;
  };

  explicit PlayerCar(Setup setup);

  // Drives to z in `time` seconds, tyres spinning and engine revving, then calls actionOnComplete.
  void MoveToStartPoint(float startZPpos, float time, std::function<void()> actionOnComplete);
  void StartRace(const engine::tween::EaseCurve& easeType, float newSpeed, float endPos,
                 int index) override;
  void SetRank(int rank) override;
  // Response to the gauge's boost channel: the shift's boost goes to the car's lead over its
  // untapped path (a rewarded shift adds speed for good, with a surge; a bad one stalls it for
  // a moment), so no "Good!" or "Perfect!" ever leaves the car behind where no tap would have.
  void Boost(float additionalSpeed);
  // Responses to the gauge's engine channels.
  void SetRPM(float rpm);
  void SetCarSpeed(float newSpeed);
  void OnChangeShift();
  void StartSound();
  void StopSound();
  // The spawn gives the car its model's engine sound with the model.
  void SetEngineSound(engine::EngineSound& engineSound);
  // Reveals the parts that totalCalValueOfFired pays for, as a share of the level's value.
  void TweenDissolveVal(float time, float totalCalValueOfFired);

  // The reveal thresholds (percent, in reveal order) of the model it carries.
  std::vector<float> percentages;
  // How fast the car moves along the track now, in units per second (0 before the race).
  float groundSpeed() const { return groundSpeed_; }
  // Told the ground speed every frame of the race (the speedometer).
  std::function<void(float)> reportSpeed;
  const ShiftLead& shifts() const { return shiftLead_; }
  // Null until SetEngineSound.
  engine::EngineSound* engineSound() const { return engineSound_; }

 protected:
  void Start() override;
  void Update() override;
  float lead() const override { return shiftLead_.lead(); }

 private:
  const GameAudio* audio_;
  ShiftLead shiftLead_;
  float baseSpeed_ = 0.0f;
  bool racing_ = false;
  float lastPathZ_ = 0.0f;
  float pathSpeed_ = 0.0f;
  float lastZ_ = 0.0f;
  float groundSpeed_ = 0.0f;
  engine::ParticleSystem* windParticles_;
  IntEventChannelAsset* onReachEndPoint_;
  engine::EngineSound* engineSound_ = nullptr;  // on the model, which goes with the car
  engine::tween::EaseCurve partsFallingCurve_;
};

}  // namespace vantrel
