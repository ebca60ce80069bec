/*
 * Checks single tweens from creation to their end: start values, delays, eases, loops, speed-based
 * durations, callbacks, pausing, time scale and handles that outlive their tween. Most tests
 * create a tween through the manager, run whole frames of the fixture's runtime and compare the
 * written value with one worked out by hand. Creating a tween does not advance it; the manager
 * does that once per frame, after routines and before the late update. Setters chain on the
 * returned handle, and some of them are refused once the tween has started. The last test builds
 * its own runtime to watch the manager come and go.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween_manager.h"
#include "tween_fixture.h"

using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::Tween;
using engine::tween::TweenManager;
using tween_testing::TweenTest;
using tween_testing::Value;

namespace {

TEST_F(TweenTest, ReachesTheEndWithTheDefaultOutQuadEase) {
  Value v;
  int completions = 0;
  Tween t = tweens_.To(v.getter(), v.setter(), 10.0f, 1.0f).OnComplete([&] { ++completions; });
  EXPECT_EQ(v.writes, 0);  // nothing happens before the first update
  // Four frames are half the duration. Out-quad gives 1 - 0.5 * 0.5 = 0.75 there, and so 7.5 of
  // 10.
  Frames(4);
  EXPECT_FLOAT_EQ(v.value, 7.5f);  // out-quad at half time
  EXPECT_TRUE(t.IsActive());
  Frames(4);
  EXPECT_FLOAT_EQ(v.value, 10.0f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(completions, 1);
  // Frames after the end must neither complete the tween again nor find it in the manager.
  Frames(2);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweens_.ActiveCount(), 0);
}

TEST_F(TweenTest, ReadsTheStartValueWhenItStartsAfterItsDelay) {
  Value v;
  // The delay takes two frames. The getter must not be read before they are over, or the change to
  // 6 would be lost.
  tweens_.To(v.getter(), v.setter(), 10.0f, 1.0f).SetDelay(0.25f).SetEase(Ease::Linear);
  Frames(1);
  EXPECT_EQ(v.writes, 0);
  v.value = 6.0f;  // changed during the delay
  Frames(1);       // the delay is over: starts from 6
  EXPECT_FLOAT_EQ(v.value, 6.0f);
  // Half of the way from 6 to 10 is 8; a start read at creation would give 5.
  Frames(4);
  EXPECT_FLOAT_EQ(v.value, 8.0f);
}

TEST_F(TweenTest, TweensIntsAndVectors) {
  int speed = 0;
  glm::vec3 offset(0.0f);
  tweens_.To([&] { return speed; }, [&](int s) { speed = s; }, 380, 1.0f).SetEase(Ease::Linear);
  tweens_
      .To([&] { return offset; }, [&](const glm::vec3& o) { offset = o; }, glm::vec3(2, -4, 8),
          1.0f)
      .SetEase(Ease::Linear);
  // Three frames are 0.375 of the duration: 380 * 0.375 = 142.5 for the int, and the same share of
  // each vector component.
  Frames(3);
  EXPECT_EQ(speed, 143);  // 142.5 rounds away from zero
  EXPECT_FLOAT_EQ(offset.x, 0.75f);
  EXPECT_FLOAT_EQ(offset.y, -1.5f);
  EXPECT_FLOAT_EQ(offset.z, 3.0f);
}

// One row of the loop table. `value` and `stepCompletes` are what must hold after `frames` frames
// of a linear tween from 0 to 1.
struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  int frames;  // of 0.125 s, against loops of 0.5 s
  float value;
  int stepCompletes;
  bool active;
};

class TweenLoops : public TweenTest, public testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, RepeatAsTheirTypeSays) {
  const LoopCase& c = GetParam();
  Value v;
  int steps = 0;
  Tween t = tweens_.To(v.getter(), v.setter(), 1.0f, 0.5f)
                .SetEase(Ease::Linear)
                .SetLoops(c.loops, c.type)
                .OnStepComplete([&] { ++steps; });
  Frames(c.frames);
  EXPECT_FLOAT_EQ(v.value, c.value);
  EXPECT_EQ(steps, c.stepCompletes);
  EXPECT_EQ(t.IsActive(), c.active);
  // The handle is asked for its loops just while the tween lives; after the end the count of
  // callbacks is the evidence.
  if (c.active) {
    EXPECT_EQ(t.CompletedLoops(), c.stepCompletes);
  }
}

// Four frames make a loop. Restart at frame 6 is half into its second loop. Yoyo at frame 5 has
// turned round and lost a quarter, giving 0.75, while Incremental adds that quarter to the 1
// already reached. In the endless case 101 frames are 25 loops and one frame; after an odd number
// of loops it is on the way back, so again 0.75. A finished yoyo rests at the start after an even
// number of loops and at the end after an odd one.
INSTANTIATE_TEST_SUITE_P(
    Types, TweenLoops,
    testing::Values(LoopCase{"RestartSecondLoop", 3, LoopType::Restart, 6, 0.5f, 1, true},
                    LoopCase{"RestartDone", 3, LoopType::Restart, 12, 1.0f, 3, false},
                    LoopCase{"YoyoOnTheWayBack", 2, LoopType::Yoyo, 5, 0.75f, 1, true},
                    LoopCase{"YoyoEvenEndsAtStart", 2, LoopType::Yoyo, 8, 0.0f, 2, false},
                    LoopCase{"YoyoOddEndsAtEnd", 7, LoopType::Yoyo, 28, 1.0f, 7, false},
                    LoopCase{"IncrementalCarriesOn", 3, LoopType::Incremental, 5, 1.25f, 1, true},
                    LoopCase{"IncrementalDone", 3, LoopType::Incremental, 12, 3.0f, 3, false},
                    LoopCase{"EndlessYoyo", -1, LoopType::Yoyo, 101, 0.75f, 25, true}),
    [](const testing::TestParamInfo<LoopCase>& param) { return param.param.name; });

TEST_F(TweenTest, SeveralLoopsPassedInOneFrameAreEachReported) {
  Value v;
  int steps = 0;
  tweens_.To(v.getter(), v.setter(), 1.0f, 0.0625f).SetLoops(5).OnStepComplete([&] { ++steps; });
  Frames(1);  // two loops of 1/16 s in 1/8 s
  EXPECT_EQ(steps, 2);
  // Three frames have room for six loops, but the tween has five, so the count must stop there.
  Frames(2);
  EXPECT_EQ(steps, 5);
}

TEST_F(TweenTest, SpeedBasedDurationIsDistanceOverSpeedFixedAtTheStart) {
  Value v{2.0f};
  // The fourth argument is now a speed: 8 units at 4 per second take 2 s, and after 1 s the value
  // is 2 + 4 = 6.
  Tween t = tweens_.To(v.getter(), v.setter(), 10.0f, 4.0f).SetSpeedBased().SetEase(Ease::Linear);
  Frames(8);  // 1 s of 2
  EXPECT_FLOAT_EQ(t.Duration(), 2.0f);
  EXPECT_FLOAT_EQ(v.value, 6.0f);
  // The next update overwrites this from the stored start and end. Were the distance measured
  // again, half a unit would remain and the tween would end long before the sixteenth frame.
  v.value = 9.5f;  // someone else moves it: the duration stays
  Frames(7);
  EXPECT_TRUE(t.IsActive());
  Frames(1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FLOAT_EQ(v.value, 10.0f);
}

TEST_F(TweenTest, SpeedBasedDistanceIsMeasuredAfterTheDelay) {
  int rpm = 0;
  glm::vec2 p(0.0f);
  Value v{5.0f};
  Tween speedo =
      tweens_.To([&] { return rpm; }, [&](int r) { rpm = r; }, 380, 10.0f).SetSpeedBased();
  // For a vector the distance is its length: (3, 4) is 5 long, and at speed 2 that takes 2.5 s.
  Tween vector =
      tweens_.To([&] { return p; }, [&](const glm::vec2& q) { p = q; }, glm::vec2(3, 4), 2.0f)
          .SetSpeedBased();
  Tween delayed = tweens_.To(v.getter(), v.setter(), 10.0f, 2.0f).SetSpeedBased().SetDelay(0.25f);
  Frames(1);
  // Measured at creation, 5 units at speed 2 would give 2.5 s. Measured after the delay it is 10
  // units and 5 s.
  v.value = 0.0f;  // moved during the delay: 10 units to go
  Frames(1);
  EXPECT_FLOAT_EQ(speedo.Duration(), 38.0f);
  EXPECT_FLOAT_EQ(vector.Duration(), 2.5f);
  EXPECT_FLOAT_EQ(delayed.Duration(), 5.0f);
}

TEST_F(TweenTest, FromValuesAreAppliedAtOnce) {
  Value v{3.0f};
  // The 3 is replaced before a frame has run, and the tween covers 0.25 to 1.25, with 0.75 in the
  // middle.
  tweens_.To(v.getter(), v.setter(), 1.25f, 1.0f).From(0.25f).SetEase(Ease::Linear);
  EXPECT_FLOAT_EQ(v.value, 0.25f);
  Frames(4);
  EXPECT_FLOAT_EQ(v.value, 0.75f);

  Value back{3.0f};
  // Without an argument the ends swap: the given 10 is applied now and the value found, 3, becomes
  // the goal.
  tweens_.To(back.getter(), back.setter(), 10.0f, 1.0f).From();  // from 10 back to 3
  EXPECT_FLOAT_EQ(back.value, 10.0f);
  Frames(8);
  EXPECT_FLOAT_EQ(back.value, 3.0f);

  glm::vec3 scale(1.0f);
  tweens_.To([&] { return scale; }, [&](const glm::vec3& s) { scale = s; }, glm::vec3(1.5f), 0.3f)
      .From(0);  // a number fills every axis
  EXPECT_EQ(scale, glm::vec3(0.0f));
}

// Misusing a tween is the code's mistake: it throws, saying what, and the value is untouched.
TEST_F(TweenTest, AFromValueOfTheWrongKindOrASpeedSetTooLateThrows) {
  Value v{3.0f};
  Tween needle = tweens_.To(v.getter(), v.setter(), 1.0f, 1.0f).SetId("Needle");
  try {
    // A vector does not fit a float tween. The check must come before the write, since `From`
    // applies its value at once.
    needle.From(glm::vec3(1.0f));
    ADD_FAILURE() << "no throw";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "tween Needle: From value does not fit this kind of tween");
  }
  EXPECT_FLOAT_EQ(v.value, 3.0f);
  // One frame starts the tween and fixes its duration, after which a change to speed-based timing
  // is refused.
  Frames(1);
  try {
    needle.SetSpeedBased();
    ADD_FAILURE() << "no throw";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "tween Needle: speed-based timing cannot be set after the start");
  }
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  Value v{50.0f};
  // The goal is 50 + 100, not 100.
  tweens_.To(v.getter(), v.setter(), 100.0f, 1.0f).SetRelative();
  Frames(8);
  EXPECT_FLOAT_EQ(v.value, 150.0f);
}

TEST_F(TweenTest, ZeroDurationTakesTheEndValueAtTheNextUpdate) {
  Value v{1.0f};
  int completions = 0;
  // Even with no duration, creation writes nothing; the next update writes the end and completes
  // in one go.
  tweens_.To(v.getter(), v.setter(), 0.0f, 0.0f).OnComplete([&] { ++completions; });
  EXPECT_FLOAT_EQ(v.value, 1.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(v.value, 0.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CallbacksFireInOrderAndOnce) {
  Value v;
  std::string order;
  // The value is updated before the step is reported, and at the very end the step comes before
  // the completion and the completion before the kill. Five of the eight frames produce the whole
  // string; the other three prove that nothing fires twice.
  tweens_.To(v.getter(), v.setter(), 1.0f, 0.25f)
      .SetDelay(0.125f)
      .SetLoops(2)
      .OnStart([&] { order += "S"; })
      .OnUpdate([&] { order += "u"; })
      .OnStepComplete([&] { order += "|"; })
      .OnComplete([&] { order += "C"; })
      .OnKill([&] { order += "K"; });
  Frames(8);
  // Delay frame, then updates at 0, 0.125, 0.25 (end of loop 1), 0.375, 0.5 (end).
  EXPECT_EQ(order, "Suuu|uu|CK");
}

TEST_F(TweenTest, PausedTweensHoldTheirPlace) {
  Value v;
  Tween t = tweens_.To(v.getter(), v.setter(), 1.0f, 1.0f).SetEase(Ease::Linear);
  Frames(2);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  // Half a second passes while paused and is not made up for: two frames after `Play` the tween is
  // at 0.5, as if it had run for four in a row.
  Frames(4);
  EXPECT_FLOAT_EQ(v.value, 0.25f);
  t.Play();
  Frames(2);
  EXPECT_FLOAT_EQ(v.value, 0.5f);
}

TEST_F(TweenTest, AHandleOutlivesItsTweenSafely) {
  Value v;
  Tween t = tweens_.To(v.getter(), v.setter(), 1.0f, 0.125f);
  Tween copy = t;
  Frames(2);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(copy.IsActive());
  const int writes = v.writes;
  // Calls on the handle of a finished tween do nothing, yet can still be chained. `Kill(true)`
  // would complete a living tween, so the callback fails the test if one is reached after all.
  t.SetEase(Ease::OutBack).SetLoops(3).OnComplete([] { FAIL(); }).Kill(true);
  Frames(2);
  EXPECT_EQ(v.writes, writes);
  // A handle that was never given a tween behaves like one whose tween has ended.
  EXPECT_FALSE(Tween().IsActive());
  Tween().SetId("nothing").Kill();
}

TEST_F(TweenTest, VirtualTweensReportEveryValue) {
  std::vector<float> seen;
  // The first report comes after a frame of movement, so it is 150 and not 100, and the third
  // frame adds nothing because the end was reached in the second.
  tweens_.Virtual(100.0f, 200.0f, 0.25f, [&](float x) { seen.push_back(x); }).SetEase(Ease::Linear);
  Frames(3);
  EXPECT_EQ(seen, (std::vector<float>{150.0f, 200.0f}));  // each update moves on by a frame
}

TEST_F(TweenTest, DelayedCallsRunOnceTheirTimeHasPassed) {
  int calls = 0;
  // 0.3 s falls between the second frame at 0.25 and the third at 0.375, so the call comes with
  // the first frame past its time, not early.
  tweens_.DelayedCall(0.3f, [&] { ++calls; });
  Frames(2);
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_EQ(calls, 1);
  Frames(4);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, TimeScaleZeroStopsScaledTweensButNotRealTimeOnes) {
  Value scaled;
  Value real;
  int realCalls = 0;
  int scaledCalls = 0;
  tweens_.To(scaled.getter(), scaled.setter(), 1.0f, 0.5f);
  // `SetUpdate(true)` puts a tween on real time, independent of `timeScale`.
  tweens_.To(real.getter(), real.setter(), 1.0f, 0.5f).SetUpdate(true);
  tweens_.DelayedCall(0.25f, [&] { ++realCalls; }).SetUpdate(true);
  tweens_.DelayedCall(0.25f, [&] { ++scaledCalls; });
  runtime_.time().timeScale = 0.0f;
  Frames(4);
  EXPECT_EQ(scaled.writes, 0);
  EXPECT_FLOAT_EQ(real.value, 1.0f);
  EXPECT_EQ(realCalls, 1);
  EXPECT_EQ(scaledCalls, 0);
  runtime_.time().timeScale = 0.5f;  // half speed: 0.5 s of tween takes 1 s
  // Four frames at half speed are 0.25 s of scaled time, half of the tween's 0.5 s, which out-quad
  // turns into 0.75. The frames spent at scale zero are not caught up.
  Frames(4);
  EXPECT_FLOAT_EQ(scaled.value, 0.75f);
  EXPECT_EQ(scaledCalls, 1);
}

TEST_F(TweenTest, ATweenStartedByACallbackFirstMovesInTheNextFrame) {
  Value first;
  Value second;
  // The callback adds a tween while the manager is in the middle of its update. The new one has to
  // wait, or it would receive the time of a frame that was partly over before it existed.
  tweens_.To(first.getter(), first.setter(), 1.0f, 0.125f).OnComplete([&] {
    tweens_.To(second.getter(), second.setter(), 1.0f, 0.25f).SetEase(Ease::Linear);
  });
  Frames(1);
  EXPECT_EQ(second.writes, 0);
  // Just `second` is left, as `first` ended in this frame.
  EXPECT_EQ(tweens_.ActiveCount(), 1);
  Frames(1);
  EXPECT_FLOAT_EQ(second.value, 0.5f);
}

// Writes a letter into a shared log at each stage of the frame it takes part in.
class Stages : public engine::Component {
 public:
  // Keeps a reference, so the string must last for as long as frames are run with this component
  // in the scene.
  explicit Stages(std::string& log) : log_(log) {}

 protected:
  void Start() override { StartRoutine(EveryFrame()); }
  void Update() override { log_ += "U"; }
  void LateUpdate() override { log_ += "L"; }

 private:
  engine::Routine EveryFrame() {
    for (;;) {
      // Waiting comes before writing, so starting the routine logs nothing by itself.
      co_await engine::NextFrame();
      log_ += "R";
    }
  }
  std::string& log_;
};

TEST_F(TweenTest, TweensRunAfterRoutinesAndBeforeLateUpdate) {
  std::string log;
  runtime_.scene().CreateObject("stages").AddComponent<Stages>(log);
  // Lets the component start and its routine reach its wait, so that the two counted frames are
  // alike. What this frame logged is cleared below.
  Frames(1);
  Value v;
  // Ten seconds keep the tween running well beyond the frames counted here.
  tweens_.To(v.getter(), v.setter(), 1.0f, 10.0f).OnUpdate([&] { log += "T"; });
  log.clear();
  Frames(2);
  EXPECT_EQ(log, "URTLURTL");
}

TEST(TweenService, IsFoundThroughTheRuntimeWhileItLives) {
  engine::Runtime runtime;
  EXPECT_EQ(TweenManager::Of(runtime), nullptr);
  float x = 0.0f;
  {
    // The block limits the manager's life: it registers itself with the runtime when built and is
    // gone from it when the block ends.
    TweenManager tweens(runtime);
    EXPECT_EQ(TweenManager::Of(runtime), &tweens);
    // The tween is far from its end when the manager goes, so a value that stays put afterwards
    // means the updates have stopped, not that the tween was done.
    tweens.To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 10.0f);
    runtime.Frame(0.125f);
  }
  EXPECT_EQ(TweenManager::Of(runtime), nullptr);
  const float before = x;
  runtime.Frame(0.125f);  // the hook went with the manager
  EXPECT_FLOAT_EQ(x, before);
}

}  // namespace
