/*
 * Plays a notice's whole life from Start with tweens that run side by side: a pop in scale, a late
 * fade of its texts, and a rise whose end destroys the object.
 */
#include "collect/floating_notice.h"

#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/ui_shortcuts.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace VANTREL {

void FloatingNotice::Start() {
  auto* rect = GetComponent<engine::RectTransform>();
  if (!rect) {
    // Without a rect there is no rise to run, and so nothing that would later remove the notice.
    engine::log::Error("notice '{}' has no rect transform; it is removed at once", name());
    scene().Destroy(gameObject());
    return;
  }
  engine::tween::Scale(*tweens_, transform(), 1.0f, 0.18f)
      .From(0.4f)
      .SetEase(engine::tween::Ease::OutBack);
  for (engine::Text* text : gameObject().GetComponentsInChildren<engine::Text>()) {
    // The delay makes the fade end together with the rise: a duration of 1.35 starts it at 1.0.
    engine::tween::Fade(*tweens_, *text, 0.0f, 0.35f).SetDelay(duration_ - 0.35f);
  }
  engine::tween::AnchorPosY(*tweens_, *rect, rect->anchoredPosition().y + rise_, duration_)
      .SetEase(engine::tween::Ease::OutCubic)
      .OnComplete([this] { scene().Destroy(gameObject()); });
}

}  // namespace VANTREL
