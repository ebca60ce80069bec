/*
 * Builds the notice from its template and, as a separate step, animates it out and destroys it.
 * Spawning checks for the two parts that the animation needs, so the group it returns can be
 * passed straight to FloatNoticeAway.
 */
#include "core/not_enough_money.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/runtime/templates.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/ui_shortcuts.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace vantrel {

engine::CanvasGroup* SpawnNotEnoughMoneyNotification(engine::Runtime& runtime,
                                                     engine::Transform& parent) {
  engine::GameObject* notice =
      runtime.templates().Instantiate(runtime.scene(), kNotEnoughMoneyNotice, &parent.gameObject());
  auto* group = notice->GetComponent<engine::CanvasGroup>();
  // The template is the game's own: one without these parts is a misassembled game.
  if (!group || !notice->GetComponent<engine::RectTransform>()) {
    throw std::logic_error(
        fmt::format("template '{}' has no canvas group and rect transform", kNotEnoughMoneyNotice));
  }
  return group;
}

void FloatNoticeAway(engine::tween::TweenManager& tweens, engine::CanvasGroup& notice) {
  engine::tween::Fade(tweens, notice, 0.0f, 1.0f);
  // Dereferenced without a check: a notice that did not come from the spawn function must have a
  // rect transform on the same object.
  auto& rect = *notice.GetComponent<engine::RectTransform>();
  engine::GameObject* root = &notice.gameObject();
  // The rise is relative to where the notice stands, so y 20 ends at 120. It lasts as long as the
  // fade, and its completion removes the whole object.
  engine::tween::AnchorPosY(tweens, rect, rect.anchoredPosition().y + 100.0f, 1.0f)
      .OnComplete([root, &runtime = notice.runtime()] { runtime.scene().Destroy(*root); });
}

}  // namespace vantrel
