#include "platform/input/input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include "platform/input/joystick_model.h"
#include "platform/input/main_action.h"
#include "platform/input/on_screen_joystick.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_system.h"

namespace engine {
namespace {

TEST(JoystickMaths, DeadZoneScalesAndClamps) {
  struct Case {
    glm::vec2 raw;
    float deadZone;
    glm::vec2 expected;
  };
  const Case cases[] = {
      {{0.05f, 0.0f}, 0.1f, {0.0f, 0.0f}},  // inside the dead zone
      {{0.1f, 0.0f}, 0.1f, {0.0f, 0.0f}},   // on its edge
      {{0.55f, 0.0f}, 0.1f, {0.5f, 0.0f}},  // halfway between edge and rim
      {{0.0f, -1.0f}, 0.1f, {0.0f, -1.0f}},
      {{3.0f, 4.0f}, 0.2f, {0.6f, 0.8f}},  // beyond the rim: length 1, same direction
      {{0.3f, 0.4f}, 0.0f, {0.3f, 0.4f}},
  };
  for (const Case& c : cases) {
    const glm::vec2 out = ApplyDeadZone(c.raw, c.deadZone);
    EXPECT_NEAR(out.x, c.expected.x, 1e-5f) << c.raw.x << "," << c.raw.y;
    EXPECT_NEAR(out.y, c.expected.y, 1e-5f) << c.raw.x << "," << c.raw.y;
    EXPECT_LE(glm::length(out), 1.0f + 1e-6f);
  }
}

TEST(JoystickMaths, HandleIsClampedToTheRadiusAroundWhereThePressBegan) {
  JoystickModel stick;
  stick.radius = 100.0f;
  stick.deadZone = 0.1f;
  EXPECT_EQ(stick.output(), glm::vec2(0.0f));
  stick.Begin({300, 400});
  stick.Drag({305, 400});  // 5 px: dead zone
  EXPECT_EQ(stick.output(), glm::vec2(0.0f));
  stick.Drag({300, 700});  // far above: clamped
  EXPECT_EQ(stick.handleOffset(), glm::vec2(0.0f, 100.0f));
  EXPECT_NEAR(stick.output().y, 1.0f, 1e-6f);
  stick.Drag({300 - 30, 400 - 40});
  EXPECT_NEAR(glm::length(stick.output()), (0.5f - 0.1f) / 0.9f, 1e-5f);
  stick.End();
  EXPECT_EQ(stick.output(), glm::vec2(0.0f));
  EXPECT_EQ(stick.handleOffset(), glm::vec2(0.0f));
}

TEST(JoystickMaths, KeyDirectionsAreUnitLength) {
  EXPECT_EQ(KeyDirection(true, false, false, false), glm::vec2(-1, 0));
  EXPECT_EQ(KeyDirection(true, true, false, false), glm::vec2(0, 0));
  const glm::vec2 d = KeyDirection(false, true, true, false);
  EXPECT_NEAR(d.x, 0.70710678f, 1e-6f);
  EXPECT_NEAR(d.y, 0.70710678f, 1e-6f);
}

// Records taps on its object.
class TapCounter : public Component {
 public:
  int taps = 0;
  void OnTap() override { ++taps; }
};

// A 1080 x 1920 screen with a camera looking down at the origin, a UI with a button at the top
// and a joystick over the lower half.
class InputLayer : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene& scene = runtime_.scene();
    GameObject& cam = scene.CreateObject("Camera");
    cam.transform().SetPosition({0, 10, -10});
    cam.transform().LookAt({0, 0, 0});
    camera_ = &cam.AddComponent<Camera>();

