// Starting a level as a player does: a press on the start object or its label starts the level
// at every bought hole size and on every screen, and the same finger steers the hole; the
// too-difficult offer holds the start until it is claimed or closed, and what it gives starts with
// play; every button sounds.

#include <gtest/gtest.h>

#include <memory>

#include "collect/hole_controller.h"
#include "collect/hole_parent.h"
#include "collect/magnet.h"
#include "collect/my_timer.h"
#include "core/size_data_asset.h"
#include "flow/start_button.h"
#include "meta/settings_panel.h"
#include "meta/upgrade_assets.h"
#include "platform/input/input.h"
#include "platform/input/on_screen_joystick.h"
#include "platform/render/camera.h"
#include "platform/render/overlay.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "scene/collect_content.h"
#include "scene/start_object.h"
#include "support/booted_game.h"

namespace scene {
namespace {

class StartTest : public testing::Test {
 protected:
  test_support::BootedGame game_;
  engine::Runtime& runtime_ = game_.runtime();
  test_support::Trace& trace_ = game_.trace;

  glm::vec2 StartPoint() {
    engine::GameObject* start = runtime_.scene().Find("StartButton");
    EXPECT_NE(start, nullptr);
    if (!start) return {};
    const glm::vec3 p =
        engine::Camera::main(runtime_.scene())
            ->WorldToScreenPoint(start->transform().position(), game_.frontEnd().screen());
    return {p.x, p.y};
  }
  bool Started() const { return trace_.Count("sdk", "level_started", "what") > 0; }
  int Cues(const char* cue) const { return trace_.Count("sound", cue, "cue"); }
  bool Offered() { return runtime_.scene().Find("OfferCanvas/TooDifficultPanel/Panel") != nullptr; }
};

TEST_F(StartTest, APressOnTheStartObjectStartsTheLevelAndTheSameDragSteers) {
  ASSERT_TRUE(game_.StartGame());
  const glm::vec2 at = StartPoint();
  ASSERT_GT(at.y, 0.0f) << "the start object is off the screen";
  const glm::vec3 before = game_.hole->transform().position();
  game_.input().Inject(engine::InputEvent::PointerDown(at));
  game_.Frames(1);
  EXPECT_TRUE(Started());
  EXPECT_EQ(Cues("Button"), 1);
  // The finger keeps moving up the screen, never lifted.
  for (int i = 1; i <= 20; ++i) {
    game_.input().Inject(engine::InputEvent::PointerMove(at + glm::vec2(0.0f, 6.0f * i)));
    game_.Frames(1);
  }
  auto* stick = game_.Find<engine::OnScreenJoystick>();
  ASSERT_NE(stick, nullptr);
  EXPECT_TRUE(stick->isDragging());
  EXPECT_GT(game_.hole->transform().position().z, before.z + 0.5f);
  game_.input().Inject(engine::InputEvent::PointerUp(at));
  game_.Frames(1);
  EXPECT_FALSE(stick->isDragging());
}

// How a player leaves the start screen: a press on the pad or on its label (a tap, or a finger
// that stays down and steers), or a key or the pad's A button with the mouse far from the pad
// (the pad is the start screen's main action).
enum class Press { Tap, TapLabelEnd, Drag, Space, Enter, GamepadA };

struct HoleSizeCase {
  const char* name;
  int sizeLevel;  // the bought hole size, as saved
  glm::ivec2 screen;
  Press press;
};

void PrintTo(const HoleSizeCase& c, std::ostream* os) {
  *os << c.name;
}

// The start screen at a bought hole size and a screen size, on the second level (the upgrade
// panel open beside the pad).
class HoleSizeStartTest : public testing::TestWithParam<HoleSizeCase> {
 protected:
  void SetUp() override {
    const HoleSizeCase& c = GetParam();
    game_ = std::make_unique<test_support::BootedGame>(
        nullptr, engine::Screen{c.screen.x, c.screen.y, 1.0f});
    game_->prefs().SetInt("LevelCount", 1);
    game_->prefs().SetInt("TempLvl", 2);
    game_->prefs().SetInt("SizeUpgrade", c.sizeLevel);
    ASSERT_TRUE(game_->StartGame());
    game_->Seconds(0.5f);  // the camera settles behind the hole
    game_->frontEnd().ui().Layout();
  }
  glm::vec2 ScreenPoint(const glm::vec3& world) const {
    const glm::vec3 p = engine::Camera::main(game_->runtime().scene())
                            ->WorldToScreenPoint(world, game_->frontEnd().screen());
    return {p.x, p.y};
  }
  bool Started() const { return game_->trace.Count("sdk", "level_started", "what") > 0; }

