#include "core/notification.h"

#include <stdexcept>

#include "core/not_enough_money.h"
#include "core_fixture.h"
#include "platform/runtime/templates.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace vantrel::testing_core {
namespace {

class NotificationTest : public CoreFixture {
 protected:
  engine::RectTransform* notice_ = nullptr;
  engine::Text* text_ = nullptr;
  engine::Handle<engine::GameObject> object_;

  NotificationTest() {
    engine::GameObject& root = runtime_.scene().CreateObject("Notice");
    notice_ = &root.AddComponent<engine::RectTransform>();
    // Placed anywhere by whoever made it: the notice starts from its own height.
    notice_->SetAnchoredPosition({35.0f, 400.0f});
    text_ = &runtime_.scene().CreateObject("Text", &root).AddComponent<engine::Text>();
    root.AddComponent<Notification>(tweens_);
    object_ = engine::Handle<engine::GameObject>(&root);
  }
};

TEST_F(NotificationTest, RisesFromFiftyToOneHundredFortyInOutSineThenRemovesItself) {
  Frames(1);
  ASSERT_TRUE(object_);
  EXPECT_NEAR(notice_->anchoredPosition().y, Notification::kStartY, 3.0f);
  EXPECT_FLOAT_EQ(notice_->anchoredPosition().x, 35.0f);  // only the height moves
  // Half-way in time is half-way in height on an in-out sine.
  while (runtime_.time().time < 0.5 * Notification::kSeconds) Frames(1);
  EXPECT_NEAR(notice_->anchoredPosition().y, 0.5f * (Notification::kStartY + Notification::kEndY),
              4.0f);
  EXPECT_GT(text_->color().a, 0.99f);  // still readable
  while (runtime_.time().time < Notification::kSeconds - 0.05) Frames(1);
  ASSERT_TRUE(object_);
  EXPECT_LT(text_->color().a, 0.5f);  // fading as it goes
  Frames(6);
  EXPECT_FALSE(object_) << "the notice outlives its rise";
}

// Notices are the game's own templates: one built without the parts it moves is a misassembled
// game and stops it, naming the notice.
TEST_F(CoreFixture, ANoticeWithoutItsPartsStops) {
  engine::GameObject& bare = runtime_.scene().CreateObject("Bare Notice");
  bare.AddComponent<Notification>(tweens_);
  EXPECT_THROW(Frames(1), std::logic_error);

  runtime_.templates().Register(
      kNotEnoughMoneyNotice, [](engine::Scene & scene) -> auto& {
        return scene.CreateObject("Notice without a canvas group");
      });
  engine::GameObject& parent = runtime_.scene().CreateObject("Parent");
  try {
    SpawnNotEnoughMoneyNotification(runtime_, parent.transform());
    ADD_FAILURE() << "no throw";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(),
                 "template 'Notice/NotEnoughMoney' has no canvas group and rect transform");
  }
}

}  // namespace
}  // namespace vantrel::testing_core
