#include "collect/hole_parent.h"

#include <fmt/format.h>

#include <algorithm>

#include "collect/camera_director.h"
#include "collect/field_layout.h"
#include "collect/hole_controller.h"
#include "collect/magnet.h"
#include "collect/my_timer.h"
#include "core/game_manager.h"
#include "core/level.h"
#include "core/level_manager.h"
#include "core/managers.h"
#include "core/object_helpers.h"
#include "feedback/audio_manager.h"
#include "meta/size_data_so.h"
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
      _setTotalScore_float(&setup.setTotalScore),
      _OnCompleteTimeOrConsumedAll(&setup.onCompleteTimeOrConsumedAll),
      _sizeData_SO(&setup.sizeData),
      _holeController(setup.holeController),
      _vC(setup.vC),
      _myTimer(setup.myTimer),
      _fillImg(setup.fillImg),
      _holeColl(setup.holeColl),
      _controlTutorial(setup.controlTutorial),
      _effectParticle(setup.effectParticle),
      _upgradeParticles(setup.upgradeParticles),
      _notificationsParent(setup.notificationsParent),
      sizeUpNotice_(std::move(setup.sizeUpNotice)),
      fieldLayout_(setup.fieldLayout) {}

namespace {

Level* CurrentLevel(engine::Runtime& runtime) {
  return Managers::LevelManager(runtime)->_currentLvl.Get();
}

}  // namespace

void HoleParent::Init() {
  // The field differs from level to level; lay it out before the hole is placed on it.
  if (Level* level = CurrentLevel(runtime())) {
    auto* data = level->GetComponent<LevelFieldData>();
    if (FieldLayout* layout = fieldLayout_.Get(); layout && data) layout->Apply(data->field);
  }
  _isTimeComplete = false;
  if (engine::ParticleSystem* effect = _effectParticle.Get()) effect->Play();
  _totalValueOfFired = 0.0f;
  _tempScore = 0.0f;
  _totalScore = 0.0f;
  _setTotalScore_float->Raise(0.0f);
  if (HoleController* controller = _holeController.Get()) controller->OnInit();
  InitRace();
  // The first level has no timer; it shows the steering hint instead.
  engine::GameObject* tutorial = _controlTutorial.Get();
  MyTimer* timer = _myTimer.Get();
  if (LevelManager::s_lvlCount(runtime()) != 0) {
    if (tutorial) ObjectHelpers::Hide(*tutorial);
    if (timer) timer->SetTimerOnInitialize();
  } else {
    if (timer) timer->StopTimerAndHide();
    if (tutorial) ObjectHelpers::Show(*tutorial);
  }
  tweens_->Kill(s_scaleTweenId);
  tweens_->Kill(s_fillImgTweenId);
  if (engine::Image* fill = _fillImg.Get()) fill->SetFillAmount(0.0f);
  // The upgrade data was reloaded by the registry's initialisation a frame ago.
  transform().SetPosition(glm::vec3(0.0f));
  SetScale(_sizeData_SO->GetSizeBeforePlay());
  if (Magnet* magnet = gameObject().GetComponentInChildren<Magnet>(true)) {
    magnet->SetRadius(_holeColl ? _holeColl->radius() : 0.0f);
  }
  if (CameraDirector* camera = _vC.Get()) {
    camera->ChangeTarget(&transform());
    camera->SetOffsetOnButtonUpgradeBasis(0.0f, Ease::Linear);
    camera->SetInitialRotations();
  }
}

void HoleParent::SetScale(float scale) {
  transform().SetLocalScale(glm::vec3(scale));
  if (HoleController* controller = _holeController.Get()) controller->OnUpgradeSize();
}

engine::tween::Tween HoleParent::TweenScale(float scale, float time) {
  // The hole's outline follows the scale at every step.
  return engine::tween::Scale(*tweens_, transform(), scale, time)
      .SetEase(Ease::InOutSine)
      .SetId(s_scaleTweenId)
      .OnUpdate([this] {
        if (HoleController* controller = _holeController.Get()) controller->OnUpgradeSize();
      });
}

void HoleParent::OnGameStart() {
  if (engine::GameObject* tutorial = _controlTutorial.Get()) ObjectHelpers::Hide(*tutorial);
  HoleController* controller = _holeController.Get();
  if (controller) controller->StartInput();
  if (LevelManager::s_lvlCount(runtime()) != 0) {
    if (MyTimer* timer = _myTimer.Get()) timer->StartTimer();
  }
  if (controller) controller->SetSpeedBeforePlay(0.0f);
}

