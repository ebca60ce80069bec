/*
 * Renders notes, bells and noise as floats into a mono buffer and turns the mix into 16-bit
 * samples. Bell splits a strike into sine notes for Add, while Add and Noise shape their samples
 * with an envelope and mix them in through Put, which decides what happens past the ends. The mix
 * may exceed 1 while it is built, so Normalize belongs after the last sound and before ToPcm,
 * which clips what is still too loud.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audio_gen {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Band-limited waves from a sum of partials, so high notes do not alias into harshness.
float WaveAt(Wave wave, double phase, float frequency, int harmonics) {
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(kTwoPi * phase));
    case Wave::Triangle: {
      const double p = phase - std::floor(phase);
      return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
    }
    case Wave::Square:
    case Wave::Saw: {
      double sum = 0.0;
      const int step = wave == Wave::Square ? 2 : 1;
      for (int n = 1; n <= harmonics; n += step) {
        // Partials from half the sample rate up would fold back as false tones. A 3000 Hz square
        // keeps 3000 and 9000 Hz and stops before 15000.
        if (n * frequency >= kRate / 2.0) break;
        sum += std::sin(kTwoPi * n * phase) / n;
      }
      return static_cast<float>(sum * (wave == Wave::Square ? 4.0 / std::numbers::pi : 0.6));
    }
  }
  return 0.0f;
}
}  // namespace

float Envelope::At(float t, float length) const {
  if (t < 0.0f || t > length) return 0.0f;
  float level =
      t < attack ? t / attack : sustain + (1.0f - sustain) * std::exp(-(t - attack) / decay);
  // The release scales whatever level the note has reached, so even a note too short to finish its
  // attack ends at zero.
  const float untilEnd = length - t;
  if (untilEnd < release) level *= untilEnd / release;
  return level;
}

Buffer::Buffer(float seconds, bool wrap)
    : samples_(static_cast<std::size_t>(seconds * kRate), 0.0f), wrap_(wrap) {}

float Buffer::duration() const {
  return static_cast<float>(samples_.size()) / kRate;
}

void Buffer::Put(long index, float value) {
  const long size = static_cast<long>(samples_.size());
  // C++ keeps the sign of a remainder, hence the second step: with size 100, index -1 becomes 99
  // and 250 becomes 50.
  if (wrap_) index = ((index % size) + size) % size;
  if (index >= 0 && index < size) samples_[static_cast<std::size_t>(index)] += value;
}

void Buffer::Add(const Note& note) {
  const long first = std::lround(note.start * kRate);
  const long count = std::lround(note.length * kRate);
  double phase = 0.0;
  for (long i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    float f = note.frequency;
    if (note.endFrequency > 0.0f)
      f = note.frequency * std::pow(note.endFrequency / note.frequency, t / note.length);
    if (note.vibratoHz > 0.0f)
      f *= 1.0f + note.vibratoDepth * static_cast<float>(std::sin(kTwoPi * note.vibratoHz * t));
    Put(first + i,
        note.gain * note.envelope.At(t, note.length) * WaveAt(note.wave, phase, f, note.harmonics));
    // Summing the phase keeps the wave unbroken while glide and vibrato move f; taking f times t
    // instead would make it jump.
    phase += f / kRate;
  }
}

void Buffer::Bell(float start, float frequency, float gain, float decay) {
  // Partials of a small struck bar: bright, a little metallic, quick to fade.
  constexpr float kRatios[] = {1.0f, 2.756f, 5.404f};
  constexpr float kLevels[] = {1.0f, 0.35f, 0.12f};
  for (int p = 0; p < 3; ++p) {
    // WaveAt does not limit sines, so partials that are too high are dropped here: a 2093 Hz bell
    // loses its third, at about 11310 Hz.
    if (frequency * kRatios[p] >= kRate / 2.0f) continue;
    Note n;
    n.start = start;
    n.length = decay * 5.0f / (1.0f + p);
    n.frequency = frequency * kRatios[p];
    n.gain = gain * kLevels[p];
    n.envelope = {0.002f, decay / (1.0f + p), 0.0f, 0.02f};
    Add(n);
  }
}

void Buffer::Noise(float start, float length, float gain, float tone, bool highPass, Envelope env) {
  const long first = std::lround(start * kRate);
  const long count = std::lround(length * kRate);
  float low = 0.0f;
  for (long i = 0; i < count; ++i) {
    // The xorshift state carries on between bursts, so they differ, yet a new buffer repeats the
    // same sequence. A state of zero would stay zero.
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    const float white = static_cast<float>(noise_) / 2147483648.0f - 1.0f;
    low += (white - low) * tone;
    const float value = highPass ? white - low : low;
    Put(first + i, gain * env.At(static_cast<float>(i) / kRate, length) * value);
  }
}

void Buffer::SoftEnds(float seconds) {
  // Each fade takes at most half the buffer, so the two never overlap in a very short clip.
  const auto n = std::min(samples_.size() / 2, static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < n; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(n);
    samples_[i] *= g;
    samples_[samples_.size() - 1 - i] *= g;
  }
}

void Buffer::Normalize(float peak) {
  float loudest = 0.0f;
  for (float s : samples_) loudest = std::max(loudest, std::abs(s));
  if (loudest <= 0.0f) return;
  for (float& s : samples_) s *= peak / loudest;
}

std::vector<std::int16_t> Buffer::ToPcm() const {
  std::vector<std::int16_t> out(samples_.size());
  std::transform(samples_.begin(), samples_.end(), out.begin(), [](float s) {
    return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
  });
  return out;
}

}  // namespace audio_gen
