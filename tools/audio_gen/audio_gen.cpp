// audio_gen: synthesises every sound clip of the game (the cues and the music loop) as mono
// 16-bit WAV files at 22050 Hz. Nothing is sampled or copied: each clip is built from the
// oscillators, envelopes and noise in synth.h, and the output is the same on every run.
//
//   audio_gen <output folder>      (the build target `audio_assets` writes assets/audio/)
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/wav_file.h"
#include "synth.h"

using namespace audio_gen;

namespace {

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
float Hz(int midi) {
  return 440.0f * std::pow(2.0f, (static_cast<float>(midi) - 69.0f) / 12.0f);
}

Note Tone(float start, float length, float frequency, float gain, Wave wave, Envelope env) {
  Note n;
  n.start = start;
  n.length = length;
  n.frequency = frequency;
  n.gain = gain;
  n.wave = wave;
  n.envelope = env;
  return n;
}

// An object dropping into the hole: a round "bloop" falling in pitch.
Buffer FallInHole() {
  Buffer b(0.22f);
  Note pop = Tone(0.0f, 0.2f, 720.0f, 0.8f, Wave::Sine, {0.003f, 0.07f, 0.0f, 0.03f});
  pop.endFrequency = 150.0f;
  b.Add(pop);
  Note body = Tone(0.0f, 0.12f, 360.0f, 0.25f, Wave::Triangle, {0.002f, 0.04f, 0.0f, 0.02f});
  body.endFrequency = 110.0f;
  b.Add(body);
  return b;
}

// An object shot out of the hole: a quick rising "whoop".
Buffer OutFromHole() {
  Buffer b(0.2f);
  Note whoop = Tone(0.0f, 0.18f, 240.0f, 0.7f, Wave::Sine, {0.004f, 0.08f, 0.0f, 0.04f});
  whoop.endFrequency = 900.0f;
  b.Add(whoop);
  b.Noise(0.0f, 0.12f, 0.15f, 0.3f, true, {0.01f, 0.04f, 0.0f, 0.03f});
  return b;
}

// A UI button: a short, dry click.
Buffer ButtonClick() {
  Buffer b(0.06f);
  b.Noise(0.0f, 0.006f, 0.5f, 0.6f, true, {0.0005f, 0.002f, 0.0f, 0.002f});
  b.Add(Tone(0.0f, 0.05f, 1600.0f, 0.6f, Wave::Sine, {0.001f, 0.012f, 0.0f, 0.01f}));
  b.Add(Tone(0.0f, 0.04f, 2400.0f, 0.2f, Wave::Sine, {0.001f, 0.008f, 0.0f, 0.01f}));
  return b;
}

// The level timer's last seconds: a dry, wooden tick, short enough for one a second.
Buffer TimerTick() {
  Buffer b(0.08f);
  b.Noise(0.0f, 0.004f, 0.35f, 0.5f, true, {0.0005f, 0.002f, 0.0f, 0.002f});
  b.Add(Tone(0.0f, 0.07f, 1320.0f, 0.55f, Wave::Sine, {0.001f, 0.02f, 0.0f, 0.02f}));
  b.Add(Tone(0.0f, 0.05f, 660.0f, 0.3f, Wave::Triangle, {0.001f, 0.015f, 0.0f, 0.015f}));
  return b;
}

// Countdown 3, 2, 1: the same clear beep each time, as on a start light.
Buffer CountBeep() {
  Buffer b(0.25f);
  Note beep = Tone(0.0f, 0.22f, Hz(76), 0.6f, Wave::Square, {0.005f, 0.25f, 0.6f, 0.05f});
  beep.harmonics = 5;
  b.Add(beep);
  return b;
}

// "GO!": an octave up, longer, with a bright fifth on top.
Buffer Go() {
  Buffer b(0.7f);
  for (int midi : {88, 95, 76}) {
    Note n = Tone(0.0f, 0.65f, Hz(midi), midi == 88 ? 0.5f : 0.25f, Wave::Square,
                  {0.006f, 0.35f, 0.3f, 0.15f});
    n.harmonics = 5;
    n.vibratoHz = 6.0f;
    n.vibratoDepth = 0.004f;
    b.Add(n);
  }
  return b;
}

// A car part snapping into place: a thud with a metallic ring.
Buffer CarAssemble() {
  Buffer b(0.4f);
  Note thud = Tone(0.0f, 0.18f, 140.0f, 0.7f, Wave::Sine, {0.002f, 0.05f, 0.0f, 0.03f});
  thud.endFrequency = 60.0f;
  b.Add(thud);
  b.Noise(0.0f, 0.03f, 0.4f, 0.5f, false, {0.001f, 0.01f, 0.0f, 0.01f});
  b.Bell(0.005f, 620.0f, 0.3f, 0.07f);
  b.Bell(0.005f, 1310.0f, 0.15f, 0.05f);
  return b;
}

// Upgrades: three rising chimes, each in its own colour.
Buffer UpgradeArpeggio(const std::vector<int>& notes, Wave wave, float step, bool bells) {
  Buffer b(step * static_cast<float>(notes.size()) + 0.45f);
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const float start = step * static_cast<float>(i);
    const bool last = i + 1 == notes.size();
    if (bells) {
      b.Bell(start, Hz(notes[i]), last ? 0.55f : 0.4f, last ? 0.18f : 0.09f);
    } else {
      Note n = Tone(start, last ? 0.4f : step * 1.2f, Hz(notes[i]), 0.45f, wave,
                    {0.004f, last ? 0.15f : 0.05f, 0.0f, 0.05f});
      n.harmonics = 6;
      b.Add(n);
    }
  }
  return b;
}

