/*
 * Drives a Runtime frame by frame with chosen frame lengths and checks what its clocks, fixed
 * steps and stage hooks make of them. A table of cases counts the fixed steps seen by a component
 * and by a hook, and the two counts must agree. The other tests set scaled against unscaled time
 * and record the order of the stages in a string.
 */
#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"

using engine::Runtime;

namespace {

class FixedCounter : public engine::Component {
 public:
  int fixedSteps = 0;
  float fixedDelta = 0.0f;
  void FixedUpdate() override {
    ++fixedSteps;
    // Read while a fixed step runs, where it must be the step length of 0.02 s and not the length
    // of the frame, even at half speed.
    fixedDelta = runtime().time().deltaTime;
  }
};

struct FixedCase {
  // Becomes the suffix of the test's name, so gtest needs it unique and free of spaces and
  // punctuation.
  const char* name;
  std::vector<float> frames;
  float timeScale;
  int expectedSteps;
};

class FixedStepTest : public testing::TestWithParam<FixedCase> {};

TEST_P(FixedStepTest, AccumulatesScaledTimeIntoWholeSteps) {
  const FixedCase& c = GetParam();
  Runtime runtime;
  runtime.time().timeScale = c.timeScale;
  auto& counter = runtime.scene().CreateObject("c").AddComponent<FixedCounter>();
  int hookSteps = 0;
  const engine::FrameHook hook = runtime.AddHook(engine::Stage::FixedStep, [&] { ++hookSteps; });
  for (float dt : c.frames) runtime.Frame(dt);
  EXPECT_EQ(counter.fixedSteps, c.expectedSteps);
  EXPECT_EQ(hookSteps, c.expectedSteps);
  if (c.expectedSteps > 0) {
    EXPECT_FLOAT_EQ(counter.fixedDelta, 0.02f);
  }
}

// 60 frames of 1/60 s make 1 s, so 50 steps of 0.02 s. Half speed turns 0.2 s into 0.1 s, so 5
// steps. The capped 2 s hitch gives 16 steps instead of 100.
INSTANTIATE_TEST_SUITE_P(
    Frames, FixedStepTest,
    testing::Values(FixedCase{"Sixty", std::vector<float>(60, 1.0f / 60.0f), 1.0f, 50},
                    FixedCase{"Uneven", {0.013f, 0.031f, 0.005f, 0.041f, 0.010f}, 1.0f, 5},
                    FixedCase{"ExactSteps", std::vector<float>(10, 0.02f), 1.0f, 10},
                    FixedCase{"HalfSpeed", std::vector<float>(10, 0.02f), 0.5f, 5},
                    FixedCase{"Paused", std::vector<float>(100, 0.02f), 0.0f, 0},
                    // One long hitch is capped so the simulation does not spiral.
                    FixedCase{"Hitch", {2.0f}, 1.0f, 16}),
    [](const testing::TestParamInfo<FixedCase>& param) { return param.param.name; });

TEST(Time, ScaledAndUnscaledClocks) {
  Runtime runtime;
  runtime.time().timeScale = 0.0f;
  runtime.Frame(0.5f);
  EXPECT_FLOAT_EQ(runtime.time().deltaTime, 0.0f);
  EXPECT_FLOAT_EQ(runtime.time().unscaledDeltaTime, 0.5f);
  EXPECT_DOUBLE_EQ(runtime.time().time, 0.0);
  EXPECT_DOUBLE_EQ(runtime.time().unscaledTime, 0.5);
  runtime.time().timeScale = 2.0f;
  runtime.Frame(0.1f);
  EXPECT_FLOAT_EQ(runtime.time().deltaTime, 0.2f);
  EXPECT_EQ(runtime.time().frameCount, 2);
}

TEST(Hooks, RunInFrameOrderAndCanBeRemoved) {
  Runtime runtime;
  std::string order;
  // The hooks are added out of stage order, so the string shows that the stage decides and not the
  // order of adding.
  const engine::FrameHook render = runtime.AddHook(engine::Stage::Render, [&] { order += "R"; });
  const engine::FrameHook input = runtime.AddHook(engine::Stage::Input, [&] { order += "I"; });
  engine::FrameHook tweens = runtime.AddHook(engine::Stage::Tweens, [&] { order += "T"; });
  const engine::FrameHook camera = runtime.AddHook(engine::Stage::Camera, [&] { order += "C"; });
  const engine::FrameHook end = runtime.AddHook(engine::Stage::EndOfFrame, [&] { order += "E"; });
  runtime.Frame(0.01f);
  EXPECT_EQ(order, "ITCRE");
  tweens.Remove();
  order.clear();
  runtime.Frame(0.01f);
  EXPECT_EQ(order, "ICRE");
}

}  // namespace
