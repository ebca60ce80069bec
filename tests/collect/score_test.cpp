// Counting swallowed objects: the score trigger counts an obstacle by its kind, once, and sends
// its value to the hole; a contact that does not come from an obstacle's collider changes
// nothing, and no way of reaching the trigger again counts an obstacle twice.

#include "collect/field_layout.h"
#include "collect/score_trigger.h"
#include "data/obstacle_asset.h"
#include "game_fixture.h"
#include "platform/physics/primitive_colliders.h"

namespace collect_test {
namespace {

class ScoreTest : public GameTest {
 protected:
  void SetUp() override { ASSERT_TRUE(game_.StartGame()); }
  int CountOf(const std::string& kind) const {
    for (const auto& item : vantrel::Managers::levelManager(game_.runtime())->grabbedItems()) {
      if (item.obstacleAsset->name == kind) return item.count;
    }
    return -1;
  }
  engine::Collider& ColliderOf(vantrel::Obstacle* obstacle) {
    return *obstacle->gameObject().GetComponentInChildren<engine::Collider>();
  }
};

TEST_F(ScoreTest, CountsByKindOnlyWhatComesFromAnObstacle) {
  auto* trigger = game_.Find<vantrel::ScoreTrigger>();
  ASSERT_NE(trigger, nullptr);
  vantrel::Obstacle* ball = game_.AddObstacle("Ball", {-4.0f, 0.0f, -2.0f});
  vantrel::Obstacle* bus = game_.AddObstacle("Bus", {4.0f, 0.0f, -2.0f});
  engine::Scene& scene = game_.runtime().scene();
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
      {"the ball's collider again", &ColliderOf(ball), 1, 1, 2, 21.0f},
  };
  for (const Step& s : steps) {
    trigger->OnTriggerEnter(*s.collider);
    EXPECT_EQ(CountOf("Ball"), s.balls) << s.what;
    EXPECT_EQ(CountOf("Bus"), s.buses) << s.what;
    EXPECT_EQ(vantrel::Managers::levelManager(game_.runtime())->totalGrabbedCount, s.total)
        << s.what;
    EXPECT_FLOAT_EQ(game_.hole->totalScore(), s.score) << s.what;
  }
  EXPECT_FALSE(game_.hole->isTimeComplete());
}

// The ways one obstacle reaches the score trigger more than once.
enum class Again { Bounce, ShrinkAtTheEnd, SecondCollider, SecondTrigger };

struct AgainCase {
  const char* name;
  Again again;
};

void PrintTo(const AgainCase& c, std::ostream* os) {
  *os << c.name;
}

class CountOnceTest : public ScoreTest, public testing::WithParamInterface<AgainCase> {
 protected:
  // A ball dropped under the ground, away from the hole, falling through the trigger.
  vantrel::Obstacle* DropBall() {
    vantrel::Obstacle* ball = game_.AddObstacle("Ball", {4.0f, -1.2f, 3.0f});
    if (ball) ball->GetComponent<engine::Rigidbody>()->SetKinematic(false);
    return ball;
  }
  // Frames until the ball is below the trigger (or gone); false if it never gets there.
  bool FallThrough(const engine::Handle<vantrel::Obstacle>& ball) {
    constexpr float kTriggerBottom = vantrel::FieldLayout::kScoreTriggerTop - 1.2f;
    for (int i = 0; i < 120; ++i) {
      if (!ball || ball->transform().position().y < kTriggerBottom - 0.5f) return true;
      game_.Frames(1);
    }
    return false;
  }
  int Swallowed() const {
    return vantrel::Managers::levelManager(game_.runtime())->totalGrabbedCount;
  }
};

TEST_P(CountOnceTest, AnObstacleThatReachesTheTriggerAgainIsCountedOnce) {
  const AgainCase& c = GetParam();
  engine::Scene& scene = game_.runtime().scene();
  const int before = Swallowed();
  const float scoreBefore = game_.hole->totalScore();
  vantrel::Obstacle* dropped = DropBall();
  ASSERT_NE(dropped, nullptr);
  engine::Handle<vantrel::Obstacle> ball(dropped);
  if (c.again == Again::SecondCollider) {
    // A second collider on the body, beside the first.
    engine::GameObject& extra = scene.CreateObject("Collider", &ball->gameObject());
    extra.transform().SetLocalPosition({0.6f, 0.0f, 0.0f});
    extra.AddComponent<engine::SphereCollider>(0.2f);
  }
  if (c.again == Again::SecondTrigger) {
    // Another counting volume across the first one's lower half.
    engine::GameObject& volume = scene.CreateObject("Second ScoreTrigger");
    volume.transform().SetPosition({4.0f, vantrel::FieldLayout::kScoreTriggerTop - 0.9f, 3.0f});
    volume.AddComponent<engine::BoxCollider>(glm::vec3(4.0f, 0.6f, 4.0f)).SetTrigger(true);
    volume.AddComponent<vantrel::ScoreTrigger>(nullptr);
  }
  ASSERT_TRUE(FallThrough(ball));
  EXPECT_EQ(Swallowed(), before + 1) << "the first time through";

  if (c.again == Again::Bounce && ball) {
    // Thrown back up over the trigger, it falls through it a second time.
    ball->transform().SetPosition({4.0f, -1.2f, 3.0f});
    ball->GetComponent<engine::Rigidbody>()->SetVelocity(glm::vec3(0.0f));
    ASSERT_TRUE(FallThrough(ball));
  }
  if (c.again == Again::ShrinkAtTheEnd && ball) {
    // The phase ends while the ball is still under the trigger: its root shrinks away, drawing
    // the body back up towards the root on the field, through the trigger.
    game_.hole->OnCompleteTime();
    game_.Seconds(0.3f);
  }
  game_.Seconds(0.5f);
  EXPECT_EQ(Swallowed(), before + 1);
  EXPECT_EQ(CountOf("Ball"), 1);
  EXPECT_FLOAT_EQ(game_.hole->totalScore(), scoreBefore + 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Ways, CountOnceTest,
                         testing::Values(AgainCase{"Bounce", Again::Bounce},
                                         AgainCase{"ShrinkAtTheEnd", Again::ShrinkAtTheEnd},
                                         AgainCase{"SecondCollider", Again::SecondCollider},
                                         AgainCase{"SecondTrigger", Again::SecondTrigger}),
                         [](const testing::TestParamInfo<AgainCase>& p) {
                           return std::string(p.param.name);
                         });

}  // namespace
}  // namespace collect_test
