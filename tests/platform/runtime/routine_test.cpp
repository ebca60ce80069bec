/*
 * Drives coroutines frame by frame and compares what they log with when they should have resumed.
 * Script holds small routines that wait on scaled time, real time or the next frame, or that end
 * themselves; the fixture owns a Runtime with one Script and steps it by a fixed delta. The later
 * tests cover what ends a routine early: deactivation, destruction of the owner, or a stop by id.
 */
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
      // The entry carries the frame number, so a skipped or doubled resumption shows in the log.
      log.push_back("tick " + std::to_string(runtime().time().frameCount));
      co_await engine::NextFrame();
    }
  }
  Routine StopSelf() {
    log.push_back("before");
    co_await engine::NextFrame();
    // The call returns into the routine that is being stopped, which runs on to its next co_await
    // and is not resumed from there.
    StopAllRoutines();
    co_await engine::NextFrame();
    log.push_back("never");
  }
  Routine DeactivateSelf() {
    co_await engine::NextFrame();
    // Deactivation stops the object's routines while this one is still executing, so the scheduler
    // must cope with losing the routine it is in the middle of resuming.
    gameObject().SetActive(false);
    co_await engine::NextFrame();
    log.push_back("never");
  }
};

class RoutineTest : public testing::Test {
 protected:
  Runtime runtime_;
  Script& script_ = runtime_.scene().CreateObject("s").AddComponent<Script>();
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) runtime_.Frame(dt);
  }
};

TEST_F(RoutineTest, FirstPartRunsAtOnceThenResumesAfterScaledWait) {
  script_.StartRoutine(script_.WaitScaled(0.25f));
  EXPECT_THAT(script_.log, ElementsAre("begin"));
  // Two frames of 0.1 make 0.2 seconds, short of 0.25; the third reaches 0.3 and resumes the
  // routine.
  Frames(2);
  EXPECT_THAT(script_.log, ElementsAre("begin"));
  Frames(1);
  EXPECT_THAT(script_.log, ElementsAre("begin", "scaled"));
  EXPECT_EQ(runtime_.routines().count(), 0u);
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledButNotRealWaits) {
  runtime_.time().timeScale = 0.0f;
  script_.StartRoutine(script_.WaitScaled(0.05f));
  script_.StartRoutine(script_.WaitReal(0.05f));
  // Ten frames pass one real second, far beyond 0.05, while scaled time stands still. Once the
  // scale is 1 again, a single frame of 0.1 is enough for the scaled wait.
  Frames(10);
  EXPECT_THAT(script_.log, ElementsAre("begin", "real"));
  runtime_.time().timeScale = 1.0f;
  Frames(1);
  EXPECT_THAT(script_.log, ElementsAre("begin", "real", "scaled"));
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
  runtime_.Frame(0.016f);  // frame 1
  script_.StartRoutine(script_.EveryFrame(3));
  // "tick 1" is written at the start, still in frame 1. Frames 2 and 3 add the other two, and
  // frame 4 ends the loop.
  Frames(3);
  EXPECT_THAT(script_.log, ElementsAre("tick 1", "tick 2", "tick 3"));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAndReactivationDoesNotResume) {
  script_.StartRoutine(script_.WaitScaled(0.1f));
  script_.gameObject().SetActive(false);
  // The count drops at once on deactivation, with no frame in between.
  EXPECT_EQ(runtime_.routines().count(), 0u);
  script_.gameObject().SetActive(true);
  Frames(3);
  EXPECT_THAT(script_.log, ElementsAre("begin"));
}

TEST_F(RoutineTest, DisablingTheComponentKeepsRoutinesRunning) {
  script_.StartRoutine(script_.WaitScaled(0.1f));
  // Unlike deactivating the object, disabling the component leaves its wait in place.
  script_.SetEnabled(false);
  Frames(2);
  EXPECT_THAT(script_.log, ElementsAre("begin", "scaled"));
}

TEST_F(RoutineTest, RoutineMayStopOrDeactivateItself) {
  script_.StartRoutine(script_.StopSelf());
  Frames(3);
  EXPECT_THAT(script_.log, ElementsAre("before"));
  auto& other = runtime_.scene().CreateObject("o").AddComponent<Script>();
  other.StartRoutine(other.DeactivateSelf());
  Frames(3);
  // DeactivateSelf logs only after its second wait, so an empty log means it was not resumed after
  // switching its object off.
  EXPECT_TRUE(other.log.empty());
  EXPECT_EQ(runtime_.routines().count(), 0u);
}

TEST_F(RoutineTest, DestroyedOwnerEndsItsRoutines) {
  script_.StartRoutine(script_.WaitScaled(1.0f));
  runtime_.scene().Destroy(script_.gameObject());
  Frames(1);
  EXPECT_EQ(runtime_.routines().count(), 0u);
}

TEST_F(RoutineTest, StopRoutineById) {
  auto id = script_.StartRoutine(script_.WaitScaled(0.1f));
  script_.StartRoutine(script_.WaitReal(0.1f));
  script_.StopRoutine(id);
  // Two frames cover both 0.1 waits, so the missing "scaled" is due to the stop and not to a lack
  // of time.
  Frames(2);
  EXPECT_THAT(script_.log, ElementsAre("begin", "real"));
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
  script_.gameObject().SetActive(false);
  // An id of 0 reports the refusal. The empty log shows that not even the part before the first
  // wait ran, so calling the coroutine function alone does not start its body.
  EXPECT_EQ(script_.StartRoutine(script_.WaitScaled(0.1f)), 0);
  EXPECT_TRUE(script_.log.empty());
}

}  // namespace
