/*
 * Tests which haptic requests CustomHaptic lets through, depending on the platform and on values
 * kept in the save file. Launch starts a run on that file as Android or not. Requests that pass
 * show up as kinds in the trace, and the single impacts also as pulses on the recorded gamepad.
 * The first launch does a one-time setup, while the Haptic switch is looked up again at each
 * request.
 */
#include "feedback/custom_haptic.h"

#include <gtest/gtest.h>

#include "feedback_world.h"

namespace {

using feedback_test::FeedbackWorld;
using vantrel::CustomHaptic;

struct KindCase {
  void (CustomHaptic::*request)();
  const char* kind;
};

// AllKinds builds its expected list from this order, so rows can be added or moved without
// touching the tests that use it.
const KindCase kKinds[] = {
    {&CustomHaptic::SelectionButton, "selection"}, {&CustomHaptic::SuccessButton, "success"},
    {&CustomHaptic::WarningButton, "warning"},     {&CustomHaptic::FailureButton, "failure"},
    {&CustomHaptic::RigidButton, "rigid"},         {&CustomHaptic::SoftButton, "soft"},
    {&CustomHaptic::LightButton, "light"},         {&CustomHaptic::MediumButton, "medium"},
    {&CustomHaptic::HeavyButton, "heavy"},
};

class CustomHapticTest : public ::testing::Test {
 protected:
  CustomHaptic& Launch(bool android) {
    // The world holds a pointer to the store that Relaunch replaces, so it is torn down first.
    world_.reset();
    world_ = std::make_unique<FeedbackWorld>(save_.Relaunch(), android);
    return world_->AddCustomHaptic();
  }
  // Ends with one continuous haptic started, updated and stopped, in the same order as the three
  // names AllKinds appends.
  void RequestAll(CustomHaptic& haptic) {
    for (const KindCase& k : kKinds) (haptic.*k.request)();
    haptic.ContinuousHaptic(0.5f, 0.5f, 1.0f);
    haptic.UpdateContinuousHaptic(0.7f, 0.2f);
    haptic.StopContinuousHaptic();
  }
  static std::vector<std::string> AllKinds() {
    std::vector<std::string> out;
    for (const KindCase& k : kKinds) out.push_back(k.kind);
    out.insert(out.end(), {"continuous", "continuous_update", "continuous_stop"});
    return out;
  }

  feedback_test::SaveFile save_;
  std::unique_ptr<FeedbackWorld> world_;
};

TEST_F(CustomHapticTest, FirstLaunchOnAndroidTurnsHapticsOffForGood) {
  CustomHaptic& haptic = Launch(/*android=*/true);
  EXPECT_TRUE(haptic.isAndroidPlayer());
  // The default passed to each lookup is the opposite of the expected value, so a key that was
  // never written fails the check.
  EXPECT_EQ(save_.store().GetInt("FirstTimeHaptic", 0), 1);
  EXPECT_EQ(save_.store().GetInt("Haptic", 1), 0);
  RequestAll(haptic);
  EXPECT_TRUE(world_->HapticKinds().empty());
  EXPECT_TRUE(world_->rumble.pulses.empty());

  // The second run finds FirstTimeHaptic already set, so the silence here comes from the stored 0.
  CustomHaptic& later = Launch(true);
  RequestAll(later);
  EXPECT_TRUE(world_->HapticKinds().empty());
}

TEST_F(CustomHapticTest, FirstLaunchElsewhereLeavesTheSwitchAbsent) {
  CustomHaptic& haptic = Launch(/*android=*/false);
  EXPECT_FALSE(haptic.isAndroidPlayer());
  EXPECT_EQ(save_.store().GetInt("FirstTimeHaptic", 0), 1);
  // No value is stored, and the requests below still go through: an absent switch counts as on.
  EXPECT_FALSE(save_.store().HasKey("Haptic"));
  RequestAll(haptic);
  EXPECT_EQ(world_->HapticKinds(), AllKinds());
}

TEST_F(CustomHapticTest, LaterLaunchKeepsAStoredChoice) {
  // With this mark in place before the launch, the Android step that would store 0 is skipped and
  // the player's 1 survives.
  save_.store().SetInt("FirstTimeHaptic", 1);
  save_.store().SetInt("Haptic", 1);
  CustomHaptic& haptic = Launch(/*android=*/true);  // the first-launch step does not run again
  EXPECT_EQ(save_.store().GetInt("Haptic", 1), 1);
  haptic.SuccessButton();
  EXPECT_EQ(world_->HapticKinds(), std::vector<std::string>{"success"});
}

TEST_F(CustomHapticTest, EachRequestPassesItsKindToTheGamepad) {
  CustomHaptic& haptic = Launch(false);
  for (const KindCase& k : kKinds) {
    world_->rumble.pulses.clear();
    (haptic.*k.request)();
    ASSERT_EQ(world_->rumble.pulses.size(), 1u) << k.kind;
  }
  // The list is cleared before each request, so the one pulse left is from the last row, the heavy
  // impact.
  EXPECT_EQ(world_->rumble.pulses[0].milliseconds,
            engine::RumbleFor(engine::HapticKind::HeavyImpact).milliseconds);
}

TEST_F(CustomHapticTest, SwitchIsReadOnEveryRequest) {
  CustomHaptic& haptic = Launch(false);
  haptic.SoftButton();
  save_.store().SetInt("Haptic", 0);
  haptic.SoftButton();
  haptic.ContinuousHaptic(1.0f, 1.0f, 2.0f);
  // Any value other than 0 turns requests back on, without a new launch.
  save_.store().SetInt("Haptic", 5);
  haptic.WarningButton();
  EXPECT_EQ(world_->HapticKinds(), (std::vector<std::string>{"soft", "warning"}));
}

TEST_F(CustomHapticTest, UpdateAndStopAreDroppedWhileOff) {
  CustomHaptic& haptic = Launch(false);
  haptic.ContinuousHaptic(1.0f, 0.5f, 5.0f);
  save_.store().SetInt("Haptic", 0);
  haptic.UpdateContinuousHaptic(0.2f, 0.2f);
  haptic.StopContinuousHaptic();
  EXPECT_EQ(world_->HapticKinds(), std::vector<std::string>{"continuous"});
  EXPECT_TRUE(world_->rumble.pulses.empty());
  // The stop was dropped along with the update, so a continuous haptic begun before the switch
  // went off is still running.
  EXPECT_TRUE(world_->haptics.continuousRunning());
}

TEST_F(CustomHapticTest, IsTheRunsGameHapticsWhileItLives) {
  CustomHaptic& haptic = Launch(false);
  EXPECT_EQ(world_->runtime.GetService<vantrel::GameHaptics>(), &haptic);
  world_->runtime.scene().Destroy(haptic.gameObject());
  // The service is looked up after a frame, when the destroyed object is gone and has withdrawn
  // itself.
  world_->runtime.Frame(1.0f / 60);
  EXPECT_EQ(world_->runtime.GetService<vantrel::GameHaptics>(), nullptr);
}

}  // namespace
