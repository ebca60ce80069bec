/*
 * Checks which element a screen point hits, how canvas groups combine down the hierarchy, and how
 * a press and a release become a click. The hit tests stack boxes on the same centre point, so
 * only draw order and the pass-through flags decide the answer. The button tests send pointer
 * events through ui_ and count clicks with a listener connected in SetUp.
 */
#include <gtest/gtest.h>

#include "platform/ui/canvas_group.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// Half of the fixture's 1080 x 1920 screen.
const glm::vec2 kCentre{540, 960};

class HitTest : public UiFixture {
 protected:
  // With the default position a box covers 440 to 640 by 860 to 1060 pixels, so boxes overlap
  // fully at kCentre and none reaches {10, 10}.
  Image& Box(GameObject& parent, const char* name, glm::vec2 position = {}) {
    return ui::CreateImage(scene(), name, parent,
                           ui::Place::At(glm::vec2(0.5f), position, {200, 200}), glm::vec4(1.0f));
  }
};

TEST_F(HitTest, LaterSiblingsAndChildrenAreOnTop) {
  Image& first = Box(root(), "First");
  Image& second = Box(root(), "Second");
  EXPECT_EQ(ui_.Raycast(kCentre), &second);
  Image& child = Box(first.gameObject(), "Child");
  EXPECT_EQ(ui_.Raycast(kCentre), &second);  // second draws after all of first's subtree
  // Second now draws before First and its subtree, which leaves First's child as the last thing
  // drawn at the centre.
  second.gameObject().SetAsFirstSibling();
  EXPECT_EQ(ui_.Raycast(kCentre), &child);
  EXPECT_EQ(ui_.Raycast({10, 10}), nullptr);
}

TEST_F(HitTest, HigherSortingOrderWinsWhateverTheCreationOrder) {
  Canvas& top = ui::CreateCanvas(scene(), "Top", 5);
  Image& over = Box(top.gameObject(), "Over");
  Image& under = Box(root(), "Under");  // made later, on the sort-order-0 canvas
  EXPECT_EQ(ui_.Raycast(kCentre), &over);
  // Below the fixture canvas's order of 0, so the same two boxes swap places without being
  // rebuilt.
  top.SetSortingOrder(-1);
  EXPECT_EQ(ui_.Raycast(kCentre), &under);
}

TEST_F(HitTest, PassThroughElementsAreSkipped) {
  Image& below = Box(root(), "Below");
  Image& label = Box(root(), "NotATarget");
  label.raycastTarget = false;
  EXPECT_EQ(ui_.Raycast(kCentre), &below);

  // Made last, so it lies in front of the other two until its group lets the ray through.
  Image& grouped = Box(root(), "InGroup");
  auto& group = grouped.gameObject().AddComponent<CanvasGroup>();
  EXPECT_EQ(ui_.Raycast(kCentre), &grouped);
  group.blocksRaycasts = false;
  EXPECT_EQ(ui_.Raycast(kCentre), &below);
  group.blocksRaycasts = true;
  group.SetEnabled(false);  // a disabled group adds nothing
  EXPECT_EQ(ui_.Raycast(kCentre), &grouped);

  grouped.gameObject().SetActive(false);
  EXPECT_EQ(ui_.Raycast(kCentre), &below);
  // Only the label is left under the point, and it is no raycast target, so the ray finds nothing.
  below.SetEnabled(false);
  EXPECT_EQ(ui_.Raycast(kCentre), nullptr);
}

