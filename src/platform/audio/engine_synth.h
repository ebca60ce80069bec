#pragma once

#include <atomic>
#include <cstdint>

#include "platform/audio/audio_device.h"

namespace engine {

// A car engine made on the fly: the firing frequency of a four-stroke engine (rpm / 60 x
// cylinders / 2) times a pitch factor, with a few of its harmonics, combustion noise pulsing at the
// firing rate, and road noise that grows with the car's speed. Parameter changes glide over a short
// time so that jumps in rpm do not click. Setters are for the main thread; Render for the audio
// thread.
class EngineSynth : public AudioGenerator {
 public:
  struct Settings {
    int cylinders = 4;
    float idleRpm = 800.0f;      // the engine never turns slower than this while it runs
    float volume = 0.3f;         // 0..1
    float glideSeconds = 0.08f;  // time constant of parameter changes
    float fullSpeed = 30.0f;     // car speed at which the road noise is loudest
    std::uint32_t noiseSeed = 0x2545f491u;
  };

  EngineSynth() : EngineSynth(Settings{}) {}
  explicit EngineSynth(const Settings& settings);

  void SetRpm(float rpm) { rpm_.store(rpm, std::memory_order_relaxed); }
  void SetCarSpeed(float speed) { speed_.store(speed, std::memory_order_relaxed); }
  void SetPitch(float pitch) { pitch_.store(pitch, std::memory_order_relaxed); }
  // Fades in or out over the glide time.
  void SetRunning(bool running) { running_.store(running, std::memory_order_relaxed); }

  // The fundamental the engine aims at for these parameters, in Hz.
  float TargetFrequency(float rpm, float pitch) const;

  void Render(float* mono, int frames, int sampleRate) override;

 private:
  float NextNoise();

  Settings settings_;
  std::atomic<float> rpm_{0.0f};
  std::atomic<float> speed_{0.0f};
  std::atomic<float> pitch_{1.0f};
  std::atomic<bool> running_{true};

  // Audio-thread state.
  bool primed_ = false;
  float frequency_ = 0.0f;
  float gain_ = 0.0f;
  float load_ = 0.0f;
  float road_ = 0.0f;
  double phase_ = 0.0;
  float combustionNoise_ = 0.0f;
  float roadNoise_ = 0.0f;
  std::uint32_t noiseState_;
};

}  // namespace engine
