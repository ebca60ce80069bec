#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"

using engine::GameObject;
using engine::Routine;
using engine::Runtime;
using testing::ElementsAre;

namespace {

class Script : public engine::Component {
 public:
  std::vector<std::string> log;

  Routine WaitScaled(float seconds) {
    log.push_back("begin");
    co_await engine::WaitForSeconds(seconds);
    log.push_back("scaled");
  }
  Routine WaitReal(float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    log.push_back("real");
  }
  Routine EveryFrame(int frames) {
    for (int i = 0; i < frames; ++i) {
      log.push_back("tick " + std::to_string(runtime().time().frameCount));
      co_await engine::NextFrame();
    }
  }
  Routine StopSelf() {
    log.push_back("before");
    co_await engine::NextFrame();
    StopAllRoutines();
    co_await engine::NextFrame();
    log.push_back("never");
  }
  Routine DeactivateSelf() {
    co_await engine::NextFrame();
    gameObject().SetActive(false);
    co_await engine::NextFrame();
    log.push_back("never");
  }
};

class RoutineTest : public testing::Test {
 protected:
  Runtime runtime;
  Script& script = runtime.scene().CreateObject("s").AddComponent<Script>();
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) runtime.Frame(dt);
  }
};

TEST_F(RoutineTest, FirstPartRunsAtOnceThenResumesAfterScaledWait) {
  script.StartRoutine(script.WaitScaled(0.25f));
  EXPECT_THAT(script.log, ElementsAre("begin"));
  Frames(2);
  EXPECT_THAT(script.log, ElementsAre("begin"));
  Frames(1);
  EXPECT_THAT(script.log, ElementsAre("begin", "scaled"));
  EXPECT_EQ(runtime.routines().count(), 0u);
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledButNotRealWaits) {
  runtime.time().timeScale = 0.0f;
  script.StartRoutine(script.WaitScaled(0.05f));
  script.StartRoutine(script.WaitReal(0.05f));
  Frames(10);
  EXPECT_THAT(script.log, ElementsAre("begin", "real"));
  runtime.time().timeScale = 1.0f;
  Frames(1);
  EXPECT_THAT(script.log, ElementsAre("begin", "real", "scaled"));
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
  runtime.Frame(0.016f);  // frame 1
  script.StartRoutine(script.EveryFrame(3));
  Frames(3);
  EXPECT_THAT(script.log, ElementsAre("tick 1", "tick 2", "tick 3"));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAndReactivationDoesNotResume) {
  script.StartRoutine(script.WaitScaled(0.1f));
  script.gameObject().SetActive(false);
  EXPECT_EQ(runtime.routines().count(), 0u);
  script.gameObject().SetActive(true);
  Frames(3);
  EXPECT_THAT(script.log, ElementsAre("begin"));
}

TEST_F(RoutineTest, DisablingTheComponentKeepsRoutinesRunning) {
  script.StartRoutine(script.WaitScaled(0.1f));
  script.SetEnabled(false);
  Frames(2);
  EXPECT_THAT(script.log, ElementsAre("begin", "scaled"));
}

TEST_F(RoutineTest, RoutineMayStopOrDeactivateItself) {
  script.StartRoutine(script.StopSelf());
  Frames(3);
  EXPECT_THAT(script.log, ElementsAre("before"));
  auto& other = runtime.scene().CreateObject("o").AddComponent<Script>();
  other.StartRoutine(other.DeactivateSelf());
  Frames(3);
  EXPECT_TRUE(other.log.empty());
  EXPECT_EQ(runtime.routines().count(), 0u);
}

TEST_F(RoutineTest, DestroyedOwnerEndsItsRoutines) {
  script.StartRoutine(script.WaitScaled(1.0f));
  runtime.scene().Destroy(script.gameObject());
  Frames(1);
  EXPECT_EQ(runtime.routines().count(), 0u);
}

TEST_F(RoutineTest, StopRoutineById) {
  auto id = script.StartRoutine(script.WaitScaled(0.1f));
  script.StartRoutine(script.WaitReal(0.1f));
  script.StopRoutine(id);
  Frames(2);
  EXPECT_THAT(script.log, ElementsAre("begin", "real"));
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
  script.gameObject().SetActive(false);
  EXPECT_EQ(script.StartRoutine(script.WaitScaled(0.1f)), 0);
  EXPECT_TRUE(script.log.empty());
}

}  // namespace
