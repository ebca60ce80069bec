/*
 * Checks the progress bar and the attempt plate of the collect phase on a scene built by hand. The
 * controller gets its slider, text and plate directly, while the level's total value is set on a
 * Level that is reached through the session's level manager. SetProgress starts a tween, so the
 * bar's value is only final after some frames, whereas Init and OnTimeComplete show and hide the
 * objects at once.
 */
#include "core/progress_controller.h"

#include <gmock/gmock.h>

#include "flow_fixture.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace vantrel::testing_flow {
namespace {

class ProgressControllerTest : public FlowFixture {
 protected:
  engine::Slider* bar_ = nullptr;
  engine::Text* attempt_ = nullptr;
  engine::GameObject* plate_ = nullptr;
  ProgressController* progress_ = nullptr;
  Level* level_ = nullptr;

  ProgressControllerTest() {
    engine::Scene& scene = runtime_.scene();
    bar_ = &scene.CreateObject("bar").AddComponent<engine::Slider>();
    // A range other than 0..1 makes sure that the share is mapped onto the slider's own limits: a
    // quarter of the value has to read 12.5, not 0.25.
    bar_->SetMinValue(10.0f);
    bar_->SetMaxValue(20.0f);
    bar_->SetValue(10.0f);
    plate_ = &scene.CreateObject("plate");
    attempt_ = &scene.CreateObject("attempt", plate_).AddComponent<engine::Text>();
    progress_ = &scene.CreateObject("progress")
                     .AddComponent<ProgressController>(tweens_, *bar_, *attempt_, *plate_);
    engine::GameObject& managers = scene.CreateObject("Managers");
    auto& levels = scene.CreateObject("LevelManager", &managers)
                       .AddComponent<LevelManager>(LevelSetup(LevelSequence{}));
    GameSession::Of(runtime_).levelManager.Reset(&levels);
    // Put in place by hand instead of through the manager's Init, so no template is needed and
    // each test sets the level's total itself.
    level_ = &scene.CreateObject("Level_1 Variant").AddComponent<Level>(nullptr, nullptr);
    levels.currentLvl = level_;
  }
};

// Score is the value grabbed so far, out of totalBase; barValue is the expected end in the
// slider's units, from 10 to 20.
struct ProgressCase {
  float totalBase;
  float score;
  float barValue;
};

class SetProgressTest : public ProgressControllerTest,
                        public testing::WithParamInterface<ProgressCase> {};

TEST_P(SetProgressTest, EasesToTheShareOfTheLevelsValueInATenthOfASecond) {
  level_->totalBaseScoreInLvl = GetParam().totalBase;
  progress_->SetProgress(GetParam().score);
  Frames(3);  // 0.05 s: on its way
  // An empty level leaves the bar at 10, so there is no movement to catch halfway.
  if (GetParam().barValue != 10.0f) {
    EXPECT_GT(bar_->value(), 10.0f);
    EXPECT_LT(bar_->value(), GetParam().barValue);
  }
  // Seven frames in all, about 0.117 s, which is just past the end of the tween.
  Frames(4);
  EXPECT_FLOAT_EQ(bar_->value(), GetParam().barValue);
}

// 2 of 8 gives 10 + 0.25 × 10 = 12.5. A score of 30 would be 3.75 times the total and is held at
// the full 20. With a total of 0 there is no share to work out, and the bar rests at its minimum.
INSTANTIATE_TEST_SUITE_P(
    Shares, SetProgressTest,
    testing::Values(ProgressCase{8.0f, 2.0f, 12.5f}, ProgressCase{8.0f, 8.0f, 20.0f},
                    ProgressCase{8.0f, 30.0f, 20.0f},   // clamped
                    ProgressCase{0.0f, 5.0f, 10.0f}));  // no obstacles: the minimum

// The bar and the plate with the swallowed count and the attempt belong to the collect phase:
// both go when it ends (they stood over the firing and the race), and come back with the next
// level; a bonus level has no bar.
TEST_F(ProgressControllerTest, InitShowsTheAttemptAndHidesTheBarInABonusLevel) {
  // The counters are set straight through the references these return, without the manager's Init,
  // so only the controller acts here.
  LevelManager::attemptCount(runtime_) = 3;
  LevelManager::isBonusLvl(runtime_) = true;
  progress_->Init();
  EXPECT_EQ(attempt_->text(), "ATTEMPT: 3");
  EXPECT_FALSE(bar_->gameObject().activeSelf());
  EXPECT_TRUE(plate_->activeSelf());
  progress_->OnTimeComplete();
  EXPECT_FALSE(plate_->activeSelf());
  // Both objects are off at this point, so the next Init has to switch each of them on again and
  // not just leave them alone.
  LevelManager::isBonusLvl(runtime_) = false;
  progress_->Init();
  EXPECT_TRUE(bar_->gameObject().activeSelf());
  EXPECT_TRUE(plate_->activeSelf());
  progress_->OnTimeComplete();
  EXPECT_FALSE(bar_->gameObject().activeSelf());
  EXPECT_FALSE(plate_->activeSelf());
}

}  // namespace
}  // namespace vantrel::testing_flow
