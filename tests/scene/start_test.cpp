// Starting a level as a player does: a press on the start object starts the level and the same
// finger steers the hole; the too-difficult offer holds the start until it is claimed or closed,
// and what it gives starts with play; every button sounds.

#include <gtest/gtest.h>

#include "collect/hole_controller.h"
#include "collect/hole_parent.h"
#include "collect/magnet.h"
#include "collect/my_timer.h"
#include "core/start_button.h"
#include "meta/settings_panel.h"
#include "platform/input/input.h"
#include "platform/input/on_screen_joystick.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "support/booted_game.h"

namespace scene {
namespace {

class StartTest : public testing::Test {
 protected:
  test_support::BootedGame game;
  engine::Runtime& runtime = game.runtime();
  test_support::Trace& trace = game.trace;

  glm::vec2 StartPoint() {
    engine::GameObject* start = runtime.scene().Find("StartButton");
    EXPECT_NE(start, nullptr);
    if (!start) return {};
    const glm::vec3 p =
        engine::Camera::main(runtime.scene())
            ->WorldToScreenPoint(start->transform().position(), game.frontEnd().screen());
    return {p.x, p.y};
  }
  bool Started() const { return trace.Count("sdk", "level_started", "what") > 0; }
  int Cues(const char* cue) const { return trace.Count("sound", cue, "cue"); }
  bool Offered() { return runtime.scene().Find("OfferCanvas/TooDifficultPanel/Panel") != nullptr; }
};

TEST_F(StartTest, APressOnTheStartObjectStartsTheLevelAndTheSameDragSteers) {
  ASSERT_TRUE(game.StartGame());
  const glm::vec2 at = StartPoint();
  ASSERT_GT(at.y, 0.0f) << "the start object is off the screen";
  const glm::vec3 before = game.hole->transform().position();
  game.input().Inject(engine::InputEvent::PointerDown(at));
  game.Frames(1);
  EXPECT_TRUE(Started());
  EXPECT_EQ(Cues("Button"), 1);
  // The finger keeps moving up the screen, never lifted.
  for (int i = 1; i <= 20; ++i) {
    game.input().Inject(engine::InputEvent::PointerMove(at + glm::vec2(0.0f, 6.0f * i)));
    game.Frames(1);
  }
  auto* stick = game.Find<engine::OnScreenJoystick>();
  ASSERT_NE(stick, nullptr);
  EXPECT_TRUE(stick->isDragging());
  EXPECT_GT(game.hole->transform().position().z, before.z + 0.5f);
  game.input().Inject(engine::InputEvent::PointerUp(at));
  game.Frames(1);
  EXPECT_FALSE(stick->isDragging());
}

// How the offer is left: claimed, or closed with nothing claimed.
struct OfferCase {
  const char* name;
  const char* button;
  bool claims;
};

class OfferTest : public StartTest, public testing::WithParamInterface<OfferCase> {};

TEST_P(OfferTest, TheOfferHoldsTheStartAndItsBoostersStartWithPlay) {
  const OfferCase& c = GetParam();
  game.prefs().SetInt("AttemptCount", 4);
  ASSERT_TRUE(game.StartGame());
  ASSERT_TRUE(Offered());
  auto* magnet = game.Find<VANTREL::Magnet>();
  auto* timer = game.Find<VANTREL::MyTimer>();
  VANTREL::HoleController* controller = game.hole->holeController();
  const float seconds = timer->seconds();

  // Neither a tap on the start object, nor the pad's A button, nor a tap that reaches the
  // start object itself (under the offer's dimmed screen) starts the level.
  game.input().InjectTap(StartPoint());
  game.input().Inject(engine::InputEvent::ButtonA(true));
  game.input().Inject(engine::InputEvent::ButtonA(false));
  game.Frames(2);
  runtime.scene().Find("StartButton")->GetComponent<VANTREL::StartButton>()->OnTap();
  game.Frames(1);
  EXPECT_FALSE(Started());

  game.TapUi(std::string("OfferCanvas/TooDifficultPanel/Panel/Card/") + c.button);
  EXPECT_FALSE(Offered());
  EXPECT_EQ(trace.Count("analytics", "Claim All Boosters"), c.claims ? 1 : 0);
  // A player who reads the screen a while loses nothing.
  game.Seconds(10.0f);
  EXPECT_FALSE(magnet->isOn());
  EXPECT_FALSE(controller->isSpeedBoosterOn());
  EXPECT_FLOAT_EQ(timer->seconds(), seconds);

  game.input().InjectTap(StartPoint());
  game.Frames(1);
  ASSERT_TRUE(Started());
  EXPECT_EQ(magnet->isOn(), c.claims);
  EXPECT_EQ(controller->isSpeedBoosterOn(), c.claims);
  EXPECT_GT(timer->seconds(), c.claims ? seconds : timer->seconds() - 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Offer, OfferTest,
                         testing::Values(OfferCase{"Claimed", "Claim", true},
                                         OfferCase{"Closed", "Close", false}),
                         [](const testing::TestParamInfo<OfferCase>& p) {
                           return std::string(p.param.name);
                         });

TEST_F(StartTest, EveryButtonOfTheGamePlaysTheButtonCueAndASoftHaptic) {
  ASSERT_TRUE(game.StartGame());
  const auto buttons = runtime.scene().FindObjectsOfType<engine::Button>(true);
  ASSERT_GE(buttons.size(), 5u);  // claim, close, and the three result panels' own
  for (engine::Button* button : buttons) {
    SCOPED_TRACE(button->gameObject().name());
    const int cues = Cues("Button");
    const int taps = trace.Count("haptic", "soft", "kind");
    button->onClick.Invoke();
    EXPECT_EQ(Cues("Button"), cues + 1);
    EXPECT_EQ(trace.Count("haptic", "soft", "kind"), taps + 1);
    // The settings' switches turn sound and haptics off: back on for the next button.
    if (auto* settings = game.Find<VANTREL::SettingsPanel>()) {
      if (!settings->soundOn()) settings->ToggleSound();
      if (!settings->hapticOn()) settings->ToggleHaptic();
    }
  }
}

}  // namespace
}  // namespace scene
