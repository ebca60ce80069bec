/*
 * Renders the engine tone sample by sample from parameters that the main thread stores in atomics.
 * Each Render call loads them once as targets, and the audio-thread state glides towards those
 * targets while a running phase drives the harmonics and the noise pulse.
 */
#include "platform/audio/engine_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
// Relative strength of the firing frequency and its next harmonics: a buzzy but round tone.
constexpr float kHarmonics[] = {1.0f, 0.55f, 0.35f, 0.2f};
// The sum of the four strengths above; dividing by it keeps the tone within -1..1.
constexpr float kHarmonicSum = 2.1f;
}  // namespace

// A zero seed is replaced because xorshift would stay at zero for good.
EngineSynth::EngineSynth(const Settings& settings)
    : settings_(settings), noiseState_(settings.noiseSeed ? settings.noiseSeed : 1u) {}

// With 4 cylinders, 3000 rpm and pitch 1 this gives 3000 / 60 * 4 / 2 = 100 Hz.
float EngineSynth::TargetFrequency(float rpm, float pitch) const {
  const float turning = std::max(rpm, settings_.idleRpm);
  return turning / 60.0f * static_cast<float>(settings_.cylinders) / 2.0f * std::max(pitch, 0.05f);
}

float EngineSynth::NextNoise() {
  // xorshift32: cheap, deterministic and allocation-free on the audio thread.
  noiseState_ ^= noiseState_ << 13;
  noiseState_ ^= noiseState_ >> 17;
  noiseState_ ^= noiseState_ << 5;
  return static_cast<float>(noiseState_) / 2147483648.0f - 1.0f;
}

void EngineSynth::Render(float* mono, int frames, int sampleRate) {
  if (sampleRate <= 0) return;
  const bool running = running_.load(std::memory_order_relaxed);
  // The fade-out needs further calls after running turns false, so rendering goes on until the
  // gain is negligible.
  if (!running && gain_ < 1e-4f) {
    gain_ = 0.0f;
    return;
  }
  const float rpm = rpm_.load(std::memory_order_relaxed);
  const float targetFrequency = TargetFrequency(rpm, pitch_.load(std::memory_order_relaxed));
  const float targetLoad =
      std::clamp((std::max(rpm, settings_.idleRpm) - settings_.idleRpm) / 7000.0f, 0.0f, 1.0f);
  const float targetRoad = std::clamp(
      speed_.load(std::memory_order_relaxed) / std::max(settings_.fullSpeed, 0.01f), 0.0f, 1.0f);
  const float targetGain = running ? 1.0f : 0.0f;
  // The first rendered block starts at the targets instead of sweeping up from 0 Hz. The gain is
  // left out, so the sound still fades in.
  if (!primed_) {
    frequency_ = targetFrequency;
    load_ = targetLoad;
    road_ = targetRoad;
    primed_ = true;
  }
  // The share of the remaining distance covered per sample; after glideSeconds about 63% of a
  // change is done, whatever the sample rate.
  const float glide =
      1.0f -
      std::exp(-1.0f / (std::max(settings_.glideSeconds, 1e-3f) * static_cast<float>(sampleRate)));
  const double twoPi = 2.0 * std::numbers::pi;
  for (int i = 0; i < frames; ++i) {
    frequency_ += (targetFrequency - frequency_) * glide;
    load_ += (targetLoad - load_) * glide;
    road_ += (targetRoad - road_) * glide;
    gain_ += (targetGain - gain_) * glide;

    phase_ += static_cast<double>(frequency_) / sampleRate;
    // Keeping only the fraction holds the phase in 0..1, so precision does not fade over a long
    // run.
    phase_ -= std::floor(phase_);
    float tone = 0.0f;
    for (int h = 0; h < 4; ++h) {
      tone += kHarmonics[h] * static_cast<float>(std::sin(twoPi * (h + 1) * phase_));
    }
    tone /= kHarmonicSum;

    // Each firing gives a short burst of noise: the pulse peaks at the start of each cycle.
    const float pulse = static_cast<float>(0.5 + 0.5 * std::cos(twoPi * phase_));
    combustionNoise_ += (NextNoise() - combustionNoise_) * 0.35f;
    roadNoise_ += (NextNoise() - roadNoise_) * 0.08f;

    const float engine =
        (tone + 0.35f * pulse * pulse * pulse * combustionNoise_) * (0.6f + 0.4f * load_);
    const float road = 0.5f * road_ * roadNoise_;
    mono[i] += settings_.volume * gain_ * (engine + road);
  }
}

}  // namespace engine
