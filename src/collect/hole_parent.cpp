/*
 * Runs the collect phase from level set-up to the hand-over. Init resets the scores, the bar, the
 * scale and the camera. A swallowed value goes into a total and into a partial sum; when the size
 * data allows an upgrade, the partial sum is emptied and a routine grows the hole. isTimeComplete_
 * closes the phase: it stops further growth, and the closing scale tween leads on to the result or
 * the race.
 */
#include "collect/hole_parent.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "collect/field_layout.h"
#include "collect/hole_controller.h"
#include "collect/level.h"
#include "collect/magnet.h"
#include "collect/my_timer.h"
#include "core/camera_director.h"
#include "core/game_session.h"
#include "core/level_progress.h"
#include "core/level_result.h"
#include "core/object_helpers.h"
#include "core/race_hand_over.h"
#include "core/size_data_asset.h"
#include "feedback/game_audio.h"
#include "platform/render/particle_system.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/ui_shortcuts.h"
#include "platform/ui/image.h"

namespace vantrel {

using engine::tween::Ease;
using engine::tween::TweenManager;

HoleParent::HoleParent(Setup setup)
    : tweens_(&setup.tweens),
      audio_(&setup.audio),
      setTotalScore_(&setup.setTotalScore),
      onCompleteTimeOrConsumedAll_(&setup.onCompleteTimeOrConsumedAll),
      sizeDataAsset_(&setup.sizeData),
      holeController_(&setup.holeController),
      vC_(&setup.vC),
      myTimer_(&setup.myTimer),
      fillImg_(&setup.fillImg),
      holeColl_(&setup.holeColl),
      controlTutorial_(&setup.controlTutorial),
      effectParticle_(&setup.effectParticle),
      upgradeParticles_(&setup.upgradeParticles),
      notificationsParent_(&setup.notificationsParent),
      sizeUpNotice_(std::move(setup.sizeUpNotice)),
      fieldLayout_(&setup.fieldLayout),
      race_(&setup.race),
      timeUp_(setup.myTimer.onTimeUp.Connect([this] { OnCompleteTime(); })) {}

namespace {

Level* CurrentLevel(engine::Runtime& runtime) {
  return LevelProgress::Of(runtime)->CurrentLevel();
}

}  // namespace

// The kill comes first, or a scale tween still running could write its own size over the 0.
void HoleParent::Vanish() {
  tweens_->Kill(kScaleTweenId);
  TweenScale(0.0f, 0.0f);
}

void HoleParent::Init() {
  // The field differs from level to level; lay it out before the hole is placed on it.
  if (Level* level = CurrentLevel(runtime())) {
    auto* data = level->GetComponent<LevelFieldData>();
    // A level without field data leaves the layout as it was.
    if (data) fieldLayout_->Apply(data->field);
  }
  // Cleared for each level, or OnCompleteTime would return at once and growth would stay blocked.
  isTimeComplete_ = false;
  effectParticle_->Play();
  tempScore_ = 0.0f;
  totalScore_ = 0.0f;
  setTotalScore_->Raise(0.0f);
  holeController_->OnInit();
  race_->InitRace();
  // The first level has no timer; it shows the steering hint instead.
  if (GameSession::Of(runtime()).lvlCount != 0) {
    ObjectHelpers::Hide(*controlTutorial_);
    myTimer_->SetTimerOnInitialize();
  } else {
    myTimer_->StopTimerAndHide();
    ObjectHelpers::Show(*controlTutorial_);
  }
  // Tweens left from the level before would go on changing the bar and the scale set below.
  tweens_->Kill(kScaleTweenId);
  tweens_->Kill(kFillImgTweenId);
  fillImg_->SetFillAmount(0.0f);
  // The upgrade data was reloaded by the registry's initialisation a frame ago.
  transform().SetPosition(glm::vec3(0.0f));
  SetScale(sizeDataAsset_->GetSizeBeforePlay());
  if (Magnet* magnet = gameObject().GetComponentInChildren<Magnet>(true)) {
    magnet->SetRadius(holeColl_->radius());
  }
  vC_->ChangeTarget(&transform());
  vC_->SetOffsetOnButtonUpgradeBasis(0.0f, Ease::Linear);
  vC_->SetInitialRotations();
}

void HoleParent::SetScale(float scale) {
  transform().SetLocalScale(glm::vec3(scale));
  holeController_->OnUpgradeSize();
}

// Does not stop an earlier scale tween: callers kill it by id first where they need to. The tween
// is returned so that OnCompleteTime can add its completion step.
engine::tween::Tween HoleParent::TweenScale(float scale, float time) {
  // The hole's outline follows the scale at every step.
  return engine::tween::Scale(*tweens_, transform(), scale, time)
      .SetEase(Ease::InOutSine)
      .SetId(kScaleTweenId)
      .OnUpdate([this] { holeController_->OnUpgradeSize(); });
}

void HoleParent::OnGameStart() {
  ObjectHelpers::Hide(*controlTutorial_);
  holeController_->StartInput();
  if (GameSession::Of(runtime()).lvlCount != 0) myTimer_->StartTimer();
  holeController_->SetSpeedBeforePlay(0.0f);
}

void HoleParent::IncreaseScore(float additionalScore) {
  totalScore_ += additionalScore;
  setTotalScore_->Raise(totalScore_);
  tempScore_ += additionalScore;
  // After the end of the phase objects still count towards the total, nothing else.
  if (isTimeComplete_) return;
  const int r = sizeDataAsset_->GetNextLvlValue();
  // With r = 50 a partial sum of 20 fills the bar to 0.4, and 60 is clamped to 1. An r of 0 would
  // divide by zero, so the bar shows 0.
  const float f = r == 0 ? 0.0f : std::clamp(tempScore_ / static_cast<float>(r), 0.0f, 1.0f);
  tweens_->Kill(kFillImgTweenId);
  engine::tween::FillAmount(*tweens_, *fillImg_, f, 0.2f).SetId(kFillImgTweenId);
  if (sizeDataAsset_->CanUpgrade(tempScore_)) {
    // Score beyond the threshold is dropped, not carried over.
    tempScore_ = 0.0f;
    // Done before the wait in the routine, so values swallowed meanwhile count towards the
    // following step.
    sizeDataAsset_->UpgradeOnRunTime();
    StartRoutine(GrowAfterBarFills());
  }
}

// The wait is as long as the 0.2 s fill tween in IncreaseScore; change the two together.
engine::Routine HoleParent::GrowAfterBarFills() {
  // The bar is seen full before the hole grows.
  co_await engine::WaitForSeconds(0.2f);
  holeController_->SetRunTimeSpeed(0.4f);
  audio_->UpgradeSize();
  IncSize(0.4f);
}

// The phase can end during the routine's wait. Growing then would kill the closing scale tween,
// and the result or race that starts on its completion would not follow.
void HoleParent::IncSize(float time) {
  if (isTimeComplete_) return;
  if (!sizeUpNotice_.empty() && runtime().templates().Has(sizeUpNotice_)) {
    runtime().templates().Instantiate(scene(), sizeUpNotice_, &notificationsParent_->gameObject());
  }
  upgradeParticles_->Play();
  tweens_->Kill(kFillImgTweenId);
  // With time 0.4 the bar empties in 0.2 s, the hole grows for 0.4 s and the camera call gets 0.8.
  engine::tween::FillAmount(*tweens_, *fillImg_, 0.0f, time * 0.5f).SetId(kFillImgTweenId);
  tweens_->Kill(kScaleTweenId);
  TweenScale(sizeDataAsset_->GetSizeWhileRunTime(), time);
  vC_->SetRunTimeOffset(time * 2.0f, Ease::InOutSine);
}

void HoleParent::OnUpgradeSizeByButton() {
  upgradeParticles_->Play();
  // An earlier scale tween is left to run.
  TweenScale(sizeDataAsset_->GetSizeBeforePlay(), 0.1f);
  vC_->SetOffsetOnButtonUpgradeBasis(0.1f, Ease::InOutSine);
}

void HoleParent::OnCompleteTime() {
  if (isTimeComplete_) return;
  // Set before the event is raised, so a call made in response to it returns at once.
  isTimeComplete_ = true;
  TraceCollectEnd();
  onCompleteTimeOrConsumedAll_->Raise();
  effectParticle_->Stop(true);
  holeController_->StopInput();
  myTimer_->StopTimerAndHide();
  vC_->SetOffsetOnCompleteTimer(0.7f, Ease::InOutSine);
  engine::tween::FillAmount(*tweens_, *fillImg_, 0.0f, 0.35f);
  tweens_->Kill(kScaleTweenId);
  TweenScale(1.0f, 0.7f).OnComplete([this] {
    if (GameSession::Of(runtime()).isBonusLvl) {
      LevelResult::Of(runtime())->Result(true);
    } else {
      race_->StartRaceModule([this] { Vanish(); });
    }
  });
}

void HoleParent::TraceCollectEnd() {
  engine::Runtime& rt = runtime();
  const LevelProgress* levels = LevelProgress::Of(rt);
  const Level* level = levels->CurrentLevel();
  const int swallowed = levels->TotalGrabbedCount();
  const int objects = levels->TotalObstacles();
  // The reason is worked out from the counts, not from the caller: 40 of 40 is all swallowed, 39
  // of 40 is time up, and so is having no level.
  const char* why = level && swallowed >= objects ? "all swallowed" : "time up";
  rt.Trace({{"ev", "phase"},
            {"name", "collect_end"},
            {"detail", fmt::format("level {}: {}, {} of {} objects",
                                   GameSession::Of(rt).lvlCount + 1, why, swallowed, objects)}});
}

// Scale tweens call back into this object, so none may outlive it.
void HoleParent::OnDestroy() {
  // The game scene is going: every running tween of the game goes with it, uncompleted.
  tweens_->KillAll();
}

}  // namespace vantrel
