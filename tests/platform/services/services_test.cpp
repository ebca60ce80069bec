/*
 * Checks the trace events and callbacks of PublisherSdk and the events of Analytics by running
 * frames and reading a captured trace. Initialize starts a wait in real time, and a later frame
 * reports ready once. Level and analytics calls are traced directly, without waiting for a frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "../store/store_test_util.h"
#include "platform/services/analytics.h"
#include "platform/services/sdk.h"

namespace engine {
namespace {

class SdkTest : public testing::Test {
 protected:
  // Declared before the runtime so that it is destroyed after it; the runtime holds a pointer to
  // this sink.
  store_test::CapturedTrace trace_;
  Runtime runtime_;
  SdkTest() { runtime_.SetTraceSink(&trace_); }
};

TEST_F(SdkTest, ReportsReadyOnceAfterTheDelayOnAFrame) {
  PublisherSdk sdk(runtime_, 0.1f);
  int readyCalls = 0;
  // No frame has this number, so the check fails if the callback never runs.
  std::int64_t readyFrame = -1;
  sdk.SetReadyCallback([&] {
    ++readyCalls;
    readyFrame = runtime_.time().frameCount;
  });
  sdk.Initialize();
  EXPECT_FALSE(sdk.ready());
  // 30 frames last 0.5 s, far past the delay, so a repeated ready would show in the count.
  for (int i = 0; i < 30; ++i) runtime_.Frame(1.0f / 60.0f);
  EXPECT_EQ(readyCalls, 1);
  EXPECT_EQ(readyFrame, 6);  // 6 frames of 1/60 s reach 0.1 s
  ASSERT_EQ(trace_.events.size(), 2u);
  EXPECT_EQ(trace_.events[0]["what"], "init");
  EXPECT_EQ(trace_.events[0]["frame"], 0);
  EXPECT_EQ(trace_.events[1]["what"], "ready");
  EXPECT_EQ(trace_.events[1]["frame"], 6);
  EXPECT_FALSE(trace_.events[1].contains("level"));
}

TEST_F(SdkTest, ReadyWaitsInRealTimeWhenTheGameIsPaused) {
  PublisherSdk sdk(runtime_, 0.1f);
  runtime_.time().timeScale = 0.0f;
  sdk.Initialize();
  // 7 frames are about 0.117 s of real time, over the 0.1 s delay, while scaled time stays at 0.
  for (int i = 0; i < 7; ++i) runtime_.Frame(1.0f / 60.0f);
  EXPECT_TRUE(sdk.ready());
}

TEST_F(SdkTest, SecondInitialiseAndLateCallbackDoNotRepeatReady) {
  PublisherSdk sdk(runtime_, 0.0f);
  sdk.Initialize();
  sdk.Initialize();
  runtime_.Frame(1.0f / 60.0f);
  // A second frame gives a duplicate ready from the second Initialize the chance to appear.
  runtime_.Frame(1.0f / 60.0f);
  int late = 0;
  sdk.SetReadyCallback([&] { ++late; });  // registered after ready: runs at once
  EXPECT_EQ(late, 1);
  int readyLines = 0, initLines = 0;
  for (const auto& e : trace_.events) {
    // The comparison adds 1 when true and 0 when false.
    readyLines += e["what"] == "ready";
    initLines += e["what"] == "init";
  }
  EXPECT_EQ(readyLines, 1);
  EXPECT_EQ(initLines, 1);
}

TEST_F(SdkTest, LevelNotificationsCarryTheLevelNumber) {
  PublisherSdk sdk(runtime_);
  sdk.LevelStarted(1);
  sdk.LevelCompleted(1);
  sdk.LevelFailed(2);
  ASSERT_EQ(trace_.events.size(), 3u);
  EXPECT_EQ(trace_.events[0]["what"], "level_started");
  EXPECT_EQ(trace_.events[1]["what"], "level_completed");
  EXPECT_EQ(trace_.events[2]["what"], "level_failed");
  EXPECT_EQ(trace_.events[2]["level"], 2);
  EXPECT_EQ(trace_.events[2]["ev"], "sdk");
}

TEST_F(SdkTest, AnalyticsTracesTheEventName) {
  Analytics analytics(runtime_);
  analytics.DesignEvent("Claim All Boosters");
  ASSERT_EQ(trace_.events.size(), 1u);
  EXPECT_EQ(trace_.events[0]["ev"], "analytics");
  EXPECT_EQ(trace_.events[0]["name"], "Claim All Boosters");
}

}  // namespace
}  // namespace engine
