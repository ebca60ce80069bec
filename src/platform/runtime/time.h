#pragma once

#include <cstdint>

namespace engine {

// The frame clock. Scaled values follow timeScale; the unscaled and real-time ones do not.
struct Time {
  static constexpr float kFixedDeltaTime = 0.02f;
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

  float deltaTime = 0.0f;          // scaled seconds of this frame
  float unscaledDeltaTime = 0.0f;  // real seconds of this frame
  double time = 0.0;               // scaled seconds since start
  double unscaledTime = 0.0;       // real seconds since start
  double fixedTime = 0.0;          // scaled seconds covered by fixed steps
  float timeScale = 1.0f;
  std::int64_t frameCount = 0;
  int targetFrameRate = 60;
  bool inFixedStep = false;  // true while FixedUpdate and the physics step run
};

}  // namespace engine