  std::unique_ptr<test_support::BootedGame> game_;
};

TEST_P(HoleSizeStartTest, EveryPointOfThePadAndItsLabelStartsPlay) {
  const HoleSizeCase& c = GetParam();
  engine::Runtime& runtime = game_->runtime();
  const vantrel::SizeDataAsset& size = *game_->content().collect->upgrades.size;
  ASSERT_EQ(size.GetCurrentLvl(), c.sizeLevel);
  ASSERT_FLOAT_EQ(game_->hole->transform().localScale().x, size.GetSizeBeforePlay());
  engine::GameObject* start = runtime.scene().Find("StartButton");
  ASSERT_NE(start, nullptr);
  const auto label = runtime.scene().Find("Start Label")->GetComponent<engine::RectTransform>();
  const auto corners = label->screenCorners();
  const glm::vec2 low = glm::min(corners[0], corners[2]);
  const glm::vec2 high = glm::max(corners[0], corners[2]);
  const engine::Screen& screen = game_->frontEnd().screen();
  ASSERT_GE(low.x, 0.0f);
  ASSERT_LE(high.x, static_cast<float>(screen.width));
  ASSERT_GE(low.y, 0.0f);

  // Whatever covers the pad (the hole's volumes as it grows, the pad getting smaller than its
  // label as the camera draws back), a press anywhere on the label or the pad reaches the pad.
  engine::Input& input = game_->input();
  std::vector<glm::vec2> points;
  for (float fx = 0.02f; fx < 1.0f; fx += 0.12f) {
    for (float fy : {0.1f, 0.5f, 0.9f}) points.push_back(glm::mix(low, high, glm::vec2(fx, fy)));
  }
  const glm::vec3 pad = start->transform().position();
  for (float dx : {-1.3f, 0.0f, 1.3f}) {
    for (float dz : {-0.6f, 0.0f, 0.6f})
      points.push_back(ScreenPoint(pad + glm::vec3(dx, 0.1f, dz)));
  }
  for (const glm::vec2& p : points) {
    EXPECT_EQ(input.SceneObjectAt(p), start) << "a press at " << p.x << ", " << p.y;
  }

  const glm::vec2 at = ScreenPoint(pad);
  const glm::vec3 before = game_->hole->transform().position();
  switch (c.press) {
    case Press::Tap:
      input.InjectTap(at);
      break;
    case Press::TapLabelEnd:
      input.InjectTap(glm::mix(low, high, glm::vec2(0.97f, 0.5f)));
      break;
    case Press::Drag:
      input.Inject(engine::InputEvent::PointerDown(at));
      for (int i = 1; i <= 20; ++i) {
        game_->Frames(1);
        input.Inject(
            engine::InputEvent::PointerMove(at + glm::vec2(0.0f, 0.02f * i * screen.height)));
      }
      break;
    case Press::Space:
    case Press::Enter:
    case Press::GamepadA: {
      input.Inject(engine::InputEvent::PointerMove({1.0f, 1.0f}));  // the mouse rests in a corner
      const bool gamepad = c.press == Press::GamepadA;
      const engine::Key key = c.press == Press::Space ? engine::Key::Space : engine::Key::Enter;
      input.Inject(gamepad ? engine::InputEvent::ButtonA(true) : engine::InputEvent::KeyDown(key));
      input.Inject(gamepad ? engine::InputEvent::ButtonA(false) : engine::InputEvent::KeyUp(key));
      break;
    }
  }
  game_->Frames(2);
  EXPECT_TRUE(Started());
  EXPECT_FALSE(start->activeInHierarchy());
  EXPECT_TRUE(game_->hole->holeController()->isSteering());
  if (c.press == Press::Drag) {
    EXPECT_GT(game_->hole->transform().position().z, before.z + 0.3f) << "the same finger steers";
  }
}

// "TAP TO PLAY" is drawn on the pad, between its play sign and its right end, however small
// the pad is on the screen: every corner of the label's glyphs meets the pad's top inside its
// oval and right of the sign.
TEST_P(HoleSizeStartTest, TheLabelFitsOnThePad) {
  engine::UiSystem& ui = game_->frontEnd().ui();
  engine::OverlayList painted;
  for (int i = 0; i < 3; ++i) {  // the label is fitted to the size it was last drawn at
    ui.Layout();
    ui.Paint(painted);
    game_->Frames(1);
  }
  ui.Layout();
  ui.Paint(painted);
  engine::GameObject* text = game_->runtime().scene().Find("Game Canvas/Start Label/Text");
  ASSERT_NE(text, nullptr);
  const auto& label = *text->GetComponent<engine::Text>();
  ASSERT_GT(label.rasterSize().x, 0);
  // The glyphs are drawn in the middle of the label's box.
  const auto corners = label.rectTransform()->screenCorners();
  const glm::vec2 middle = 0.5f * (corners[0] + corners[2]);
  const glm::vec2 half = 0.5f * glm::vec2(label.rasterSize());
  const engine::Camera* camera = engine::Camera::main(game_->runtime().scene());
  const glm::vec3 pad = game_->runtime().scene().Find("StartButton")->transform().position();
  const float top = pad.y + kStartPadSize.y;
  const glm::vec2 radii = 0.5f * glm::vec2(kStartPadSize.x, kStartPadSize.z);
  for (const glm::vec2 corner :
       {glm::vec2(-1, -1), glm::vec2(-1, 1), glm::vec2(1, 1), glm::vec2(1, -1)}) {
    const engine::Ray ray =
        camera->ScreenPointToRay(middle + corner * half, game_->frontEnd().screen());
    ASSERT_LT(ray.direction.y, 0.0f);
    const glm::vec3 hit = ray.GetPoint((top - ray.origin.y) / ray.direction.y) - pad;
    const glm::vec2 onPad = glm::vec2(hit.x, hit.z) / radii;
    EXPECT_LE(glm::length(onPad), 1.0f)
        << "a corner of the label lies off the pad at " << hit.x << ", " << hit.z;
    EXPECT_GE(hit.x, kPlaySignPoint.x + 0.3f) << "a corner of the label lies on the play sign";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, HoleSizeStartTest,
    testing::Values(HoleSizeCase{"Size0", 0, {540, 960}, Press::Tap},
                    HoleSizeCase{"Size9", 9, {540, 960}, Press::TapLabelEnd},
                    HoleSizeCase{"Size10", 10, {540, 960}, Press::Tap},
                    HoleSizeCase{"Size11Space", 11, {540, 960}, Press::Space},
                    HoleSizeCase{"Size12SmallPhone", 12, {360, 640}, Press::TapLabelEnd},
                    HoleSizeCase{"Size12LargePhone", 12, {1080, 1920}, Press::Drag},
                    HoleSizeCase{"Size12Landscape", 12, {960, 540}, Press::Tap},
                    HoleSizeCase{"Size10SmallPhoneEnter", 10, {360, 640}, Press::Enter},
                    HoleSizeCase{"Size12GamepadA", 12, {540, 960}, Press::GamepadA}),
    [](const testing::TestParamInfo<HoleSizeCase>& p) { return std::string(p.param.name); });

// How the offer is left: claimed, or closed with nothing claimed, by a tap on a button or by
// the pad's A button (the offer's main action is the claim).
struct OfferCase {
  const char* name;
  const char* button;  // null: the pad's A button, wherever the pointer is
  bool claims;
};

class OfferTest : public StartTest, public testing::WithParamInterface<OfferCase> {};

TEST_P(OfferTest, TheOfferHoldsTheStartAndItsBoostersStartWithPlay) {
  const OfferCase& c = GetParam();
  game_.prefs().SetInt("AttemptCount", 4);
  ASSERT_TRUE(game_.StartGame());
  ASSERT_TRUE(Offered());
  auto* magnet = game_.Find<vantrel::Magnet>();
  auto* timer = game_.Find<vantrel::MyTimer>();
  vantrel::HoleController* controller = game_.hole->holeController();
  const float seconds = timer->seconds();

  // Neither a tap on the start object nor a tap that reaches the start object itself (under the
  // offer's dimmed screen) starts the level.
  game_.input().InjectTap(StartPoint());
  game_.Frames(2);
  runtime_.scene().Find("StartButton")->GetComponent<vantrel::StartButton>()->OnTap();
  game_.Frames(1);
  EXPECT_FALSE(Started());

  if (c.button) {
    game_.TapUi(std::string("OfferCanvas/TooDifficultPanel/Panel/Card/") + c.button);
  } else {
    game_.input().Inject(engine::InputEvent::PointerMove(StartPoint()));
    game_.input().Inject(engine::InputEvent::ButtonA(true));
    game_.input().Inject(engine::InputEvent::ButtonA(false));
    game_.Frames(2);
  }
  EXPECT_FALSE(Started()) << "the answer to the offer started the level";
  EXPECT_FALSE(Offered());
  EXPECT_EQ(trace_.Count("analytics", "Claim All Boosters"), c.claims ? 1 : 0);
  // A player who reads the screen a while loses nothing.
  game_.Seconds(10.0f);
  EXPECT_FALSE(magnet->isOn());
  EXPECT_FALSE(controller->isSpeedBoosterOn());
  EXPECT_FLOAT_EQ(timer->seconds(), seconds);

  game_.input().InjectTap(StartPoint());
  game_.Frames(1);
  ASSERT_TRUE(Started());
  EXPECT_EQ(magnet->isOn(), c.claims);
  EXPECT_EQ(controller->isSpeedBoosterOn(), c.claims);
  EXPECT_GT(timer->seconds(), c.claims ? seconds : timer->seconds() - 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Offer, OfferTest,
                         testing::Values(OfferCase{"Claimed", "Claim", true},
                                         OfferCase{"Closed", "Close", false},
                                         OfferCase{"ClaimedByButtonA", nullptr, true}),
                         [](const testing::TestParamInfo<OfferCase>& p) {
                           return std::string(p.param.name);
                         });

TEST_F(StartTest, EveryButtonOfTheGamePlaysTheButtonCueAndASoftHaptic) {
  ASSERT_TRUE(game_.StartGame());
  const auto buttons = runtime_.scene().FindObjectsOfType<engine::Button>(true);
  ASSERT_GE(buttons.size(), 5u);  // claim, close, and the three result panels' own
  for (engine::Button* button : buttons) {
    SCOPED_TRACE(button->gameObject().name());
    const int cues = Cues("Button");
    const int taps = trace_.Count("haptic", "soft", "kind");
    button->onClick.Invoke();
    EXPECT_EQ(Cues("Button"), cues + 1);
    EXPECT_EQ(trace_.Count("haptic", "soft", "kind"), taps + 1);
    // The settings' switches turn sound and haptics off: back on for the next button.
    if (auto* settings = game_.Find<vantrel::SettingsPanel>()) {
      if (!settings->soundOn()) settings->ToggleSound();
      if (!settings->hapticOn()) settings->ToggleHaptic();
    }
  }
}

}  // namespace
}  // namespace scene
