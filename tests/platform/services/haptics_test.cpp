/*
 * Checks that haptic requests come out both as trace events and as rumble pulses, and that pulses
 * reach a gamepad through SDL. Most of the logic is tested with two recording sinks in place of
 * the real outputs, so a test calls Haptics and then reads both logs. Continuous haptics also
 * depend on the runtime's frames, which use up their duration. The last test attaches a virtual
 * SDL gamepad and follows its connection from absent to present to gone.
 */
#include "platform/services/haptics.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "platform/runtime/runtime.h"

namespace {

class TraceLog : public engine::TraceSink {
 public:
  void Write(const nlohmann::json& event) override { events.push_back(event); }
  std::vector<nlohmann::json> events;
};

class RumbleLog : public engine::RumbleOutput {
 public:
  void Rumble(const engine::RumblePulse& pulse) override { pulses.push_back(pulse); }
  std::vector<engine::RumblePulse> pulses;
};

class HapticsTest : public ::testing::Test {
 protected:
  // The sink is attached before a test body runs, so the log holds the events from the first call
  // on.
  HapticsTest() { runtime_.SetTraceSink(&trace_); }
  engine::Runtime runtime_;
  TraceLog trace_;
  RumbleLog rumble_;
  // Declared last because it is given the runtime and the address of the rumble log; being last,
  // it is also destroyed before them. The final argument makes it act as not running on Android.
  engine::Haptics haptics_{runtime_, &rumble_, false};
};

TEST_F(HapticsTest, EachKindIsTracedAndRumbled) {
  struct Case {
    engine::HapticKind kind;
    const char* name;
  };
  const Case cases[] = {
      {engine::HapticKind::Selection, "selection"}, {engine::HapticKind::Success, "success"},
      {engine::HapticKind::Warning, "warning"},     {engine::HapticKind::Failure, "failure"},
      {engine::HapticKind::RigidImpact, "rigid"},   {engine::HapticKind::SoftImpact, "soft"},
      {engine::HapticKind::LightImpact, "light"},   {engine::HapticKind::MediumImpact, "medium"},
      {engine::HapticKind::HeavyImpact, "heavy"},
  };
  for (const Case& c : cases) {
    // Both logs are emptied for each kind, so the sizes of 1 below mean exactly one event and one
    // pulse per call.
    trace_.events.clear();
    rumble_.pulses.clear();
    haptics_.OneShot(c.kind);
    ASSERT_EQ(trace_.events.size(), 1u) << c.name;
    EXPECT_EQ(trace_.events[0]["ev"], "haptic");
    EXPECT_EQ(trace_.events[0]["kind"], c.name);
    ASSERT_EQ(rumble_.pulses.size(), 1u) << c.name;
    const engine::RumblePulse expected = engine::RumbleFor(c.kind);
    EXPECT_EQ(rumble_.pulses[0].milliseconds, expected.milliseconds);
    EXPECT_GT(expected.milliseconds, 0) << c.name;
    // At least one of the two motors has to turn, or the pulse could not be felt despite its
    // length.
    EXPECT_GT(expected.low + expected.high, 0.0f) << c.name;
  }
}

TEST_F(HapticsTest, ImpactsGrowInStrengthFromLightToHeavy) {
  // Combines motor strength and length into one number, so a kind may be stronger by pushing
  // harder, by lasting longer or both.
  auto strength = [](engine::HapticKind k) {
    const auto p = engine::RumbleFor(k);
    return (p.low + p.high) * static_cast<float>(p.milliseconds);
  };
  EXPECT_LT(strength(engine::HapticKind::LightImpact), strength(engine::HapticKind::MediumImpact));
  EXPECT_LT(strength(engine::HapticKind::MediumImpact), strength(engine::HapticKind::HeavyImpact));
  EXPECT_LT(strength(engine::HapticKind::Success), strength(engine::HapticKind::Failure));
}

TEST_F(HapticsTest, ContinuousStartsWithoutRumbleThenUpdatesAndStops) {
  haptics_.StartContinuous(0.8f, 0.2f, 2.0f);
  // Starting only traces; the first pulse comes with the first update.
  EXPECT_TRUE(rumble_.pulses.empty());
  EXPECT_EQ(trace_.events.back()["kind"], "continuous");
  EXPECT_FLOAT_EQ(trace_.events.back()["duration"].get<float>(), 2.0f);
  runtime_.Frame(0.5f);  // real time passes; capped scaled time does not matter here
  haptics_.UpdateContinuous(1.0f, 1.0f);
  ASSERT_EQ(rumble_.pulses.size(), 1u);
  EXPECT_FLOAT_EQ(rumble_.pulses[0].high, 1.0f);
  EXPECT_FLOAT_EQ(rumble_.pulses[0].low, 0.5f);
  // A pulse sent by an update covers the remaining time: 2.0 s - 0.5 s = 1500 ms.
  EXPECT_EQ(rumble_.pulses[0].milliseconds, 1500);  // what is left of the 2 s
  haptics_.StopContinuous();
  ASSERT_EQ(rumble_.pulses.size(), 2u);
  // Stopping sends a pulse of 0 ms, which ends the 1500 ms one early.
  EXPECT_EQ(rumble_.pulses[1].milliseconds, 0);
  EXPECT_FALSE(haptics_.continuousRunning());
  EXPECT_EQ(trace_.events.back()["kind"], "continuous_stop");
}

TEST_F(HapticsTest, ContinuousEndsAfterItsDuration) {
  haptics_.StartContinuous(1.0f, 0.5f, 0.2f);
  EXPECT_TRUE(haptics_.continuousRunning());
  // One frame of 0.25 s outlasts the 0.2 s duration, so it ends without a call to StopContinuous.
  runtime_.Frame(0.25f);
  EXPECT_FALSE(haptics_.continuousRunning());
  haptics_.UpdateContinuous(1.0f, 0.5f);  // traced, but nothing is running to rumble
  EXPECT_TRUE(rumble_.pulses.empty());
  EXPECT_EQ(trace_.events.back()["kind"], "continuous_update");
}

TEST(HapticsPlatform, DesktopIsNotAndroid) {
  EXPECT_FALSE(engine::RunsOnAndroid());
  engine::Runtime runtime;
  EXPECT_FALSE(engine::Haptics(runtime, nullptr).runsOnAndroid());
  // The third argument overrides the platform's own answer, which lets the Android branch be
  // tested on a desktop.
  EXPECT_TRUE(engine::Haptics(runtime, nullptr, true).runsOnAndroid());
}

// A virtual gamepad stands in for a real one and records the rumble it is asked for.
struct VirtualPad {
  // SDL calls this through a plain C function pointer, so it must be static; self is the userdata
  // pointer set in the description. Returning 0 reports success to SDL.
  static int Rumble(void* self, Uint16 low, Uint16 high) {
    auto* pad = static_cast<VirtualPad*>(self);
    pad->low = low;
    pad->high = high;
    ++pad->calls;
    return 0;
  }
  Uint16 low = 0, high = 0;
  int calls = 0;
};

TEST(SdlRumble, RumblesConnectedGamepadsWithTheKindsStrength) {
  engine::SdlRumble rumble;
  ASSERT_TRUE(rumble.Open());
  rumble.Rumble(engine::RumbleFor(engine::HapticKind::HeavyImpact));
  EXPECT_EQ(rumble.lastRumbled(), 0);  // no gamepad yet: nothing to do, no error

  VirtualPad pad;
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = 6;
  desc.nbuttons = 15;
  // SDL hands this pointer back on each rumble, so pad has to outlive the attached joystick.
  desc.userdata = &pad;
  desc.Rumble = &VirtualPad::Rumble;
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  // Attaching returns a negative index on failure, and the rest of the test needs the device.
  ASSERT_GE(index, 0) << SDL_GetError();

  rumble.Rumble(engine::RumbleFor(engine::HapticKind::HeavyImpact));
  // Counts the gamepads reached by the latest call, so it goes from 0 to 1 here and back to 0
  // after the detach.
  EXPECT_EQ(rumble.lastRumbled(), 1);
  EXPECT_EQ(pad.calls, 1);
  EXPECT_EQ(pad.low, 65535);  // heavy: the full low motor
  // An empty pulse has zero strength for both motors and is still sent to the pad, which is how a
  // running rumble is silenced.
  rumble.Rumble({});
  EXPECT_EQ(pad.low, 0);
  EXPECT_EQ(pad.high, 0);

  SDL_JoystickDetachVirtual(index);
  rumble.Rumble({});  // the gamepad is gone: dropped without error
  EXPECT_EQ(rumble.lastRumbled(), 0);
}

}  // namespace
