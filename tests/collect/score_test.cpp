// Counting swallowed objects: the score trigger counts an obstacle by its kind and sends its
// value to the hole; a contact that does not come from an obstacle's collider changes nothing.

#include "collect/score_trigger.h"
#include "data/obstacle_so.h"
#include "game_fixture.h"
#include "platform/physics/primitive_colliders.h"

namespace collect_test {
namespace {

class ScoreTest : public GameTest {
 protected:
  void SetUp() override { ASSERT_TRUE(game.StartGame()); }
  int CountOf(const std::string& kind) const {
    for (const auto& item : VANTREL::Managers::LevelManager(game.runtime())->grabbedItems()) {
      if (item.Obstacle_SO->name == kind) return item.Count;
    }
    return -1;
  }
  engine::Collider& ColliderOf(VANTREL::Obstacle* obstacle) {
    return *obstacle->gameObject().GetComponentInChildren<engine::Collider>();
  }
};

TEST_F(ScoreTest, CountsByKindOnlyWhatComesFromAnObstacle) {
  auto* trigger = game.Find<VANTREL::ScoreTrigger>();
  ASSERT_NE(trigger, nullptr);
  VANTREL::Obstacle* ball = game.AddObstacle("Ball", {-4.0f, 0.0f, -2.0f});
  VANTREL::Obstacle* bus = game.AddObstacle("Bus", {4.0f, 0.0f, -2.0f});
  engine::Scene& scene = game.runtime().scene();
  // A collider whose parent carries no Obstacle, and one with no parent at all.
  engine::GameObject& stray = scene.CreateObject("Stray");
  auto& strayCollider =
      scene.CreateObject("Shape", &stray).AddComponent<engine::BoxCollider>(glm::vec3(0.3f));
  auto& rootCollider = scene.CreateObject("Loose").AddComponent<engine::SphereCollider>(0.2f);

  struct Step {
    const char* what;
    engine::Collider* collider;
    int balls, buses, total;
    float score;
  };
  const Step steps[] = {
      {"a ball", &ColliderOf(ball), 1, 0, 1, 1.0f},
      {"a parent without an Obstacle", &strayCollider, 1, 0, 1, 1.0f},
      {"no parent", &rootCollider, 1, 0, 1, 1.0f},
      {"a bus", &ColliderOf(bus), 1, 1, 2, 21.0f},
      {"the ball's collider again", &ColliderOf(ball), 2, 1, 3, 22.0f},
  };
  for (const Step& s : steps) {
    trigger->OnTriggerEnter(*s.collider);
    EXPECT_EQ(CountOf("Ball"), s.balls) << s.what;
    EXPECT_EQ(CountOf("Bus"), s.buses) << s.what;
    EXPECT_EQ(VANTREL::Managers::LevelManager(game.runtime())->_totalGrabbedCount, s.total)
        << s.what;
    EXPECT_FLOAT_EQ(game.hole->totalScore(), s.score) << s.what;
  }
  EXPECT_FALSE(game.hole->isTimeComplete());
}

}  // namespace
}  // namespace collect_test
