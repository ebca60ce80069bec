#include "collect/floating_notice.h"

#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/ui_shortcuts.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace VANTREL {

void FloatingNotice::Start() {
  auto* tweens = engine::tween::TweenManager::Of(runtime());
  auto* rect = GetComponent<engine::RectTransform>();
  if (!tweens || !rect) {
    scene().Destroy(gameObject());
    return;
  }
  engine::tween::Scale(*tweens, transform(), 1.0f, 0.18f)
      .From(0.4f)
      .SetEase(engine::tween::Ease::OutBack);
  for (engine::Text* text : gameObject().GetComponentsInChildren<engine::Text>()) {
    engine::tween::Fade(*tweens, *text, 0.0f, 0.35f).SetDelay(duration_ - 0.35f);
  }
  engine::tween::AnchorPosY(*tweens, *rect, rect->anchoredPosition().y + rise_, duration_)
      .SetEase(engine::tween::Ease::OutCubic)
      .OnComplete([this] { scene().Destroy(gameObject()); });
}

}  // namespace VANTREL
