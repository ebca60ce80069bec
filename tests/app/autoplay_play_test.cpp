// The autoplay bot playing the shipped game headless, through the input layer only.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/headless_session.h"
#include "platform/store/preference_store.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Plays `levels` levels from a fresh save store with seed 1 and returns the report lines; the
// balance the store holds at the end goes to storedCoins when given. By default the bot always
// shifts at "Perfect!" and wins, so the game goes on to the next level.
std::vector<std::string> Play(int levels, const std::string& tag, int* storedCoins = nullptr,
                              BotSettings settings = BotSettings{1.0f, 1}) {
  const fs::path save =
      fs::temp_directory_path() / ("vantrel_autoplay_" + std::to_string(::getpid()) + "_" + tag);
  fs::remove_all(save);
  Options options;
  options.headless = true;
  options.seed = 1;
  options.dataDir = save.string();
  std::vector<std::string> lines;
  {
    HeadlessSession session(options);
    EXPECT_TRUE(session.ok());
    session.Boot();
    AutoplayBot bot(
        session.runtime(), levels, [&lines](const std::string& line) { lines.push_back(line); },
        settings);
    // Ten minutes of game time is far more than the first levels take.
    for (int frame = 0; frame < 60 * 600 && !session.runtime().quitRequested(); ++frame) {
      session.Frame();
    }
  }
  if (storedCoins) {
    engine::PreferenceStore store;
    EXPECT_TRUE(store.Open(save));
    *storedCoins = store.GetInt("Coin", -1);
  }
  fs::remove_all(save);
  return lines;
}

std::string WithoutWallTime(const std::string& line) {
  nlohmann::json report = nlohmann::json::parse(line);
  report.erase("wall_ms");
  return report.dump();
}

TEST(AutoplayPlay, SwallowsAllOfLevelOneAndGoesOnThroughTheGame) {
  int storedCoins = 0;
  const std::vector<std::string> lines = Play(2, "two", &storedCoins);
  ASSERT_EQ(lines.size(), 2u);
  const auto first = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(first["level"], 1);
  EXPECT_EQ(first["template"], "Levels/Level_1 Variant");
  EXPECT_EQ(first["attempt"], 1);
  EXPECT_FALSE(first["bonus"].get<bool>());
  EXPECT_GT(first["objects"].get<int>(), 0);
  EXPECT_EQ(first["swallowed"], first["objects"]) << "level 1 ends when everything is swallowed";
  EXPECT_DOUBLE_EQ(first["collected"].get<double>(), first["total"].get<double>());
  // The race settled it: a place, and won exactly when first.
  ASSERT_TRUE(first["rank"].is_number_integer());
  EXPECT_GE(first["rank"].get<int>(), 1);
  EXPECT_LE(first["rank"].get<int>(), 5);
  EXPECT_EQ(first["won"].get<bool>(), first["rank"].get<int>() == 1);
  EXPECT_GT(first["game_s"].get<double>(), 0.0);

  // The game's own flow took the bot to the next level.
  const auto second = nlohmann::json::parse(lines[1]);
  EXPECT_EQ(second["level"], 2);
  EXPECT_EQ(second["template"], "Levels/Level_2 Variant");
  EXPECT_GT(second["swallowed"].get<int>(), 0);
  // Each line's balance is the one after the level's payouts (the panels' level money and the
  // place's reward came before the bot could go on), and it is what the store keeps.
  EXPECT_GT(first["coins"].get<int>(), 0) << "the first level pays";
  EXPECT_EQ(second["coins"], storedCoins);
}

// A slower player: the same level swallowed whole at half the pace takes clearly longer.
TEST(AutoplayPlay, AtHalfThePaceTheSameLevelTakesLonger) {
  BotSettings slow{1.0f, 1};
  slow.pace = 0.5f;
  const std::vector<std::string> fast = Play(1, "fast");
  const std::vector<std::string> slower = Play(1, "slow", nullptr, slow);
  ASSERT_EQ(fast.size(), 1u);
  ASSERT_EQ(slower.size(), 1u);
  const auto f = nlohmann::json::parse(fast[0]);
  const auto s = nlohmann::json::parse(slower[0]);
  EXPECT_EQ(s["swallowed"], f["swallowed"]);
  EXPECT_GT(s["game_s"].get<double>(), f["game_s"].get<double>() + 5.0);
}

TEST(AutoplayPlay, TheSameSeedGivesTheSameReportApartFromWallTime) {
  const std::vector<std::string> first = Play(1, "first");
  const std::vector<std::string> again = Play(1, "again");
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(WithoutWallTime(again[0]), WithoutWallTime(first[0]));
}

// A second copy of the game on a save folder that the first one holds: it plays on from the
// progress saved there in memory, its levels going on as they are won, and saves nothing over
// the first copy's progress.
TEST(AutoplayPlay, ASecondCopyOnTheSameFolderPlaysOnWithoutSaving) {
  const fs::path save =
      fs::temp_directory_path() / ("vantrel_autoplay_" + std::to_string(::getpid()) + "_held");
  fs::remove_all(save);
  engine::PreferenceStore first;  // the first copy, holding the folder
  ASSERT_TRUE(first.Open(save));
  ASSERT_TRUE(first.SetInt("Coin", 500));
  Options options;
  options.headless = true;
  options.seed = 1;
  options.dataDir = save.string();
  std::vector<nlohmann::json> lines;
  {
    HeadlessSession session(options);
    ASSERT_TRUE(session.ok());
    session.Boot();
    AutoplayBot bot(
        session.runtime(), 2,
        [&lines](const std::string& line) { lines.push_back(nlohmann::json::parse(line)); },
        BotSettings{1.0f, 1});
    for (int frame = 0; frame < 60 * 600 && !session.runtime().quitRequested(); ++frame) {
      session.Frame();
    }
  }
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["level"], 1);
  EXPECT_EQ(lines[1]["level"], lines[0]["won"] == true ? 2 : 1) << "a won level is not replayed";
  EXPECT_GT(lines[0]["coins"].get<int>(), 500) << "it plays from the saved balance and earns";
  EXPECT_EQ(first.GetInt("Coin"), 500) << "nothing was saved over the first copy's progress";
  EXPECT_EQ(first.GetInt("LevelCount", -1), -1);
  fs::remove_all(save);
}

}  // namespace
}  // namespace app
