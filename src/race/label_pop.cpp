/*
 * Restarts a label's pop from a clean state: earlier tweens on the label, its transform and its
 * rect are killed before opacity and scale are reset and the new tweens start.
 */
#include "race/label_pop.h"

#include "platform/runtime/game_object.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/ui_shortcuts.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace vantrel {

void PopLabel(engine::tween::TweenManager& tweens, engine::Text& label, float rise, bool fade) {
  engine::Transform& transform = label.transform();
  engine::RectTransform* rect = label.gameObject().GetComponent<engine::RectTransform>();
  tweens.KillTarget(label);
  tweens.KillTarget(transform);
  if (rect) tweens.KillTarget(*rect);
  label.SetAlpha(1.0f);
  if (fade) engine::tween::Fade(tweens, label, 0.0f, 0.4f).SetDelay(0.4f);
  transform.SetLocalScale(glm::vec3(0.0f));
  engine::tween::Scale(tweens, transform, 1.0f, 0.4f).SetEase(engine::tween::Ease::OutSine);
  engine::tween::Scale(tweens, transform, 0.0f, 0.4f).SetDelay(0.4f);
  if (rect) {
    // The drift starts from where the label stands now, so a caller repeating pops puts it back
    // first, as CountingPanel::ShowStep does: from y 20, a rise of 30 ends at 50.
    engine::tween::AnchorPosY(tweens, *rect, rect->anchoredPosition().y + rise, 0.8f);
  }
}

}  // namespace vantrel
