#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// Small offline synthesis kit for the game's sound clips: oscillators, envelopes, noise and a
// mono buffer at 22050 Hz that notes are mixed into.
namespace audio_gen {

constexpr int kRate = 22050;

enum class Wave { Sine, Triangle, Square, Saw };

// Amplitude over a note's life: linear attack, exponential decay towards sustain, linear release.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.1f;  // time constant
  float sustain = 1.0f;
  float release = 0.03f;
  float At(float t, float length) const;
};

struct Note {
  float start = 0.0f;  // seconds
  float length = 0.2f;
  float frequency = 440.0f;
  float endFrequency = 0.0f;  // > 0: exponential glide to it over the note
  float gain = 0.5f;
  Wave wave = Wave::Sine;
  Envelope envelope;
  float vibratoHz = 0.0f;
  float vibratoDepth = 0.0f;  // fraction of the frequency
  int harmonics = 12;         // for square and saw: partials mixed (kept under Nyquist)
};

class Buffer {
 public:
  explicit Buffer(float seconds, bool wrap = false);
  // Mixes a note in; with wrap, what runs past the end comes back at the start (for loops).
  void Add(const Note& note);
  // A bell: partials at the given ratios with their own decay times.
  void Bell(float start, float frequency, float gain, float decay);
  // Filtered noise burst: one-pole low-pass `tone` (0..1, 1 = bright), optional high-pass.
  void Noise(float start, float length, float gain, float tone, bool highPass, Envelope env);
  // Fades the ends by a few milliseconds so that nothing clicks.
  void SoftEnds(float seconds = 0.004f);
  // Scales so the loudest sample is `peak`.
  void Normalize(float peak);
  std::vector<std::int16_t> ToPcm() const;
  float duration() const;

 private:
  void Put(long index, float value);
  std::vector<float> samples_;
  bool wrap_;
  std::uint32_t noise_ = 0x9e3779b9u;
};

}  // namespace audio_gen