Buffer UpgradeSize() {
  Buffer b = UpgradeArpeggio({64, 68, 71, 76}, Wave::Triangle, 0.07f, false);
  Note swell = Tone(0.0f, 0.3f, 180.0f, 0.35f, Wave::Sine, {0.05f, 0.1f, 0.0f, 0.1f});
  swell.endFrequency = 520.0f;
  b.Add(swell);
  return b;
}

// A coin landing in the counter: short and bright, since a burst layers many of them.
Buffer CoinReach() {
  Buffer b(0.3f);
  Note first = Tone(0.0f, 0.07f, Hz(83), 0.4f, Wave::Square, {0.002f, 0.2f, 0.8f, 0.01f});
  first.harmonics = 5;
  b.Add(first);
  Note second = Tone(0.065f, 0.22f, Hz(88), 0.4f, Wave::Square, {0.002f, 0.07f, 0.0f, 0.05f});
  second.harmonics = 5;
  b.Add(second);
  return b;
}

// Level won: a brass-like rising fanfare that lands on a held major chord.
Buffer Win() {
  Buffer b(1.5f);
  const float step = 0.13f;
  const int run[] = {67, 72, 76};
  for (int i = 0; i < 3; ++i) {
    Note n = Tone(step * static_cast<float>(i), step * 0.95f, Hz(run[i]), 0.35f, Wave::Saw,
                  {0.01f, 0.08f, 0.6f, 0.03f});
    n.harmonics = 8;
    b.Add(n);
  }
  for (int midi : {72, 76, 79, 84}) {
    Note n = Tone(step * 3.0f, 1.1f, Hz(midi), 0.2f, Wave::Saw, {0.015f, 0.4f, 0.5f, 0.35f});
    n.harmonics = 8;
    n.vibratoHz = 5.5f;
    n.vibratoDepth = 0.005f;
    b.Add(n);
  }
  b.Bell(step * 3.0f, Hz(96), 0.15f, 0.25f);
  return b;
}

// Level lost: a falling, wobbling "wah-wah-wah-waaah".
Buffer Lose() {
  Buffer b(1.9f);
  const int notes[] = {67, 66, 65, 64};
  for (int i = 0; i < 4; ++i) {
    const bool last = i == 3;
    Note n = Tone(0.32f * static_cast<float>(i), last ? 0.95f : 0.3f, Hz(notes[i]), 0.45f,
                  Wave::Saw, {0.03f, 0.2f, 0.7f, last ? 0.4f : 0.06f});
    n.harmonics = 5;
    n.vibratoHz = last ? 5.0f : 0.0f;
    n.vibratoDepth = 0.012f;
    if (last) n.endFrequency = Hz(63);
    b.Add(n);
  }
  return b;
}

// Gear shift: two mechanical clacks and a short rush of air.
Buffer GearShift() {
  Buffer b(0.22f);
  b.Noise(0.0f, 0.025f, 0.7f, 0.45f, true, {0.001f, 0.008f, 0.0f, 0.005f});
  b.Add(Tone(0.0f, 0.05f, 220.0f, 0.4f, Wave::Sine, {0.001f, 0.015f, 0.0f, 0.01f}));
  b.Noise(0.055f, 0.02f, 0.5f, 0.3f, true, {0.001f, 0.006f, 0.0f, 0.005f});
  b.Noise(0.02f, 0.18f, 0.2f, 0.15f, false, {0.03f, 0.06f, 0.0f, 0.06f});
  return b;
}

