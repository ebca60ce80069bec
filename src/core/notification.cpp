/*
 * Runs the whole life of a notice from Start: three kinds of tween are set going together, and the
 * end of the rise destroys the object.
 */
#include "core/notification.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/runtime/game_object.h"
#include "platform/runtime/scene.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/ui_shortcuts.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace vantrel {

namespace {
constexpr float kPopSeconds = 0.15f;
constexpr float kFadeSeconds = 0.25f;
}  // namespace

void Notification::Start() {
  auto* rect = GetComponent<engine::RectTransform>();
  // Notices are built by the game's templates: one without a rect transform is misassembled.
  if (!rect) throw std::logic_error(fmt::format("notice '{}' has no rect transform", name()));
  glm::vec2 at = rect->anchoredPosition();
  // Only the height is overwritten; x stays where the template put it.
  at.y = kStartY;
  rect->SetAnchoredPosition(at);
  // Grows from 0.4 of full size; the OutBack ease overshoots 1 before settling on it, which makes
  // the pop.
  engine::tween::Scale(*tweens_, transform(), 1.0f, kPopSeconds)
      .From(0.4f)
      .SetEase(engine::tween::Ease::OutBack);
  // The delay is 0.65 - 0.25 = 0.4 s, so the texts reach zero just as the rise ends and the object
  // goes.
  for (engine::Text* text : gameObject().GetComponentsInChildren<engine::Text>()) {
    engine::tween::Fade(*tweens_, *text, 0.0f, kFadeSeconds).SetDelay(kSeconds - kFadeSeconds);
  }
  engine::tween::AnchorPosY(*tweens_, *rect, kEndY, kSeconds)
      .SetEase(engine::tween::Ease::InOutSine)
      .OnComplete([this] { scene().Destroy(gameObject()); });
}

}  // namespace vantrel
