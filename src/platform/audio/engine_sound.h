#pragma once

#include "platform/audio/engine_synth.h"
#include "platform/runtime/component.h"

namespace engine {

// The engine sound of a car: sounds while enabled, fed with the engine's current rpm, the car's
// speed and a pitch multiplier. Plays on the AudioDevice service, which must outlive it.
class EngineSound : public Component {
 public:
  EngineSound() : EngineSound(EngineSynth::Settings{}) {}
  explicit EngineSound(const EngineSynth::Settings& settings) : synth_(settings) {}
  ~EngineSound() override;

  float currentRpm() const { return rpm_; }
  void SetCurrentRpm(float rpm);
  float currentCarSpeed() const { return carSpeed_; }
  void SetCurrentCarSpeed(float speed);
  float pitchMultiplier() const { return pitch_; }
  void SetPitchMultiplier(float pitch);

  EngineSynth& synth() { return synth_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Unregister();

  EngineSynth synth_;
  float rpm_ = 0.0f;
  float carSpeed_ = 0.0f;
  float pitch_ = 1.0f;
  AudioDevice* registeredWith_ = nullptr;
};

}  // namespace engine
