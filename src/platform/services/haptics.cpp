/*
 * Turns haptic requests into trace events and, where there is an output, gamepad rumble. One-shots
 * take their pulse from a fixed table. A continuous effect is held only as an end time on the
 * unscaled clock, which starting sets, updating reads to size its pulse, and stopping clears.
 */
#include "platform/services/haptics.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/runtime/clamp_to_int.h"
#include "platform/runtime/runtime.h"

namespace engine {

namespace {

struct KindInfo {
  std::string_view name;
  RumblePulse pulse;
};

// Impacts are short taps whose weight follows the kind; the notifications last longer, and a
// failure is the heaviest and longest so it reads as bad news.
constexpr std::array<KindInfo, 9> kKinds{{
    {"selection", {0.0f, 0.25f, 25}},
    {"success", {0.35f, 0.6f, 160}},
    {"warning", {0.55f, 0.45f, 130}},
    {"failure", {0.9f, 0.5f, 260}},
    {"rigid", {0.3f, 0.85f, 40}},
    {"soft", {0.3f, 0.15f, 50}},
    {"light", {0.15f, 0.3f, 35}},
    {"medium", {0.5f, 0.5f, 60}},
    {"heavy", {1.0f, 0.75f, 90}},
}};

// The enum value is the row index, so the table must keep the order of HapticKind.
const KindInfo& Info(HapticKind kind) {
  return kKinds[static_cast<std::size_t>(kind)];
}

float Unit(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

std::string_view HapticKindName(HapticKind kind) {
  return Info(kind).name;
}

RumblePulse RumbleFor(HapticKind kind) {
  return Info(kind).pulse;
}

bool RunsOnAndroid() {
  return std::strcmp(SDL_GetPlatform(), "Android") == 0;
}

Haptics::Haptics(Runtime& runtime, RumbleOutput* rumble, bool runsOnAndroid)
    : runtime_(&runtime), rumble_(rumble), runsOnAndroid_(runsOnAndroid) {}

double Haptics::Now() const {
  return runtime_->time().unscaledTime;
}

bool Haptics::continuousRunning() const {
  return Now() < continuousEnds_;
}

void Haptics::OneShot(HapticKind kind) {
  runtime_->Trace({{"ev", "haptic"}, {"kind", HapticKindName(kind)}});
  if (rumble_) rumble_->Rumble(RumbleFor(kind));
}

void Haptics::StartContinuous(float intensity, float sharpness, float seconds) {
  runtime_->Trace({{"ev", "haptic"},
                   {"kind", "continuous"},
                   {"intensity", Unit(intensity)},
                   {"sharpness", Unit(sharpness)},
                   {"duration", std::max(seconds, 0.0f)}});
  // Replaces the end of an effect already running. A negative length counts as zero, which ends at
  // once.
  continuousEnds_ = Now() + std::max(seconds, 0.0f);
}

void Haptics::UpdateContinuous(float intensity, float sharpness) {
  runtime_->Trace({{"ev", "haptic"},
                   {"kind", "continuous_update"},
                   {"intensity", Unit(intensity)},
                   {"sharpness", Unit(sharpness)}});
  if (!rumble_ || !continuousRunning()) return;
  // Sharpness moves the weight from the heavy motor to the sharp one.
  const float i = Unit(intensity);
  const float s = Unit(sharpness);
  // The pulse lasts for what is left of the effect, in milliseconds: 1.5 seconds left gives 1500.
  const int remaining = engine::ClampToInt(std::round((continuousEnds_ - Now()) * 1000.0));
  // At intensity 0.8, sharpness 0 gives strengths 0.8 and 0.4, and sharpness 1 gives 0.4 and 0.8.
  rumble_->Rumble({i * (1.0f - 0.5f * s), i * (0.5f + 0.5f * s), remaining});
}

void Haptics::StopContinuous() {
  runtime_->Trace({{"ev", "haptic"}, {"kind", "continuous_stop"}});
  // Read before the end time is cleared, which would make it false. With nothing running, no empty
  // pulse is sent.
  const bool wasRunning = continuousRunning();
  continuousEnds_ = -1.0;
  if (rumble_ && wasRunning) rumble_->Rumble({});
}

}  // namespace engine
