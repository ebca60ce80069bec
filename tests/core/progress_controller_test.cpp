/*
 * Checks how a level's score is shown on a slider: as a share of the level's total, mapped onto
 * the slider's range and reached by a short tween. It also covers the attempt label and when the
 * bar is hidden. The fixture joins a slider, a text, a level manager and a level, and the tests
 * then set scores or level state and step frames.
 */
#include "core/progress_controller.h"

#include <gmock/gmock.h>

#include "core_fixture.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace vantrel::testing_core {
namespace {

class ProgressControllerTest : public CoreFixture {
 protected:
  engine::Slider* bar = nullptr;
  engine::Text* attempt = nullptr;
  ProgressController* progress = nullptr;
  Level* level = nullptr;

  ProgressControllerTest() {
    engine::Scene& scene = runtime.scene();
    bar = &scene.CreateObject("bar").AddComponent<engine::Slider>();
    // The range starts at 10, not 0, so a value that ignores the minimum cannot pass.
    bar->SetMinValue(10.0f);
    bar->SetMaxValue(20.0f);
    bar->SetValue(10.0f);
    attempt = &scene.CreateObject("attempt").AddComponent<engine::Text>();
    progress =
        &scene.CreateObject("progress").AddComponent<ProgressController>(tweens, *bar, *attempt);
    engine::GameObject& managers = scene.CreateObject("Managers");
    auto& levels = scene.CreateObject("LevelManager", &managers)
                       .AddComponent<LevelManager>(LevelSetup(LevelSequence{}));
    // The controller is built from the tweens, the bar and the text alone, so the level is
    // supplied through the session's level manager.
    GameSession::Of(runtime).levelManager.Reset(&levels);
    level = &scene.CreateObject("Level_1 Variant").AddComponent<Level>(nullptr, nullptr);
    levels._currentLvl = level;
  }
};

struct ProgressCase {
  float totalBase;
  float score;
  float barValue;
};

class SetProgressTest : public ProgressControllerTest,
                        public testing::WithParamInterface<ProgressCase> {};

TEST_P(SetProgressTest, EasesToTheShareOfTheLevelsValueInATenthOfASecond) {
  level->TotalBaseScoreInLvl = GetParam().totalBase;
  progress->SetProgress(GetParam().score);
  Frames(3);  // 0.05 s: on its way
  // With a zero total the target equals the starting value, so there is no in-between to check.
  if (GetParam().barValue != 10.0f) {
    EXPECT_GT(bar->value(), 10.0f);
    EXPECT_LT(bar->value(), GetParam().barValue);
  }
  // Seven frames make about 0.117 s, just past the tween's 0.1 s.
  Frames(4);
  EXPECT_FLOAT_EQ(bar->value(), GetParam().barValue);
}

// A score of 2 out of 8 is a quarter of the way from 10 to 20, hence 12.5.
INSTANTIATE_TEST_SUITE_P(
    Shares, SetProgressTest,
    testing::Values(ProgressCase{8.0f, 2.0f, 12.5f}, ProgressCase{8.0f, 8.0f, 20.0f},
                    ProgressCase{8.0f, 30.0f, 20.0f},   // clamped
                    ProgressCase{0.0f, 5.0f, 10.0f}));  // no obstacles: the minimum

TEST_F(ProgressControllerTest, InitShowsTheAttemptAndHidesTheBarInABonusLevel) {
  LevelManager::s_attemptCount(runtime) = 3;
  LevelManager::s_IsBonusLvl(runtime) = true;
  progress->Init();
  EXPECT_EQ(attempt->text(), "ATTEMPT: 3");
  EXPECT_FALSE(bar->gameObject().activeSelf());
  // A second Init must bring back the bar that the bonus level hid.
  LevelManager::s_IsBonusLvl(runtime) = false;
  progress->Init();
  EXPECT_TRUE(bar->gameObject().activeSelf());
  progress->OnTimeComplete();
  EXPECT_FALSE(bar->gameObject().activeSelf());
}

}  // namespace
}  // namespace vantrel::testing_core