    Canvas& canvas = ui::CreateCanvas(scene, "Canvas");
    base_ = &canvas;
    button_ =
        &ui::CreateButton(scene, "Button", canvas.gameObject(),
                          ui::Place::At({0.5f, 1.0f}, {0, -100}, {400, 200}), "Ok", glm::vec4(1));
    button_->onClick.AddPersistent([this] { ++clicks_; });
    RectTransform& zone = ui::CreateRect(scene, "Stick", canvas.gameObject(),
                                         {{0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    joystick_ = &zone.gameObject().AddComponent<OnScreenJoystick>();
    joystick_->radius = 100.0f;
  }

  // A text field in the lower half of the screen, tapped so that it has the focus.
  InputField& FocusedField() {
    InputField& field =
        ui::CreateInputField(runtime_.scene(), "Name", base_->gameObject(),
                             ui::Place::At({0.5f, 0.75f}, {}, {600, 120}), "Name", 40);
    input_.InjectTap({540, 1440});
    Frame();
    return field;
  }

  TapCounter& Box(const char* name, const glm::vec3& at) {
    GameObject& go = runtime_.scene().CreateObject(name);
    go.transform().SetPosition(at);
    go.AddComponent<MeshRenderer>(PrimitiveMesh(PrimitiveType::Box),
                                  Material::Create("m", glm::vec4(1)));
    return go.AddComponent<TapCounter>();
  }
  glm::vec2 ScreenOf(const glm::vec3& world) const {
    return glm::vec2(camera_->WorldToScreenPoint(world, screen_));
  }
  void Frame() { runtime_.Frame(1.0f / 60.0f); }

  Runtime runtime_;
  Screen screen_{1080, 1920, 1.0f};
  UiSystem ui_{runtime_, screen_};
  Input input_{runtime_, screen_, &ui_};
  Camera* camera_ = nullptr;
  Canvas* base_ = nullptr;
  Button* button_ = nullptr;
  OnScreenJoystick* joystick_ = nullptr;
  int clicks_ = 0;
};

TEST_F(InputLayer, TapRayHitsTheNearestObjectUnderThePointer) {
  TapCounter& far = Box("Far", {0, 0.5f, 6});
  // Three quarters of the way from the camera to the far box, right in front of it.
  TapCounter& near = Box("Near", {0, 2.875f, 2});
  TapCounter& side = Box("Side", {4, 0.5f, 0});
  const glm::vec2 atFar = ScreenOf(far.transform().position());
  input_.InjectTap(atFar);
  Frame();
  EXPECT_EQ(near.taps, 1);
  EXPECT_EQ(far.taps, 0);
  near.gameObject().SetActive(false);
  input_.InjectTap(atFar);
  Frame();
  EXPECT_EQ(far.taps, 1);
  EXPECT_EQ(input_.lastTapped(), &far.gameObject());
  input_.InjectTap(ScreenOf(side.transform().position()));
  input_.InjectTap(ScreenOf({-6, 0, 0}));  // empty ground
  Frame();
  EXPECT_EQ(side.taps, 1);
  EXPECT_EQ(input_.lastTapped(), nullptr);
  EXPECT_TRUE(input_.pointerDown());
  EXPECT_TRUE(input_.pointerUp());
  Frame();
  EXPECT_FALSE(input_.pointerDown());
}

TEST_F(InputLayer, APluggedRaycastDecidesWhatATapHits) {
  TapCounter& box = Box("Box", {0, 0.5f, 0});
  TapCounter& other = Box("Other", {3, 0.5f, 3});
  Ray seen;
  input_.SetRaycast([&](const Ray& ray, float) {
    seen = ray;
    return &other.gameObject();
  });
  const glm::vec2 p = ScreenOf(box.transform().position());
  input_.InjectTap(p);
  Frame();
  EXPECT_EQ(other.taps, 1);
  EXPECT_EQ(box.taps, 0);
  // The ray starts at the camera and passes through the point under the pointer.
  const glm::vec3 toBox =
      glm::normalize(box.transform().position() - camera_->transform().position());
  EXPECT_GT(glm::dot(seen.direction, toBox), 0.9999f);
}

TEST_F(InputLayer, TheUiTakesPressesBeforeTheSceneAndTheJoystick) {
  // A box right behind the button on screen.
  const glm::vec2 onButton(540, 1920 - 100);
  TapCounter& hidden =
      Box("Hidden", glm::vec3(camera_->ScreenPointToRay(onButton, screen_).GetPoint(8.0f)));
  input_.Inject(InputEvent::PointerDown(onButton));
  Frame();
  EXPECT_TRUE(input_.pressOnUi());
  EXPECT_TRUE(input_.pointerDown());  // the raw pointer still reports the press
  EXPECT_EQ(hidden.taps, 0);
  input_.Inject(InputEvent::PointerUp(onButton));
  Frame();
  EXPECT_EQ(clicks_, 1);
  EXPECT_FALSE(joystick_->isDragging());
}

TEST_F(InputLayer, JoystickFollowsTheFingerWhereItWentDown) {
  input_.Inject(InputEvent::PointerDown({300, 400}));
  input_.Inject(InputEvent::PointerMove({300 + 200, 400}));  // twice the 100 px radius
  Frame();
  EXPECT_TRUE(joystick_->isDragging());
  EXPECT_NEAR(joystick_->direction().x, 1.0f, 1e-5f);
  EXPECT_NEAR(joystick_->direction().y, 0.0f, 1e-5f);
  input_.Inject(InputEvent::PointerMove({300, 400 - 55}));
  Frame();
  EXPECT_NEAR(joystick_->direction().y, -0.5f, 1e-5f);
  input_.Inject(InputEvent::PointerUp({300, 345}));
  Frame();
  EXPECT_EQ(joystick_->direction(), glm::vec2(0.0f));
  // A press in the upper half is outside the stick's area.
  input_.Inject(InputEvent::PointerDown({300, 1400}));
  Frame();
  EXPECT_FALSE(joystick_->isDragging());
}

TEST_F(InputLayer, KeysAndGamepadDriveTheSameOutput) {
  input_.Inject(InputEvent::KeyDown(Key::Up));
  input_.Inject(InputEvent::KeyDown(Key::Right));
  Frame();
  EXPECT_NEAR(glm::length(joystick_->direction()), 1.0f, 1e-5f);
  EXPECT_GT(joystick_->direction().x, 0.0f);
  input_.Inject(InputEvent::Stick({-0.1f, 0.05f}));  // within the pad's dead zone: keys still rule
  Frame();
  EXPECT_GT(joystick_->direction().x, 0.0f);
  input_.Inject(InputEvent::Stick({-1.0f, 0.0f}));
  Frame();
  EXPECT_NEAR(joystick_->direction().x, -1.0f, 1e-5f);
  // A touch wins over both.
  input_.Inject(InputEvent::PointerDown({300, 400}));
  input_.Inject(InputEvent::PointerMove({300, 300}));
  Frame();
  EXPECT_NEAR(joystick_->direction().y, -1.0f, 1e-5f);
  // A hidden joystick gives nothing.
  joystick_->gameObject().SetActive(false);
  EXPECT_EQ(joystick_->direction(), glm::vec2(0.0f));
}

TEST_F(InputLayer, SpaceAndButtonAPressThePointerWhereItIs) {
  TapCounter& box = Box("Box", {0, 0.5f, 0});
  input_.Inject(InputEvent::PointerMove(ScreenOf(box.transform().position())));
  input_.Inject(InputEvent::KeyDown(Key::Space));
  Frame();
  EXPECT_TRUE(input_.pointerDown());
  EXPECT_EQ(box.taps, 1);
  EXPECT_FALSE(joystick_->isDragging());  // keys never grab the stick
  input_.Inject(InputEvent::KeyUp(Key::Space));
  input_.Inject(InputEvent::ButtonA(true));
  Frame();
  EXPECT_TRUE(input_.pointerUp());
  EXPECT_TRUE(input_.pointerDown());
  EXPECT_EQ(box.taps, 2);
}

// Where the keys go when the game marks main actions: a marked button on the base canvas, one on
// a canvas above it, a marked box in the scene at the middle of the screen, and the pointer
// parked over the unmarked button at the top, which the keys must never press while a main
// action shows.
class MainActions : public InputLayer {
 public:
  enum class Pressed { Over, Main, Pad, AtThePointer, Nothing };

 protected:
  void SetUp() override {
    InputLayer::SetUp();
    top_ = &ui::CreateCanvas(runtime_.scene(), "Top", 3);
    main_ = &Marked(*base_, "Main", {0.5f, 0.2f});
    over_ = &Marked(*top_, "Over", {0.5f, 0.6f});
    pad_ = &Box("Pad", {0, 0.5f, 0});
    pad_->gameObject().AddComponent<MainAction>();
    input_.Inject(InputEvent::PointerMove(onButton_));
    Frame();
  }

  Button& Marked(Canvas& canvas, const char* name, const glm::vec2& anchor) {
    Button& b = ui::CreateButton(runtime_.scene(), name, canvas.gameObject(),
                                 ui::Place::At(anchor, {}, {300, 150}), name, glm::vec4(1));
    b.gameObject().AddComponent<MainAction>();
    b.onClick.AddPersistent([this, &b] { ++clicksOn_[&b]; });
    return b;
  }
  // A full-screen graphic over everything: a modal card's dim.
  Image& Dim() {
    Canvas& modal = ui::CreateCanvas(runtime_.scene(), "Modal", 5);
    return ui::CreateImage(runtime_.scene(), "Dim", modal.gameObject(), ui::Place::Fill(),
                           glm::vec4(0, 0, 0, 0.5f));
  }
  // Space down and up; what was pressed.
  Pressed PressSpace() {
    clicksOn_.clear();
    clicks_ = 0;
    pad_->taps = 0;
    input_.Inject(InputEvent::KeyDown(Key::Space));
    input_.Inject(InputEvent::KeyUp(Key::Space));
    Frame();
    const int presses = clicksOn_[over_] + clicksOn_[main_] + pad_->taps + clicks_;
    EXPECT_LE(presses, 1) << "one key press pressed more than one thing";
    if (clicksOn_[over_]) return Pressed::Over;
    if (clicksOn_[main_]) return Pressed::Main;
    if (pad_->taps) return Pressed::Pad;
    return clicks_ ? Pressed::AtThePointer : Pressed::Nothing;
  }

  const glm::vec2 onButton_{540, 1920 - 100};
  Canvas* top_ = nullptr;
  Button* main_ = nullptr;
  Button* over_ = nullptr;
  TapCounter* pad_ = nullptr;
  std::map<Button*, int> clicksOn_;
};

// What shows, changed from the fixture's start; each case names what the keys press then.
enum class Shown {
  All,
  TopHidden,
  TopMarkDisabled,
  TopNotInteractable,
  TopInALockedGroup,
  TopFadedOut,
  TopOffTheScreen,
  TopUnderAGraphicOfItsCanvas,
  ButtonsHidden,
  SceneObjectUnderAGraphic,
  SceneObjectBehindAnother,
  SceneObjectOffTheScreen,
  SceneObjectBehindTheCamera,
  NothingMarked,
  ModalDimWithoutMainAction,
  ModalDimWithItsMainAction,
};

struct MainActionCase {
  const char* name;
  Shown shown;
  MainActions::Pressed expected;
};

class MainActionTable : public MainActions, public testing::WithParamInterface<MainActionCase> {
 protected:
  void Apply(Shown shown) {
    Scene& scene = runtime_.scene();
    const bool sceneCase = shown >= Shown::ButtonsHidden && shown <= Shown::NothingMarked;
    if (shown == Shown::TopHidden || sceneCase) over_->gameObject().SetActive(false);
    if (sceneCase) main_->gameObject().SetActive(false);
    switch (shown) {
      case Shown::TopMarkDisabled:
        over_->GetComponent<MainAction>()->SetEnabled(false);
        break;
      case Shown::TopNotInteractable:
        over_->interactable = false;
        break;
      case Shown::TopInALockedGroup:
        over_->gameObject().AddComponent<CanvasGroup>().interactable = false;
        break;
      case Shown::TopFadedOut:
        over_->gameObject().AddComponent<CanvasGroup>().SetAlpha(0.0f);
        break;
      case Shown::TopOffTheScreen:
        over_->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 2000.0f});
        break;
      case Shown::TopUnderAGraphicOfItsCanvas:
        ui::CreateImage(scene, "Cover", top_->gameObject(),
                        ui::Place::At({0.5f, 0.6f}, {}, {400, 400}), glm::vec4(1));
        break;
      case Shown::SceneObjectUnderAGraphic:
        ui::CreateImage(scene, "Cover", base_->gameObject(),
                        ui::Place::At({0.5f, 0.5f}, {}, {200, 200}), glm::vec4(1));
        break;
      case Shown::SceneObjectBehindAnother:
        Box("Wall", glm::vec3(camera_->ScreenPointToRay({540, 960}, screen_).GetPoint(5.0f)));
        break;
      case Shown::SceneObjectOffTheScreen:
        pad_->transform().SetPosition({40, 0.5f, 0});
        break;
      case Shown::SceneObjectBehindTheCamera:
        pad_->transform().SetPosition({0, 10, -20});
        break;
      case Shown::NothingMarked:
        pad_->gameObject().SetActive(false);
        break;
      case Shown::ModalDimWithoutMainAction:
        Dim();
        break;
      case Shown::ModalDimWithItsMainAction:
        over_->gameObject().SetParent(&Dim().gameObject(), false);
        break;
      default:
        break;
    }
  }
};

TEST_P(MainActionTable, TheKeysPressTheTopMostMainActionThatShows) {
  Apply(GetParam().shown);

  EXPECT_EQ(PressSpace(), GetParam().expected);
  EXPECT_EQ(input_.pointerPosition(), onButton_) << "the keys moved the pointer";
}

using P = MainActions::Pressed;
INSTANTIATE_TEST_SUITE_P(
    Shown, MainActionTable,
    testing::Values(
        MainActionCase{"AllShowTheTopCanvasWins", Shown::All, P::Over},
        MainActionCase{"TopHiddenACanvasOverTheScene", Shown::TopHidden, P::Main},
        MainActionCase{"TopMarkDisabled", Shown::TopMarkDisabled, P::Main},
        MainActionCase{"TopNotInteractable", Shown::TopNotInteractable, P::Main},
        MainActionCase{"TopInALockedGroup", Shown::TopInALockedGroup, P::Main},
        MainActionCase{"TopFadedOut", Shown::TopFadedOut, P::Main},
        MainActionCase{"TopOffTheScreen", Shown::TopOffTheScreen, P::Main},
        MainActionCase{"TopUnderAGraphicOfItsCanvas", Shown::TopUnderAGraphicOfItsCanvas, P::Main},
        MainActionCase{"ButtonsHiddenTheSceneObject", Shown::ButtonsHidden, P::Pad},
        MainActionCase{"SceneObjectUnderAGraphic", Shown::SceneObjectUnderAGraphic,
                       P::AtThePointer},
        MainActionCase{"SceneObjectBehindAnother", Shown::SceneObjectBehindAnother,
                       P::AtThePointer},
        MainActionCase{"SceneObjectOffTheScreen", Shown::SceneObjectOffTheScreen, P::AtThePointer},
        MainActionCase{"SceneObjectBehindTheCamera", Shown::SceneObjectBehindTheCamera,
                       P::AtThePointer},
        MainActionCase{"NothingMarkedShowsThePressLandsAtThePointer", Shown::NothingMarked,
                       P::AtThePointer},
        MainActionCase{"ModalDimWithoutMainActionTakesThePress", Shown::ModalDimWithoutMainAction,
                       P::Nothing},
        MainActionCase{"ModalDimWithItsMainAction", Shown::ModalDimWithItsMainAction, P::Over}),
    [](const testing::TestParamInfo<MainActionCase>& p) { return std::string(p.param.name); });

TEST_F(MainActions, SpaceEnterAndButtonAEachPressItAndTheReleaseClicksIt) {
  over_->gameObject().SetActive(false);
  const glm::vec2 mainPoint = main_->GetComponent<RectTransform>()->screenCenter();
  ASSERT_TRUE(input_.MainActionShowing());
  EXPECT_EQ(input_.MainActionShowing()->object, &main_->gameObject());
  EXPECT_EQ(input_.MainActionShowing()->point, mainPoint);
  for (int which = 0; which < 3; ++which) {
    const auto down = which == 2 ? InputEvent::ButtonA(true)
                                 : InputEvent::KeyDown(which == 0 ? Key::Space : Key::Enter);
    const auto up = which == 2 ? InputEvent::ButtonA(false)
                               : InputEvent::KeyUp(which == 0 ? Key::Space : Key::Enter);
    input_.Inject(down);
    Frame();
    EXPECT_TRUE(main_->isPressed());
    EXPECT_EQ(clicksOn_[main_], which);  // a click needs the release
    // The mouse wanders while the key is held: the release still clicks what the key pressed.
    input_.Inject(InputEvent::PointerMove({20, 20}));
    input_.Inject(up);
    Frame();
    EXPECT_EQ(clicksOn_[main_], which + 1);
    EXPECT_EQ(clicks_, 0);
    EXPECT_EQ(input_.pointerPosition(), glm::vec2(20, 20));
  }
  // Two keys held press once, and the last one up releases.
  input_.Inject(InputEvent::KeyDown(Key::Space));
  input_.Inject(InputEvent::ButtonA(true));
  input_.Inject(InputEvent::KeyUp(Key::Space));
  Frame();
  EXPECT_EQ(clicksOn_[main_], 3);
  input_.Inject(InputEvent::ButtonA(false));
  Frame();
  EXPECT_EQ(clicksOn_[main_], 4);
}

// A hint's overlay is marked once; whichever button the hint lifts into it is the main action.
TEST_F(MainActions, AMarkedOverlayPressesTheButtonLiftedIntoIt) {
  main_->gameObject().SetActive(false);
  over_->GetComponent<MainAction>()->SetEnabled(false);
  RectTransform& overlay =
      ui::CreateRect(runtime_.scene(), "Overlay", top_->gameObject(), ui::Place::Fill());
  overlay.gameObject().AddComponent<MainAction>();
  EXPECT_EQ(PressSpace(), Pressed::Pad) << "an empty overlay is no main action";
  Button& card =
      ui::CreateButton(runtime_.scene(), "Card", base_->gameObject(),
                       ui::Place::At({0.5f, 0.3f}, {}, {300, 150}), "Card", glm::vec4(1));
  int cardClicks = 0;
  card.onClick.AddPersistent([&] { ++cardClicks; });
  card.gameObject().SetParent(&overlay.gameObject());
  PressSpace();
  EXPECT_EQ(cardClicks, 1);
  EXPECT_EQ(pad_->taps, 0);
}

TEST_F(MainActions, WhileANameIsTypedTheKeysPressNothing) {
  InputField& field = FocusedField();
  input_.Inject(InputEvent::PointerMove(onButton_));
  ASSERT_TRUE(field.isFocused());
  // Space types (its text comes as text); A ends the edit as Enter does.
  input_.Inject(InputEvent::KeyDown(Key::Space));
  input_.Inject(InputEvent::Typed(" "));
  input_.Inject(InputEvent::KeyUp(Key::Space));
  Frame();
  EXPECT_TRUE(field.isFocused());
  EXPECT_EQ(field.text(), " ");
  input_.Inject(InputEvent::ButtonA(true));
  input_.Inject(InputEvent::ButtonA(false));
  Frame();
  EXPECT_FALSE(field.isFocused());
  EXPECT_TRUE(clicksOn_.empty());
  EXPECT_EQ(pad_->taps, 0);
  EXPECT_EQ(clicks_, 0);
  // The edit over, the keys press the main action again.
  EXPECT_EQ(PressSpace(), Pressed::Over);
}

// What a broken driver or a fuzzing bot may send: nothing of it reaches the game as a NaN, an
// unknown key or bad text, and a press always ends.
TEST_F(InputLayer, OddEventsAreIgnoredSafely) {
  const float nan = std::nanf("");
  const float inf = std::numeric_limits<float>::infinity();
  input_.Inject(InputEvent::Stick({nan, 0.9f}));
  Frame();
  EXPECT_EQ(input_.gamepadStick(), ApplyDeadZone({0.0f, 0.9f}, input_.gamepadDeadZone));
  input_.Inject(InputEvent::Stick({inf, -inf}));
  Frame();
  EXPECT_EQ(input_.gamepadStick(), glm::vec2(0.0f));
  EXPECT_EQ(joystick_->direction(), glm::vec2(0.0f));

  // A drag that wanders off to no number and far off the screen keeps a finite direction.
  input_.Inject(InputEvent::PointerDown({300, 400}));
  input_.Inject(InputEvent::PointerMove({nan, 400}));
  input_.Inject(InputEvent::PointerMove({3e38f, -3e38f}));
  Frame();
  ASSERT_TRUE(joystick_->isDragging());
  const glm::vec2 dragged = joystick_->direction();
  EXPECT_TRUE(std::isfinite(dragged.x) && std::isfinite(dragged.y));
  EXPECT_NEAR(glm::length(dragged), 1.0f, 1e-5f);
  EXPECT_TRUE(std::isfinite(input_.pointerPosition().x));
  // A release at no number still ends the press.
  input_.Inject(InputEvent::PointerUp({nan, nan}));
  Frame();
  EXPECT_FALSE(input_.pointerHeld());
  EXPECT_FALSE(joystick_->isDragging());

  // A press at no number is no press; one far off the screen taps nothing.
  TapCounter& box = Box("Box", {0, 0.5f, 0});
  input_.Inject(InputEvent::PointerDown({nan, nan}));
  Frame();
  EXPECT_FALSE(input_.pointerDown());
  input_.InjectTap({-inf, inf});
  input_.InjectTap({1e30f, 1e30f});
  Frame();
  EXPECT_EQ(box.taps, 0);
  EXPECT_EQ(clicks_, 0);

  // Keys the layer does not know change nothing.
  input_.Inject(InputEvent::KeyDown(static_cast<Key>(-1)));
  input_.Inject(InputEvent::KeyDown(static_cast<Key>(200)));
  Frame();
  EXPECT_EQ(input_.keyDirection(), glm::vec2(0.0f));
}

TEST_F(InputLayer, TextThatIsNotUtf8IsNotTyped) {
  InputField& field = FocusedField();
  ASSERT_TRUE(field.isFocused());
  for (const char* bad : {"\xff", "\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"}) {
    input_.Inject(InputEvent::Typed(bad));
  }
  input_.Inject(InputEvent::Typed("Zo\xc3\xab \xf0\x9f\x9a\x97"));
  Frame();
  EXPECT_EQ(field.text(), "Zo\xc3\xab \xf0\x9f\x9a\x97");
}

TEST_F(InputLayer, TypingInAFocusedFieldDoesNotSteerOrTap) {
  InputField& field = FocusedField();
  ASSERT_TRUE(field.isFocused());
  input_.Inject(InputEvent::KeyDown(Key::Left));
  input_.Inject(InputEvent::Typed("a"));
  input_.Inject(InputEvent::KeyDown(Key::Backspace));
  input_.Inject(InputEvent::Typed("b"));
  input_.Inject(InputEvent::KeyDown(Key::Enter));
  Frame();
  EXPECT_EQ(field.text(), "b");
  EXPECT_FALSE(field.isFocused());
  EXPECT_FALSE(input_.pointerDown());  // enter submitted instead of tapping
  EXPECT_EQ(joystick_->direction(),
            glm::vec2(-1.0f, 0.0f));  // the held key counts once typing ends
}

}  // namespace
}  // namespace engine
