// When the bot cannot go on it stops the run with a message naming the level and the phase, and
// the run's exit code says so: an --autoplay run never ends quietly with levels missing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../platform/store/store_test_util.h"
#include "app/autoplay.h"
#include "app/headless_session.h"
#include "flow/level_manager.h"
#include "flow/managers.h"
#include "flow/start_button.h"

namespace app {
namespace {

using ::testing::HasSubstr;

class AutoplayStuckTest : public ::testing::Test {
 protected:
  AutoplayStuckTest() {
    options_.headless = true;
    options_.seed = 1;
    options_.dataDir = save_.path().string();
  }
  // Runs frames until the run quits or `frames` have passed.
  void Run(HeadlessSession& session, int frames) {
    for (int i = 0; i < frames && !session.runtime().quitRequested(); ++i) session.Frame();
  }

  store_test::TempDir save_;
  Options options_;
  std::vector<std::string> lines_;
  AutoplayBot::LineSink sink_ = [this](const std::string& line) { lines_.push_back(line); };
  // A short give-up time keeps the test quick; the game's flow is the same.
  BotSettings settings_{1.0f, 1, 2.0};
};

TEST_F(AutoplayStuckTest, AStartObjectThatCannotBeTappedStopsTheRunNamingLevelAndPhase) {
  HeadlessSession session(options_);
  ASSERT_TRUE(session.ok());
  session.Boot();
  AutoplayBot bot(session.runtime(), 2, sink_, settings_);
  // Wait for the first level, then take its start object away.
  const auto startObject = [&]() -> engine::GameObject* {
    const auto starts = session.runtime().scene().FindObjectsOfType<vantrel::StartButton>();
    return starts.empty() ? nullptr : &starts.front()->gameObject();
  };
  for (int i = 0; i < 600 && !startObject(); ++i) session.Frame();
  ASSERT_NE(startObject(), nullptr);
  startObject()->SetActive(false);

  store_test::LogCapture log;
  Run(session, 60 * 10);
  EXPECT_TRUE(session.runtime().quitRequested()) << "the bot stops the run";
  EXPECT_TRUE(lines_.empty());
  EXPECT_THAT(bot.failure(), HasSubstr("level 1 (Levels/Level_1 Variant), at the start screen"));
  EXPECT_THAT(bot.failure(), HasSubstr("stopping after 0 of 2 levels"));
  EXPECT_THAT(log.Text(), HasSubstr(bot.failure()));
  EXPECT_EQ(AutoplayExitCode(bot, 2, true), 1);
}

TEST_F(AutoplayStuckTest, AGameThatNeverStartsALevelStopsTheRun) {
  HeadlessSession session(options_);
  ASSERT_TRUE(session.ok());  // never booted: no level comes
  AutoplayBot bot(session.runtime(), 1, sink_, settings_);
  store_test::LogCapture log;
  Run(session, 60 * 5);
  EXPECT_TRUE(session.runtime().quitRequested());
  EXPECT_THAT(bot.failure(), HasSubstr("level 1, waiting for a level: no level has started"));
  EXPECT_EQ(AutoplayExitCode(bot, 1, true), 1);
}

TEST_F(AutoplayStuckTest, TheExitCodeIsZeroOnlyWhenEveryLevelIsReportedOrTheFramesRanOut) {
  HeadlessSession session(options_);
  ASSERT_TRUE(session.ok());
  session.Boot();
  AutoplayBot bot(session.runtime(), 1, sink_, BotSettings{1.0f, 1});
  Run(session, 60);
  ASSERT_TRUE(bot.failure().empty());
  ASSERT_EQ(bot.levelsReported(), 0);
  EXPECT_EQ(AutoplayExitCode(bot, 1, false), 0) << "--frames ended the run first";
  store_test::LogCapture log;
  EXPECT_EQ(AutoplayExitCode(bot, 1, true), 1) << "the game stopped with the level unreported";
  EXPECT_THAT(log.Text(), HasSubstr("the game stopped after 0 of 1 levels"));

  Run(session, 60 * 300);
  ASSERT_EQ(lines_.size(), 1u) << bot.failure();
  EXPECT_EQ(AutoplayExitCode(bot, 1, true), 0);
}

}  // namespace
}  // namespace app