void HoleParent::IncreaseScore(float additionatScore) {
  _totalScore += additionatScore;
  _setTotalScore_float->Raise(_totalScore);
  _tempScore += additionatScore;
  // After the end of the phase objects still count towards the total, nothing else.
  if (_isTimeComplete) return;
  const int r = _sizeData_SO->GetNextLvlValue();
  const float f = r == 0 ? 0.0f : std::clamp(_tempScore / static_cast<float>(r), 0.0f, 1.0f);
  if (engine::Image* fill = _fillImg.Get()) {
    tweens_->Kill(s_fillImgTweenId);
    engine::tween::FillAmount(*tweens_, *fill, f, 0.2f).SetId(s_fillImgTweenId);
  }
  if (_sizeData_SO->CanUpgrade(_tempScore)) {
    // Score beyond the threshold is dropped, not carried over.
    _tempScore = 0.0f;
    _sizeData_SO->UpgradeOnRunTime();
    StartRoutine(GrowAfterBarFills());
  }
}

engine::Routine HoleParent::GrowAfterBarFills() {
  // The bar is seen full before the hole grows.
  co_await engine::WaitForSeconds(0.2f);
  if (HoleController* controller = _holeController.Get()) controller->SetRunTimeSpeed(0.4f);
  if (AudioManager* audio = AudioManager::instance(runtime())) audio->UpgradeSize();
  IncSize(0.4f);
}

void HoleParent::IncSize(float time) {
  if (_isTimeComplete) return;
  if (!sizeUpNotice_.empty() && runtime().templates().Has(sizeUpNotice_)) {
    engine::GameObject* parent =
        _notificationsParent ? &_notificationsParent->gameObject() : nullptr;
    runtime().templates().Instantiate(scene(), sizeUpNotice_, parent);
  }
  if (engine::ParticleSystem* burst = _upgradeParticles.Get()) burst->Play();
  if (engine::Image* fill = _fillImg.Get()) {
    tweens_->Kill(s_fillImgTweenId);
    engine::tween::FillAmount(*tweens_, *fill, 0.0f, time * 0.5f).SetId(s_fillImgTweenId);
  }
  tweens_->Kill(s_scaleTweenId);
  TweenScale(_sizeData_SO->GetSizeWhileRunTime(), time);
  if (CameraDirector* camera = _vC.Get()) camera->SetRunTimeOffset(time * 2.0f, Ease::InOutSine);
}

void HoleParent::OnUpgradeSizeByButton() {
  if (engine::ParticleSystem* burst = _upgradeParticles.Get()) burst->Play();
  // An earlier scale tween is left to run.
  TweenScale(_sizeData_SO->GetSizeBeforePlay(), 0.1f);
  if (CameraDirector* camera = _vC.Get()) {
    camera->SetOffsetOnButtonUpgradeBasis(0.1f, Ease::InOutSine);
  }
}

void HoleParent::OnCompleteTime() {
  if (_isTimeComplete) return;
  _isTimeComplete = true;
  TraceCollectEnd();
  _OnCompleteTimeOrConsumedAll->Raise();
  if (engine::ParticleSystem* effect = _effectParticle.Get()) effect->Stop(true);
  if (HoleController* controller = _holeController.Get()) controller->StopInput();
  if (MyTimer* timer = _myTimer.Get()) timer->StopTimerAndHide();
  if (CameraDirector* camera = _vC.Get()) camera->SetOffsetOnCompleteTimer(0.7f, Ease::InOutSine);
  if (engine::Image* fill = _fillImg.Get()) engine::tween::FillAmount(*tweens_, *fill, 0.0f, 0.35f);
  tweens_->Kill(s_scaleTweenId);
  TweenScale(1.0f, 0.7f).OnComplete([this] {
    if (LevelManager::s_IsBonusLvl(runtime())) {
      Managers::GameManager(runtime())->Result(true);
    } else {
      StartRaceModule();
    }
  });
}

void HoleParent::TraceCollectEnd() {
  engine::Runtime& rt = runtime();
  const LevelManager* levels = Managers::LevelManager(rt);
  const Level* level = levels->_currentLvl.Get();
  const int swallowed = levels->_totalGrabbedCount;
  const int objects = level ? level->TotalObstacles : 0;
  const char* why = level && swallowed >= objects ? "all swallowed" : "time up";
  rt.Trace({{"ev", "phase"},
            {"name", "collect_end"},
            {"detail", fmt::format("level {}: {}, {} of {} objects",
                                   LevelManager::s_lvlCount(rt) + 1, why, swallowed, objects)}});
}

void HoleParent::OnDestroy() {
  // The game scene is going: every running tween of the game goes with it, uncompleted.
  tweens_->KillAll();
}

}  // namespace vantrel
