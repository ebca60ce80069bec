#include "core/progress_controller.h"

#include <algorithm>
#include <string>

#include "core/extentions.h"
#include "core/level.h"
#include "core/level_manager.h"
#include "core/managers.h"
#include "core/skipped_step.h"
#include "platform/runtime/game_object.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace VANTREL {

ProgressController::ProgressController(engine::Slider& lvlProgressSlider, engine::Text& attemptTxt)
    : _lvlProgressSlider(lvlProgressSlider), _attemptTxt(attemptTxt) {}

void ProgressController::Init() {
  if (engine::Slider* bar = _lvlProgressSlider.Get()) {
    if (LevelManager::s_IsBonusLvl) {
      Extentions::Hide(bar->gameObject());
    } else {
      Extentions::Show(bar->gameObject());
    }
  }
  if (engine::Text* label = _attemptTxt.Get()) {
    label->SetText("ATTEMPT: " + std::to_string(LevelManager::s_attemptCount));
  }
}

void ProgressController::SetProgress(float totalScore) {
  engine::Slider* bar = _lvlProgressSlider.Get();
  if (!bar) return;
  const VANTREL::LevelManager* levels = Managers::LevelManager.Get();
  const Level* level = levels ? levels->_currentLvl.Get() : nullptr;
  const float total = level ? level->TotalBaseScoreInLvl : 0.0f;
  const float t = total == 0.0f ? 0.0f : std::clamp(totalScore / total, 0.0f, 1.0f);
  const float target = bar->minValue() + (bar->maxValue() - bar->minValue()) * t;
  auto* tweens = engine::tween::TweenManager::Of(runtime());
  if (!tweens) {
    ReportSkippedOnce("ProgressController.SetProgress", "no tween manager; the bar jumps");
    bar->SetValue(target);
    return;
  }
  engine::Handle<engine::Slider> handle(bar);
  tweens
      ->To([handle] { return handle ? handle->value() : 0.0f; },
           [handle](float v) {
             if (handle) handle->SetValue(v);
           },
           target, 0.1f)
      .SetEase(engine::tween::Ease::InOutSine)
      .SetTarget(*bar);
}

void ProgressController::OnTimeComplete() {
  if (engine::Slider* bar = _lvlProgressSlider.Get()) Extentions::Hide(bar->gameObject());
}

}  // namespace VANTREL
