#pragma once

#include <vector>

namespace engine {

// One rumble of a gamepad's two motors.
struct RumblePulse {
  float low = 0.0f;   // low-frequency (heavy) motor, 0..1
  float high = 0.0f;  // high-frequency (sharp) motor, 0..1
  int milliseconds = 0;
};

// Rumbles every connected gamepad; a pulse of strength 0 stops them.
class RumbleOutput {
 public:
  virtual ~RumbleOutput() = default;
  virtual void Rumble(const RumblePulse& pulse) = 0;
};

// SDL game-controller rumble. Opens the game-controller subsystem and each gamepad it finds
// (those the input module opened are shared, SDL counts references).
class SdlRumble : public RumbleOutput {
 public:
  SdlRumble() = default;
  ~SdlRumble() override;
  SdlRumble(const SdlRumble&) = delete;
  SdlRumble& operator=(const SdlRumble&) = delete;

  bool Open();
  void Close();
  void Rumble(const RumblePulse& pulse) override;
  // Gamepads that took the last pulse.
  int lastRumbled() const { return lastRumbled_; }

 private:
  void RefreshControllers();

  bool open_ = false;
  std::vector<void*> controllers_;  // SDL_GameController*
  int lastRumbled_ = 0;
};

}  // namespace engine
