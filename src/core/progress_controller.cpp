/*
 * Drives the collect phase's HUD: Init sets it up for the level, SetProgress moves the bar as the
 * score grows, and OnTimeComplete hides it again. The bonus flag and attempt number come from the
 * run's session, and the full score from the level's progress record.
 */
#include "core/progress_controller.h"

#include <algorithm>
#include <string>

#include "core/game_session.h"
#include "core/level_progress.h"
#include "core/object_helpers.h"
#include "platform/runtime/game_object.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace vantrel {

ProgressController::ProgressController(engine::tween::TweenManager& tweens,
                                       engine::Slider& lvlProgressSlider, engine::Text& attemptTxt,
                                       engine::GameObject& infoPlate)
    : tweens_(&tweens),
      lvlProgressSlider_(&lvlProgressSlider),
      attemptTxt_(&attemptTxt),
      infoPlate_(&infoPlate) {}

void ProgressController::Init() {
  if (GameSession::Of(runtime()).isBonusLvl) {
    ObjectHelpers::Hide(lvlProgressSlider_->gameObject());
  } else {
    // Shown explicitly because OnTimeComplete or a bonus level may have hidden the bar before.
    ObjectHelpers::Show(lvlProgressSlider_->gameObject());
  }
  ObjectHelpers::Show(*infoPlate_);
  attemptTxt_->SetText("ATTEMPT: " + std::to_string(GameSession::Of(runtime()).attemptCount));
}

void ProgressController::SetProgress(float totalScore) {
  engine::Slider* bar = lvlProgressSlider_;
  const float total = LevelProgress::Of(runtime())->TotalBaseScoreInLvl();
  // A level with no base score would divide by zero, so it counts as no progress. The clamp stops
  // a score above the total at a full bar: 50 of 200 gives 0.25, and 250 of 200 gives 1.
  const float t = total == 0.0f ? 0.0f : std::clamp(totalScore / total, 0.0f, 1.0f);
  // Maps the share onto the slider's own range: 0.25 on a slider from 0 to 100 is 25.
  const float target = bar->minValue() + (bar->maxValue() - bar->minValue()) * t;
  engine::Handle<engine::Slider> handle(bar);
  // Both callbacks go through the handle, so a tween that outlasts the slider reads 0 and writes
  // nothing.
  tweens_
      ->To([handle] { return handle ? handle->value() : 0.0f; },
           [handle](float v) {
             if (handle) handle->SetValue(v);
           },
           target, 0.1f)
      .SetEase(engine::tween::Ease::InOutSine)
      .SetTarget(*bar);
}

void ProgressController::OnTimeComplete() {
  ObjectHelpers::Hide(lvlProgressSlider_->gameObject());
  ObjectHelpers::Hide(*infoPlate_);
}

}  // namespace vantrel
