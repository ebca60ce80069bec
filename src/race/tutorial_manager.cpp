/*
 * Slows the game's time scale while three hint objects are visible, and undoes both on request.
 * DoTapTapAnim shows the objects, starts a tween on the runtime's timeScale and replays the hand
 * animation; StopTapAnim ends that tween, pauses the animation and puts time back.
 */
#include "race/tutorial_manager.h"

#include "core/object_helpers.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween_animation.h"
#include "platform/tween/tween_manager.h"

namespace vantrel {

TutorialManager::TutorialManager(engine::tween::TweenManager& tweens,
                                 engine::GameObject& tutorialBg, engine::GameObject& tapTapVisual,
                                 engine::tween::TweenAnimation& tapTapAnim)
    : tweens_(&tweens),
      tapTapAnim_(&tapTapAnim),
      tutorialBg_(&tutorialBg),
      tapTapVisual_(&tapTapVisual) {}

void TutorialManager::Awake() {
  ShowHint(false);
}

// The background's transform id doubles as the tween's id, so StopTapAnim can find the tween
// without a stored handle.
int TutorialManager::SlowDownId() const {
  return tutorialBg_->transform().GetInstanceID();
}

void TutorialManager::ShowHint(bool show) {
  engine::GameObject* pieces[] = {tutorialBg_, tapTapVisual_, &tapTapAnim_->gameObject()};
  for (engine::GameObject* piece : pieces) {
    if (show) {
      ObjectHelpers::Show(*piece);
    } else {
      ObjectHelpers::Hide(*piece);
    }
  }
}

bool TutorialManager::isShowing() const {
  return tutorialBg_->activeSelf();
}

void TutorialManager::DoTapTapAnim() {
  ShowHint(true);
  // In scaled time, like the game itself: the slow-down is gradual and never quite reaches 0.
  engine::Time& time = runtime().time();
  tweens_
      ->To([&time] { return time.timeScale; }, [&time](float s) { time.timeScale = s; }, 0.0f, 0.1f)
      .From(1.0f)
      .SetEase(engine::tween::Ease::OutCubic)
      .SetId(SlowDownId());
  tapTapAnim_->RecreateAndPlay();
}

void TutorialManager::StopTapAnim() {
  // Killed before timeScale is set below: a slow-down still running would write its own value over
  // the 1.
  tweens_->Kill(SlowDownId());
  tapTapAnim_->Pause();
  ShowHint(false);
  runtime().time().timeScale = 1.0f;
}

}  // namespace vantrel
