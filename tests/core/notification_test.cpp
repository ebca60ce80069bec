#include "core/notification.h"

#include "core_fixture.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace vantrel::testing_core {
namespace {

class NotificationTest : public CoreFixture {
 protected:
  engine::RectTransform* notice = nullptr;
  engine::Text* text = nullptr;
  engine::Handle<engine::GameObject> object;

  NotificationTest() {
    engine::GameObject& root = runtime.scene().CreateObject("Notice");
    notice = &root.AddComponent<engine::RectTransform>();
    // Placed anywhere by whoever made it: the notice starts from its own height.
    notice->SetAnchoredPosition({35.0f, 400.0f});
    text = &runtime.scene().CreateObject("Text", &root).AddComponent<engine::Text>();
    root.AddComponent<Notification>(tweens);
    object = engine::Handle<engine::GameObject>(&root);
  }
};

TEST_F(NotificationTest, RisesFromFiftyToOneHundredFortyInOutSineThenRemovesItself) {
  Frames(1);
  ASSERT_TRUE(object);
  EXPECT_NEAR(notice->anchoredPosition().y, Notification::kStartY, 3.0f);
  EXPECT_FLOAT_EQ(notice->anchoredPosition().x, 35.0f);  // only the height moves
  // Half-way in time is half-way in height on an in-out sine.
  while (runtime.time().time < 0.5 * Notification::kSeconds) Frames(1);
  EXPECT_NEAR(notice->anchoredPosition().y, 0.5f * (Notification::kStartY + Notification::kEndY),
              4.0f);
  EXPECT_GT(text->color().a, 0.99f);  // still readable
  while (runtime.time().time < Notification::kSeconds - 0.05) Frames(1);
  ASSERT_TRUE(object);
  EXPECT_LT(text->color().a, 0.5f);  // fading as it goes
  Frames(6);
  EXPECT_FALSE(object) << "the notice outlives its rise";
}

}  // namespace
}  // namespace vantrel::testing_core