TEST_F(HitTest, CanvasGroupsMultiplyAlphaAndAndTheirFlags) {
  GameObject& outer = ui::CreateRect(scene(), "Outer", root(), ui::Place::Fill()).gameObject();
  GameObject& inner = ui::CreateRect(scene(), "Inner", outer, ui::Place::Fill()).gameObject();
  Image& leaf = Box(inner, "Leaf");
  leaf.SetColor({1, 1, 1, 0.8f});
  auto& a = outer.AddComponent<CanvasGroup>();
  auto& b = inner.AddComponent<CanvasGroup>();
  a.SetAlpha(0.5f);
  b.SetAlpha(0.5f);
  a.interactable = false;

  // Alpha is the product 0.5 * 0.5 = 0.25, and one false flag on the way up is enough to turn the
  // result false. The leaf's own 0.8 is not part of the group state; it comes in when the quad is
  // painted.
  GroupState s = ResolveGroups(leaf.gameObject());
  EXPECT_FLOAT_EQ(s.alpha, 0.25f);
  EXPECT_FALSE(s.interactable);
  EXPECT_TRUE(s.blocksRaycasts);

  OverlayList painted;
  ui_.Paint(painted);
  ASSERT_EQ(painted.size(), 1u);
  EXPECT_FLOAT_EQ(painted[0].color.a, 0.8f * 0.25f);

  // Resolving stops at the inner group, so the outer alpha and its interactable = false no longer
  // count.
  b.ignoreParentGroups = true;
  s = ResolveGroups(leaf.gameObject());
  EXPECT_FLOAT_EQ(s.alpha, 0.5f);
  EXPECT_TRUE(s.interactable);

  a.SetAlpha(7.0f);  // clamped
  EXPECT_FLOAT_EQ(a.alpha(), 1.0f);
  b.SetAlpha(0.0f);
  // Without this the quad from the first paint could hide that a fully transparent group emits
  // none.
  painted.clear();
  ui_.Paint(painted);
  EXPECT_TRUE(painted.empty());
}

// Puts a 300 x 120 button on the screen centre and counts its clicks. The button spans 390 to 690
// by 900 to 1020 pixels, which decides which pointer positions in the tests are over it.
class ButtonTest : public UiFixture {
 protected:
  void SetUp() override {
    button_ =
        &ui::CreateButton(scene(), "Button", root(), ui::Place::At(glm::vec2(0.5f), {}, {300, 120}),
                          "Go", glm::vec4(1.0f));
    counter_ = button_->onClick.Connect([this] { ++clicks_; });
  }
  Button* button_ = nullptr;
  int clicks_ = 0;
  Connection counter_;
};

TEST_F(ButtonTest, AClickIsAPressAndAReleaseOverTheButton) {
  EXPECT_TRUE(ui_.PointerDown(kCentre));
  EXPECT_TRUE(button_->isPressed());
  // 100 pixels to the right is still inside the half width of 150, so the release need not be
  // where the press was.
  EXPECT_TRUE(ui_.PointerUp(kCentre + glm::vec2(100, 0)));
  EXPECT_EQ(clicks_, 1);

  // Released elsewhere: no click.
  ui_.PointerDown(kCentre);
  ui_.PointerMove({10, 10});
  ui_.PointerUp({10, 10});
  EXPECT_EQ(clicks_, 1);
  EXPECT_FALSE(button_->isPressed());

  // A press beside the button is not the UI's.
  EXPECT_FALSE(ui_.PointerDown({10, 10}));
  EXPECT_FALSE(ui_.PointerUp({10, 10}));
}

TEST_F(ButtonTest, ANotInteractableButtonBlocksThePointerButDoesNotClick) {
  // The group sits on the canvas object, so it reaches the button through the hierarchy. The
  // button must obey both this flag and its own: each is switched off in turn, and only the last
  // round, with both on, clicks.
  auto& group = root().AddComponent<CanvasGroup>();
  group.interactable = false;
  EXPECT_TRUE(ui_.PointerDown(kCentre));
  ui_.PointerUp(kCentre);
  EXPECT_EQ(clicks_, 0);
  group.interactable = true;
  button_->interactable = false;
  ui_.PointerDown(kCentre);
  ui_.PointerUp(kCentre);
  EXPECT_EQ(clicks_, 0);
  button_->interactable = true;
  ui_.PointerDown(kCentre);
  ui_.PointerUp(kCentre);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(ButtonTest, AListenerMayRemoveListenersWhileTheClickRuns) {
  int later = 0;
  Connection laterConnection;
  // Connected before the listener it removes, so in connection order the removal comes ahead of
  // that listener's turn in the same click. The lambda holds laterConnection by reference, which
  // is why it can be filled in afterwards.
  const Connection remover = button_->onClick.Connect([&] { laterConnection.Disconnect(); });
  laterConnection = button_->onClick.Connect([&] { ++later; });
  ui_.PointerDown(kCentre);
  ui_.PointerUp(kCentre);
  EXPECT_EQ(later, 1);  // removed for the next click only
  ui_.PointerDown(kCentre);
  ui_.PointerUp(kCentre);
  EXPECT_EQ(later, 1);
  EXPECT_EQ(clicks_, 2);
}

}  // namespace
}  // namespace engine::testing