// A chest opening: a wooden creak, then a sparkle of bells.
Buffer OpenChest() {
  Buffer b(0.95f);
  Note creak = Tone(0.0f, 0.3f, 110.0f, 0.3f, Wave::Saw, {0.03f, 0.2f, 0.5f, 0.05f});
  creak.endFrequency = 170.0f;
  creak.vibratoHz = 23.0f;
  creak.vibratoDepth = 0.05f;
  creak.harmonics = 10;
  b.Add(creak);
  const int sparkle[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i)
    b.Bell(0.3f + 0.06f * static_cast<float>(i), Hz(sparkle[i]), 0.3f, 0.12f);
  b.Noise(0.3f, 0.4f, 0.05f, 0.9f, true, {0.02f, 0.15f, 0.0f, 0.1f});
  return b;
}

// The music: four bars at 120 beats a minute (C, A minor, F, G) that loop seamlessly. A soft
// bass, plucked arpeggios and light drums; quiet under the cues.
Buffer Music() {
  constexpr float kBeat = 0.5f;
  Buffer b(16 * kBeat, true);
  const int roots[] = {48, 45, 41, 43};
  const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  for (int bar = 0; bar < 4; ++bar) {
    const float barStart = 4.0f * kBeat * static_cast<float>(bar);
    for (int eighth = 0; eighth < 8; ++eighth) {
      const float t = barStart + kBeat / 2.0f * static_cast<float>(eighth);
      const int bassNote = roots[bar] + (eighth % 4 == 3 ? 7 : 0);
      b.Add(Tone(t, kBeat * 0.45f, Hz(bassNote), 0.32f, Wave::Triangle,
                 {0.005f, 0.15f, 0.5f, 0.04f}));
      const int pattern[] = {0, 1, 2, 1, 0, 2, 1, 2};
      b.Add(Tone(t, kBeat * 0.9f, Hz(chords[bar][pattern[eighth]] + 12), 0.12f, Wave::Sine,
                 {0.003f, 0.12f, 0.0f, 0.1f}));
    }
    for (int beat = 0; beat < 4; ++beat) {
      const float t = barStart + kBeat * static_cast<float>(beat);
      if (beat % 2 == 0) {
        Note kick = Tone(t, 0.16f, 130.0f, 0.45f, Wave::Sine, {0.002f, 0.05f, 0.0f, 0.03f});
        kick.endFrequency = 45.0f;
        b.Add(kick);
      } else {
        b.Noise(t, 0.12f, 0.18f, 0.5f, true, {0.002f, 0.04f, 0.0f, 0.04f});
      }
      b.Noise(t + kBeat / 2.0f, 0.03f, 0.07f, 0.7f, true, {0.001f, 0.01f, 0.0f, 0.01f});
    }
  }
  return b;
}

struct Clip {
  const char* file;
  std::function<Buffer()> make;
  float peak;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: audio_gen <output folder>\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(out, ec);

  const std::vector<Clip> clips = {
      {"fall_in_hole.wav", FallInHole, 0.8f},
      {"out_from_hole.wav", OutFromHole, 0.7f},
      {"button.wav", ButtonClick, 0.7f},
      {"count_3.wav", CountBeep, 0.7f},
      {"count_2.wav", CountBeep, 0.7f},
      {"count_1.wav", CountBeep, 0.7f},
      {"go.wav", Go, 0.8f},
      {"car_assemble.wav", CarAssemble, 0.8f},
      {"upgrade_power.wav",
       [] {
         return UpgradeArpeggio({60, 64, 67, 72}, Wave::Square, 0.07f, false);
       },
       0.7f},
      {"upgrade_time.wav",
       [] {
         return UpgradeArpeggio({79, 83, 86}, Wave::Sine, 0.11f, true);
       },
       0.7f},
      {"upgrade_size.wav", UpgradeSize, 0.7f},
      {"coin_reach.wav", CoinReach, 0.6f},
      {"win.wav", Win, 0.85f},
      {"lose.wav", Lose, 0.8f},
      {"gear_shift.wav", GearShift, 0.7f},
      {"open_chest.wav", OpenChest, 0.75f},
      {"timer_tick.wav", TimerTick, 0.6f},
      {"music_loop.wav", Music, 0.35f},
  };
  int failures = 0;
  for (const Clip& c : clips) {
    Buffer buffer = c.make();
    buffer.Normalize(c.peak);
    if (std::string(c.file) != "music_loop.wav") buffer.SoftEnds();
    engine::AudioClip clip;
    clip.name = c.file;
    clip.sampleRate = kRate;
    clip.samples = buffer.ToPcm();
    const auto written = engine::WriteWav(out / c.file, clip);
    if (!written) {
      std::fprintf(stderr, "audio_gen: %s\n", written.error().c_str());
      ++failures;
      continue;
    }
    std::printf("%-20s %.2f s\n", c.file, static_cast<double>(buffer.duration()));
  }
  return failures == 0 ? 0 : 1;
}
