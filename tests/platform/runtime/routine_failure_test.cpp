/*
 * Checks where an exception thrown inside a coroutine ends up. Under Stop it comes out of the call
 * that was running the routine, either StartRoutine or Frame; under Log it becomes a message and
 * play goes on. Failing supplies routines that throw or merely tick, and the first fixture
 * captures log messages for comparison. The parameterized tests at the end check how an
 * environment variable and the build type pick the mode.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

using engine::Routine;
using engine::RoutineFailure;
using engine::Runtime;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Failing : public engine::Component {
 public:
  std::vector<std::string> log;

  Routine ThrowAtOnce() {
    log.push_back("begin");
    throw std::logic_error("no car to assemble");
    // The unreachable co_return is what makes this function a coroutine. Without it the throw
    // would happen in the plain call, before StartRoutine received anything.
    co_return;
  }
  // With frames = 1 the start suspends once, and the exception comes on the first resumption,
  // inside Frame.
  Routine ThrowAfterFrames(int frames) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
    throw std::logic_error("the gauge has no needle");
  }
  Routine TickFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      log.push_back("tick");
      co_await engine::NextFrame();
    }
  }
};

class RoutineFailureTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::log::SetSink([this](engine::log::Level, std::string_view m) { logs_.emplace_back(m); });
  }
  // The sink captures the fixture, so it has to be replaced before the fixture and its logs_ are
  // destroyed.
  void TearDown() override { engine::log::SetSink({}); }

  Runtime runtime_;
  // The object belongs to the runtime's scene, so runtime_ must be declared, and thus built,
  // before this reference.
  Failing& failing_ = runtime_.scene().CreateObject("f").AddComponent<Failing>();
  std::vector<std::string> logs_;
};

TEST_F(RoutineFailureTest, StopRethrowsFromStartRoutineAndEndsTheRoutine) {
  runtime_.routines().SetFailure(RoutineFailure::Stop);
  // The routine's first part runs inside StartRoutine, which is why the exception surfaces here
  // without a frame.
  EXPECT_THROW(failing_.StartRoutine(failing_.ThrowAtOnce()), std::logic_error);
  EXPECT_THAT(failing_.log, ElementsAre("begin"));
  EXPECT_EQ(runtime_.routines().count(), 0u);
}

TEST_F(RoutineFailureTest, StopRethrowsFromTheFrameAndLeavesTheOthersRunning) {
  runtime_.routines().SetFailure(RoutineFailure::Stop);
  failing_.StartRoutine(failing_.ThrowAfterFrames(1));
  failing_.StartRoutine(failing_.TickFrames(3));
  try {
    runtime_.Frame(0.02f);
    ADD_FAILURE() << "the frame went on past the routine's exception";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "the gauge has no needle");
  }
  EXPECT_EQ(runtime_.routines().count(), 1u);
  // The single tick dates from the start of TickFrames. The frame threw before resuming that
  // routine, so three more frames are needed: two add ticks and the last ends the loop.
  EXPECT_THAT(failing_.log, ElementsAre("tick"));
  // The scheduler is whole again: the next frames resume the routine that did not fail.
  for (int i = 0; i < 3; ++i) runtime_.Frame(0.02f);
  EXPECT_THAT(failing_.log, ElementsAre("tick", "tick", "tick"));
  EXPECT_EQ(runtime_.routines().count(), 0u);
}

TEST_F(RoutineFailureTest, LogWritesTheMessageAndPlaysOn) {
  runtime_.routines().SetFailure(RoutineFailure::Log);
  // The routine has already ended when StartRoutine returns, so the result is 0 instead of a
  // usable id.
  EXPECT_EQ(failing_.StartRoutine(failing_.ThrowAtOnce()), 0);
  failing_.StartRoutine(failing_.ThrowAfterFrames(1));
  failing_.StartRoutine(failing_.TickFrames(2));
  EXPECT_NO_THROW(runtime_.Frame(0.02f));
  EXPECT_NO_THROW(runtime_.Frame(0.02f));
  EXPECT_THAT(logs_, ElementsAre(HasSubstr("no car to assemble"), HasSubstr("no needle")));
  EXPECT_THAT(failing_.log, ElementsAre("begin", "tick", "tick"));
  EXPECT_EQ(runtime_.routines().count(), 0u);
}

// One row of the choice table; an empty environment means the variable is unset, which differs
// from set to some text.
struct FailureCase {
  const char* name;
  std::optional<std::string> environment;
  RoutineFailure expected;
};

class RoutineFailureChoiceTest : public testing::TestWithParam<FailureCase> {
 protected:
  void SetUp() override {
    // The value is copied into a string because the pointer from getenv may become invalid once
    // setenv changes the variable.
    if (const char* before = std::getenv(kVariable)) before_ = before;
    engine::log::SetSink([](engine::log::Level, std::string_view) {});
  }
  void TearDown() override {
    if (before_) {
      setenv(kVariable, before_->c_str(), 1);
    } else {
      unsetenv(kVariable);
    }
    engine::log::SetSink({});
  }

  static constexpr const char* kVariable = "VANTREL_ROUTINE_FAILURE";
  std::optional<std::string> before_;
};

#ifdef NDEBUG
// The expected mode when the environment does not decide, following the same NDEBUG switch that
// controls assert.
constexpr RoutineFailure kBuilds = RoutineFailure::Log;
#else
constexpr RoutineFailure kBuilds = RoutineFailure::Stop;
#endif

TEST_P(RoutineFailureChoiceTest, TheEnvironmentOverridesTheBuild) {
  const FailureCase& c = GetParam();
  if (c.environment) {
    setenv(kVariable, c.environment->c_str(), 1);
  } else {
    unsetenv(kVariable);
  }
  EXPECT_EQ(engine::DefaultRoutineFailure(), c.expected);
  // The temporary Runtime is built after the variable has been changed, so its scheduler must have
  // picked up the same default.
  EXPECT_EQ(Runtime().routines().failure(), c.expected);
}

// An unrecognized value such as "abort" is expected to give the same result as an unset variable.
INSTANTIATE_TEST_SUITE_P(Choices, RoutineFailureChoiceTest,
                         testing::Values(FailureCase{"Unset", std::nullopt, kBuilds},
                                         FailureCase{"Stop", "stop", RoutineFailure::Stop},
                                         FailureCase{"Log", "log", RoutineFailure::Log},
                                         FailureCase{"Unknown", "abort", kBuilds}),
                         [](const testing::TestParamInfo<FailureCase>& p) {
                           return std::string(p.param.name);
                         });

}  // namespace
