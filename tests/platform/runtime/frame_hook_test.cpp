/*
 * Checks the handles that tie a per-frame callback to its owner's lifetime. AddHook registers a
 * call for one stage and returns a handle; Frame runs the call for as long as that handle holds
 * it. Dropping, removing or overwriting the handle takes the hook out, and the tests observe this
 * through counters, strings and hookCount.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "platform/runtime/runtime.h"

using engine::FrameHook;
using engine::Runtime;
using engine::Stage;

namespace {

TEST(FrameHook, RunsWhileItsHandleIsKept) {
  Runtime runtime;
  int calls = 0;
  {
    FrameHook hook = runtime.AddHook(Stage::Input, [&] { ++calls; });
    EXPECT_TRUE(hook.active());
    runtime.Frame(0.01f);
    EXPECT_EQ(calls, 1);
  }
  runtime.Frame(0.01f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(runtime.hookCount(), 0u);
}

TEST(FrameHook, MovingKeepsTheHookAndAssigningOverRemovesTheOldOne) {
  Runtime runtime;
  std::string order;
  FrameHook first = runtime.AddHook(Stage::Input, [&] { order += "a"; });
  FrameHook moved = std::move(first);
  EXPECT_FALSE(first.active());
  first.Remove();  // an empty handle removes nothing
  runtime.Frame(0.01f);
  EXPECT_EQ(order, "a");
  // Assigning over a full handle removes its old hook first-hand, so the next frame adds only "b";
  // a leftover hook would add another "a".
  moved = runtime.AddHook(Stage::Input, [&] { order += "b"; });
  runtime.Frame(0.01f);
  EXPECT_EQ(order, "ab");
  EXPECT_EQ(runtime.hookCount(), 1u);
}

TEST(FrameHook, AHookMayRemoveItselfOrAnotherWhileItsStageRuns) {
  Runtime runtime;
  std::string order;
  // Declared before the first hook so that its lambda can capture it; it is filled further down,
  // before any frame runs.
  FrameHook later;
  FrameHook self = runtime.AddHook(Stage::Camera, [&] {
    order += "s";
    self.Remove();
    later.Remove();
  });
  later = runtime.AddHook(Stage::Camera, [&] { order += "l"; });
  runtime.Frame(0.01f);
  runtime.Frame(0.01f);
  // The second hook never runs, not even in the frame that removed it, because the removal comes
  // before its turn in the stage.
  EXPECT_EQ(order, "s");
  EXPECT_FALSE(self.active());
}

TEST(FrameHook, AHandleThatOutlivesItsRuntimeIsHarmless) {
  FrameHook hook;
  {
    Runtime runtime;
    hook = runtime.AddHook(Stage::Render, [] {});
  }
  EXPECT_FALSE(hook.active());
  hook.Remove();
}

TEST(FrameHook, AnEmptyCallAddsNoHook) {
  Runtime runtime;
  FrameHook hook = runtime.AddHook(Stage::Render, {});
  EXPECT_FALSE(hook.active());
  EXPECT_EQ(runtime.hookCount(), 0u);
}

}  // namespace
