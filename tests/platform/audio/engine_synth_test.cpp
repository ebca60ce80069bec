/*
 * Renders EngineSynth into memory and judges the sound by measuring it. An autocorrelation
 * estimates the fundamental, which is compared with TargetFrequency or with an earlier estimate.
 * The synth carries state from one Render to the next, so the tests render and discard a stretch
 * to let it settle before they measure the following one.
 */
#include "platform/audio/engine_synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kRate = 22050;

std::vector<float> Render(engine::EngineSynth& synth, float seconds) {
  std::vector<float> out(static_cast<std::size_t>(seconds * kRate), 0.0f);
  // In device-sized blocks, as the mixer asks for them.
  for (std::size_t done = 0; done < out.size(); done += 512) {
    // The last block may be shorter: 0.3 s is 6615 samples, twelve blocks of 512 and one of 471.
    synth.Render(out.data() + done, static_cast<int>(std::min<std::size_t>(512, out.size() - done)),
                 kRate);
  }
  return out;
}

// Fundamental by autocorrelation: the shortest lag whose correlation comes close to the best.
float EstimateFrequency(const std::vector<float>& x) {
  const int minLag = kRate / 1200;
  const int maxLag = kRate / 15;
  // Keeps x[i + lag] inside the buffer and sums the same number of products for each lag, so the
  // sums compare fairly. The input must be longer than maxLag = 1470 samples; 0.1 s gives 2205 and
  // leaves n = 735.
  const int n = static_cast<int>(x.size()) - maxLag;
  std::vector<double> r(static_cast<std::size_t>(maxLag + 1), 0.0);
  double best = 0.0;
  for (int lag = minLag; lag <= maxLag; ++lag) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += x[i] * x[i + lag];
    r[static_cast<std::size_t>(lag)] = sum;
    best = std::max(best, sum);
  }
  for (int lag = minLag + 1; lag < maxLag; ++lag) {
    const double v = r[static_cast<std::size_t>(lag)];
    // A periodic signal correlates nearly as well at two or three periods, so the plain maximum
    // could land an octave low. The first local peak within 10% of the best avoids that.
    if (v >= 0.9 * best && v >= r[static_cast<std::size_t>(lag - 1)] &&
        v >= r[static_cast<std::size_t>(lag + 1)])
      return static_cast<float>(kRate) / static_cast<float>(lag);
  }
  return 0.0f;
}

float SteadyFrequency(float rpm, float pitch, float speed = 0.0f) {
  engine::EngineSynth synth;
  synth.SetRpm(rpm);
  synth.SetPitch(pitch);
  synth.SetCarSpeed(speed);
  Render(synth, 0.3f);  // settle
  return EstimateFrequency(Render(synth, 0.5f));
}

TEST(EngineSynth, PitchFollowsRpmAndPitchFactor) {
  struct Case {
    float rpm, pitch;
  };
  const Case cases[] = {{1000, 1.0f}, {2500, 1.0f}, {4000, 1.0f}, {6000, 1.0f},
                        {8000, 1.0f}, {4000, 1.3f}, {4000, 1.6f}};
  engine::EngineSynth reference;
  for (const Case& c : cases) {
    const float expected = reference.TargetFrequency(c.rpm, c.pitch);
    // Lags are whole samples, so estimates come in steps: lag 55 is 400.9 Hz and lag 56 is 393.75
    // Hz, almost 2% apart.
    EXPECT_NEAR(SteadyFrequency(c.rpm, c.pitch), expected, expected * 0.04f)
        << "rpm " << c.rpm << " pitch " << c.pitch;
  }
}

TEST(EngineSynth, FrequencyRisesWithRpmEvenWithRoadNoise) {
  float previous = 0.0f;
  for (float rpm : {1500.0f, 3000.0f, 4500.0f, 6000.0f, 7500.0f}) {
    const float f = SteadyFrequency(rpm, 1.0f, 30.0f);
    EXPECT_GT(f, previous * 1.1f) << "rpm " << rpm;
    previous = f;
  }
}

TEST(EngineSynth, RpmBelowIdleTurnsAtIdle) {
  engine::EngineSynth synth;
  EXPECT_FLOAT_EQ(synth.TargetFrequency(0.0f, 1.0f), synth.TargetFrequency(800.0f, 1.0f));
  EXPECT_NEAR(SteadyFrequency(0.0f, 1.0f), synth.TargetFrequency(800.0f, 1.0f), 1.5f);
}

TEST(EngineSynth, RpmChangeGlidesInsteadOfJumping) {
  engine::EngineSynth synth;
  synth.SetRpm(1000.0f);
  Render(synth, 0.3f);
  synth.SetRpm(8000.0f);
  Render(synth, 0.03f);  // less than half the glide time
  const float early = EstimateFrequency(Render(synth, 0.1f));
  Render(synth, 0.5f);
  const float settled = EstimateFrequency(Render(synth, 0.3f));
  // The two bounds catch opposite failures: a jump would put early near settled, a stuck pitch
  // would leave it near the 1000 rpm value.
  EXPECT_LT(early, 0.9f * settled);
  EXPECT_GT(early, 1.5f * synth.TargetFrequency(1000.0f, 1.0f));
}

TEST(EngineSynth, StoppingFadesToSilence) {
  engine::EngineSynth synth;
  synth.SetRpm(3000.0f);
  Render(synth, 0.2f);
  synth.SetRunning(false);
  auto fade = Render(synth, 0.6f);
  // Just after the stop there must still be sound, so a hard cut fails here.
  EXPECT_GT(std::abs(fade[10]), 0.0f);
  float tail = 0.0f;
  for (std::size_t i = fade.size() - 1000; i < fade.size(); ++i)
    tail = std::max(tail, std::abs(fade[i]));
  EXPECT_LT(tail, 1e-3f);
}

}  // namespace
