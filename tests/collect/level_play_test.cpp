// The first level end to end, headless: the start object is tapped and the gamepad stick steers
// the hole to the nearest object still on the field until everything is swallowed.

#include "flow/hole_race.h"
#include "game_fixture.h"

namespace collect_test {
namespace {

TEST_F(GameTest, LevelOneEndsWithEveryObjectSwallowed) {
  ASSERT_TRUE(game_.StartGame());
  vantrel::HoleParent* hole = game_.hole;
  vantrel::Level* lvl = game_.level();
  ASSERT_NE(lvl, nullptr);
  const int total = lvl->totalObstacles;
  ASSERT_GT(total, 20);
  EXPECT_FALSE(hole->holeController()->isSteering());
  game_.TapStart();
  ASSERT_TRUE(hole->holeController()->isSteering());

  int frame = 0;
  for (; frame < 60 * 240 && !hole->isTimeComplete(); ++frame) {
    if (!game_.SteerToNearest()) game_.Frames(1);
  }
  ASSERT_TRUE(hole->isTimeComplete())
      << game_.Resting().size() << " objects left after " << frame << " frames";
  EXPECT_EQ(vantrel::Managers::levelManager(game_.runtime())->totalGrabbedCount, total);
  EXPECT_EQ(game_.trace.Count("phase", "collect_end"), 1);
  EXPECT_GT(hole->holeController()->cutCount(), 100);
  EXPECT_FALSE(hole->holeController()->isSteering());
  // The hole shrinks back and hands over to the race, which settles the level (here: won).
  game_.Frames(60);
  EXPECT_FLOAT_EQ(hole->transform().localScale().x, 1.0f);
  EXPECT_NE(game_.handOver->GetPlayerCar(), nullptr);
  vantrel::Managers::gameManager(game_.runtime())->Result(true);
  EXPECT_EQ(game_.trace.Count("phase", "finish"), 1);

  // The way on from the victory panel starts the next level through the game's own flow: a fresh
  // level, the hole back at the start with the bought size, the growth from its first step,
  // and now a timer.
  game_.Frames(61);
  game_.TapUi("ResultCanvas/Ranking/Retry");  // the race did not run: no place
  for (int i = 0; i < 10 && game_.trace.Count("phase", "init") < 2; ++i) game_.Frames(1);
  game_.Frames(2);
  ASSERT_EQ(game_.trace.Count("phase", "init"), 2);
  EXPECT_EQ(vantrel::LevelManager::lvlCount(game_.runtime()), 1);
  EXPECT_FALSE(hole->isTimeComplete());
  EXPECT_EQ(hole->totalScore(), 0.0f);
  EXPECT_EQ(hole->transform().position(), glm::vec3(0.0f));
  auto* size = game_.content().collect->upgrades.size.get();
  EXPECT_FLOAT_EQ(hole->transform().localScale().x, size->GetSizeBeforePlay());
  EXPECT_FLOAT_EQ(size->GetSizeWhileRunTime(), size->GetInitialSize());
  EXPECT_EQ(game_.Resting().size(), static_cast<std::size_t>(game_.level()->totalObstacles));
  EXPECT_EQ(vantrel::Managers::levelManager(game_.runtime())->totalGrabbedCount, 0);
  game_.TapStart();
  EXPECT_TRUE(hole->holeController()->isSteering());
  EXPECT_TRUE(game_.runtime().scene().Find("Game Canvas/Timer") != nullptr);
}

}  // namespace
}  // namespace collect_test
