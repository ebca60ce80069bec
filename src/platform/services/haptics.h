#pragma once

#include <string_view>

#include "platform/services/haptics_rumble.h"

namespace engine {

class Runtime;

// The nine standard one-shot haptic kinds of phone systems.
enum class HapticKind {
  Selection,
  Success,
  Warning,
  Failure,
  RigidImpact,
  SoftImpact,
  LightImpact,
  MediumImpact,
  HeavyImpact
};

// The kind's name in the trace: "selection", "success", ..., "soft", "heavy".
std::string_view HapticKindName(HapticKind kind);

// How a kind feels on a gamepad: motor strengths (0..1) and duration.
RumblePulse RumbleFor(HapticKind kind);

// The platform query: true only when the game runs on Android.
bool RunsOnAndroid();

// The haptics service: passes each request on to the connected gamepads' rumble (where there is
// one) and writes it to the trace ({"ev":"haptic","kind":...}). Switches are the caller's business:
// every request that reaches this service is passed on.
class Haptics {
 public:
  // rumble may be null (no gamepad support, headless); runsOnAndroid answers the platform query.
  Haptics(Runtime& runtime, RumbleOutput* rumble, bool runsOnAndroid = RunsOnAndroid());

  bool runsOnAndroid() const { return runsOnAndroid_; }

  void OneShot(HapticKind kind);
  // intensity and sharpness 0..1. Phones play it on the motor; gamepads only join in on an update.
  void StartContinuous(float intensity, float sharpness, float seconds);
  void UpdateContinuous(float intensity, float sharpness);
  void StopContinuous();
  bool continuousRunning() const;

 private:
  double Now() const;

  Runtime* runtime_;
  RumbleOutput* rumble_;
  bool runsOnAndroid_;
  double continuousEnds_ = -1.0;  // real seconds
};

}  // namespace engine
