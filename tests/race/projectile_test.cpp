// A fired projectile: its flight into the car, its sound and haptic, and its end.

#include "race/projectile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "../feedback/feedback_world.h"
#include "feedback/game_audio.h"
#include "feedback/game_haptics.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/scene.h"
#include "platform/tween/tween_manager.h"

namespace {

using vantrel::Projectile;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kFlight = 0.5f;  // what the hole gives each shot
const glm::vec3 kHole(0.0f, 0.0f, 0.0f);
const glm::vec3 kCar(3.0f, 0.5f, 12.0f);

// Where the object was when it went: the landing point.
class LandingProbe : public engine::Component {
 public:
  explicit LandingProbe(glm::vec3* landing) : landing_(landing) {}

 protected:
  void OnDestroy() override { *landing_ = transform().position(); }

 private:
  glm::vec3* landing_;
};

// The game's feedback services with their recorders, and the tweens, as the app sets them up.
struct ShotWorld {
  explicit ShotWorld(std::uint64_t seed, bool withFeedback = true) : feedback(prefs) {
    feedback.runtime.random().Seed(seed);
    if (withFeedback) {
      haptics = &feedback.AddCustomHaptic();
      audio = &feedback.AddAudioManager();
    }
  }

  engine::Runtime& runtime() { return feedback.runtime; }

  // A projectile at the hole, fired at the car, as the hole fires each shot.
  engine::Handle<Projectile> Fire(glm::vec3* landing) {
    engine::GameObject& go = runtime().scene().CreateObject("Projectile/Crate");
    go.transform().SetPosition(kHole);
    go.AddComponent<LandingProbe>(landing);
    auto& shot = go.AddComponent<Projectile>(tweens, *audio, *haptics);
    shot.OnSpawn(kCar, kFlight);
    return engine::Handle<Projectile>(&shot);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime().Frame(kFrame);
  }

  engine::PreferenceStore prefs;  // in memory
  vantrel::SilentAudio silent;
  vantrel::NoHaptics noHaptics;
  feedback_test::FeedbackWorld feedback;
  engine::tween::TweenManager tweens{feedback.runtime};
  // The scene's sound and haptics, or none at all.
  vantrel::GameAudio* audio = &silent;
  vantrel::GameHaptics* haptics = &noHaptics;
};

// 29 frames are short of the flight, 31 frames past it.
constexpr int kFramesBeforeLanding = 29;
constexpr int kFramesPastLanding = 31;

TEST(ProjectileTest, EachShotJumpsToNearTheCarInItsTimeAndIsThenGone) {
  std::vector<glm::vec3> landings;
  for (std::uint64_t seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE(seed);
    ShotWorld world(seed);
    glm::vec3 landing(-100.0f);
    engine::Handle<Projectile> shot = world.Fire(&landing);
    float highest = kHole.y;
    for (int frame = 0; frame < kFramesBeforeLanding; ++frame) {
      world.Frames(1);
      ASSERT_TRUE(shot) << "gone after " << frame + 1 << " frames";
      highest = std::max(highest, shot->transform().position().y);
    }
    world.Frames(kFramesPastLanding - kFramesBeforeLanding);
    EXPECT_FALSE(shot);
    EXPECT_LE(glm::distance(landing, kCar), Projectile::kLandingSpread + 1e-4f);
    // It arcs: half way it is about the jump's height above the line between hole and car.
    EXPECT_GT(highest, 0.5f * (kHole.y + landing.y) + 0.9f * Projectile::kJumpPower);
    landings.push_back(landing);
  }
  // The landing point is spread around the car, not the car's own position every time.
  const auto far = std::count_if(landings.begin(), landings.end(), [](const glm::vec3& p) {
    return glm::distance(p, kCar) > 0.25f * Projectile::kLandingSpread;
  });
  EXPECT_GT(far, 12);
}

TEST(ProjectileTest, TheSameSeedLandsTheShotAtTheSamePlace) {
  glm::vec3 landings[3];
  for (int run = 0; run < 3; ++run) {
    ShotWorld world(run == 2 ? 8 : 7);
    world.Fire(&landings[run]);
    world.Frames(kFramesPastLanding);
  }
  EXPECT_EQ(landings[0], landings[1]);
  EXPECT_NE(landings[0], landings[2]);
}

TEST(ProjectileTest, EachShotPlaysTheOutOfHoleCueWithASoftHaptic) {
  glm::vec3 landing;  // before the world: its objects write it when they go
  ShotWorld world(3);
  world.Fire(&landing);
  world.Fire(&landing);
  EXPECT_EQ(world.feedback.Cues(), (std::vector<std::string>{"OutFromHole", "OutFromHole"}));
  EXPECT_EQ(world.feedback.HapticKinds(), (std::vector<std::string>{"soft", "soft"}));
  EXPECT_EQ(world.feedback.audio.plays().size(), 2u);
}

TEST(ProjectileTest, WithoutSoundOrHapticTheShotStillArrivesAndGoes) {
  ShotWorld world(5, /*withFeedback=*/false);
  glm::vec3 landing(-100.0f);
  engine::Handle<Projectile> shot = world.Fire(&landing);
  world.Frames(kFramesPastLanding);
  EXPECT_FALSE(shot);
  EXPECT_LE(glm::distance(landing, kCar), Projectile::kLandingSpread + 1e-4f);
  EXPECT_TRUE(world.feedback.Cues().empty());
}

}  // namespace
