#include "collect/hole_parent.h"

#include <fmt/format.h>

#include <algorithm>

#include "collect/camera_director.h"
#include "collect/field_layout.h"
#include "collect/hole_controller.h"
#include "collect/magnet.h"
#include "collect/my_timer.h"
#include "core/extentions.h"
#include "core/game_manager.h"
#include "core/level.h"
#include "core/level_manager.h"
#include "core/managers.h"
#include "core/skipped_step.h"
#include "feedback/audio_manager.h"
#include "meta/size_data_so.h"
#include "meta/upgrade_assets.h"
#include "platform/render/particle_system.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/ui_shortcuts.h"
#include "platform/ui/image.h"

namespace VANTREL {

using engine::tween::Ease;
using engine::tween::TweenManager;

HoleParent::HoleParent(Setup setup)
    : _setTotalScore_float(setup.setTotalScore),
      _OnCompleteTimeOrConsumedAll(setup.onCompleteTimeOrConsumedAll),
      _sizeData_SO(setup.sizeData),
      _controlTutorial(setup.controlTutorial),
      _effectParticle(setup.effectParticle),
      _upgradeParticles(setup.upgradeParticles),
      _holeController(setup.holeController),
      _vC(setup.vC),
      _myTimer(setup.myTimer),
      _fillImg(setup.fillImg),
      _holeColl(setup.holeColl),
      _notificationsParent(setup.notificationsParent),
      sizeUpNotice_(std::move(setup.sizeUpNotice)),
      fieldLayout_(setup.fieldLayout),
      shareToWinWithoutRace_(setup.shareToWinWithoutRace),
      upgradesWithoutManager_(setup.upgradesWithoutManager) {}

namespace {

Level* CurrentLevel() {
  LevelManager* levels = Managers::LevelManager.Get();
  return levels ? levels->_currentLvl.Get() : nullptr;
}

}  // namespace

void HoleParent::Init() {
  // The upgrade manager initialises the upgrade data one frame earlier; without it, do it here
  // so the growth restarts at every level.
  if (!Managers::UpgradeManager && upgradesWithoutManager_) {
    ReportSkippedOnce("HoleParent.Init: upgrade data",
                      "no UpgradeManager in this build; the hole initialises the upgrade data");
    UpgradeAssets& upgrades = *upgradesWithoutManager_;
    if (upgrades.time) upgrades.time->Init();
    if (upgrades.size) {
      upgrades.size->Init();
      upgrades.size->SetOffsetEndValue();
    }
    if (upgrades.power) upgrades.power->Init();
  }
  // The field differs from level to level; lay it out before the hole is placed on it.
  if (Level* level = CurrentLevel()) {
    auto* data = level->GetComponent<LevelFieldData>();
    if (FieldLayout* layout = fieldLayout_.Get(); layout && data) layout->Apply(data->field);
  }
  // 1-2.
  _isTimeComplete = false;
  if (engine::ParticleSystem* effect = _effectParticle.Get()) effect->Play();
  _totalValueOfFired = 0.0f;
  _tempScore = 0.0f;
  _totalScore = 0.0f;
  if (_setTotalScore_float) _setTotalScore_float->Raise(0.0f);
  // 3.
  if (HoleController* controller = _holeController.Get()) controller->OnInit();
  ReportSkippedOnce("HoleParent.Init: gauge",
                    "the acceleration gauge is not in this build; it is not reset");
  // 4. The first level has no timer.
  engine::GameObject* tutorial = _controlTutorial.Get();
  MyTimer* timer = _myTimer.Get();
  if (LevelManager::s_lvlCount != 0) {
    if (tutorial) Extentions::Hide(*tutorial);
    if (timer) timer->SetTimerOnInitialize();
  } else {
    if (timer) timer->StopTimerAndHide();
    if (tutorial) Extentions::Show(*tutorial);
  }
  // 5.
  if (TweenManager* tweens = TweenManager::Of(runtime())) {
    tweens->Kill(s_scaleTweenId);
    tweens->Kill(s_fillImgTweenId);
  }
  if (engine::Image* fill = _fillImg.Get()) fill->SetFillAmount(0.0f);
  // 6.
  transform().SetPosition(glm::vec3(0.0f));
  SetScale(SizeBeforePlay());
  // 7.
  if (Magnet* magnet = gameObject().GetComponentInChildren<Magnet>(true)) {
    magnet->SetRadius(_holeColl ? _holeColl->radius() : 0.0f);
  }
  // 8.
  if (CameraDirector* camera = _vC.Get()) {
    camera->ChangeTarget(&transform());
    camera->SetOffsetOnButtonUpgradeBasis(0.0f, Ease::Linear);
    camera->SetInitialRotations();
  }
  // 9-10: the race's track, cars and countdown come with the race.
  ReportSkippedOnce("HoleParent.Init: countdown",
                    "the race countdown is not in this build; it is not reset");
}

float HoleParent::SizeBeforePlay() const {
  return _sizeData_SO ? _sizeData_SO->GetSizeBeforePlay() : 1.0f;
}

void HoleParent::SetScale(float scale) {
  transform().SetLocalScale(glm::vec3(scale));
  if (HoleController* controller = _holeController.Get()) controller->OnUpgradeSize();
}

engine::tween::Tween HoleParent::TweenScale(TweenManager& tweens, float scale, float time) {
  // The hole's outline follows the scale at every step.
  return engine::tween::Scale(tweens, transform(), scale, time)
      .SetEase(Ease::InOutSine)
      .SetId(s_scaleTweenId)
      .OnUpdate([this] {
        if (HoleController* controller = _holeController.Get()) controller->OnUpgradeSize();
      });
}

void HoleParent::OnGameStart() {
  if (engine::GameObject* tutorial = _controlTutorial.Get()) Extentions::Hide(*tutorial);
  HoleController* controller = _holeController.Get();
  if (controller) controller->StartInput();
  if (LevelManager::s_lvlCount != 0) {
    if (MyTimer* timer = _myTimer.Get()) timer->StartTimer();
  }
  if (controller) controller->SetSpeedBeforePlay(0.0f);
}

void HoleParent::IncreaseScore(float additionatScore) {
  _totalScore += additionatScore;
  if (_setTotalScore_float) _setTotalScore_float->Raise(_totalScore);
  _tempScore += additionatScore;
  // After the end of the phase objects still count towards the total, nothing else.
  if (_isTimeComplete || !_sizeData_SO) return;
  const int r = _sizeData_SO->GetNextLvlValue();
  const float f = r == 0 ? 0.0f : std::clamp(_tempScore / static_cast<float>(r), 0.0f, 1.0f);
  TweenManager* tweens = TweenManager::Of(runtime());
  engine::Image* fill = _fillImg.Get();
  if (tweens && fill) {
    tweens->Kill(s_fillImgTweenId);
    engine::tween::FillAmount(*tweens, *fill, f, 0.2f).SetId(s_fillImgTweenId);
  } else if (fill) {
    fill->SetFillAmount(f);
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
  if (AudioManager* audio = AudioManager::instance()) audio->UpgradeSize();
  IncSize(0.4f);
}

void HoleParent::IncSize(float time) {
  if (_isTimeComplete || !_sizeData_SO) return;
  if (!sizeUpNotice_.empty() && runtime().templates().Has(sizeUpNotice_)) {
    engine::GameObject* parent =
        _notificationsParent ? &_notificationsParent->gameObject() : nullptr;
    runtime().templates().Instantiate(scene(), sizeUpNotice_, parent);
  }
  if (engine::ParticleSystem* burst = _upgradeParticles.Get()) burst->Play();
  TweenManager* tweens = TweenManager::Of(runtime());
  const float g = _sizeData_SO->GetSizeWhileRunTime();
  if (!tweens) {
    SetScale(g);
    return;
  }
  if (engine::Image* fill = _fillImg.Get()) {
    tweens->Kill(s_fillImgTweenId);
    engine::tween::FillAmount(*tweens, *fill, 0.0f, time * 0.5f).SetId(s_fillImgTweenId);
  }
  tweens->Kill(s_scaleTweenId);
  TweenScale(*tweens, g, time);
  if (CameraDirector* camera = _vC.Get()) camera->SetRunTimeOffset(time * 2.0f, Ease::InOutSine);
}

void HoleParent::OnUpgradeSizeByButton() {
  if (engine::ParticleSystem* burst = _upgradeParticles.Get()) burst->Play();
  const float size = SizeBeforePlay();
  if (TweenManager* tweens = TweenManager::Of(runtime())) {
    // An earlier scale tween is left to run.
    TweenScale(*tweens, size, 0.1f);
  } else {
    SetScale(size);
  }
  if (CameraDirector* camera = _vC.Get()) {
    camera->SetOffsetOnButtonUpgradeBasis(0.1f, Ease::InOutSine);
  }
}

void HoleParent::OnCompleteTime() {
  if (_isTimeComplete) return;
  _isTimeComplete = true;
  TraceCollectEnd();
  if (_OnCompleteTimeOrConsumedAll) _OnCompleteTimeOrConsumedAll->Raise();
  if (engine::ParticleSystem* effect = _effectParticle.Get()) effect->Stop(true);
  if (HoleController* controller = _holeController.Get()) controller->StopInput();
  if (MyTimer* timer = _myTimer.Get()) timer->StopTimerAndHide();
  if (CameraDirector* camera = _vC.Get()) camera->SetOffsetOnCompleteTimer(0.7f, Ease::InOutSine);
  TweenManager* tweens = TweenManager::Of(runtime());
  if (!tweens) {
    SetScale(1.0f);
    EndLevelWithoutRace();
    return;
  }
  if (engine::Image* fill = _fillImg.Get()) engine::tween::FillAmount(*tweens, *fill, 0.0f, 0.35f);
  tweens->Kill(s_scaleTweenId);
  TweenScale(*tweens, 1.0f, 0.7f).OnComplete([this] { EndLevelWithoutRace(); });
}

void HoleParent::TraceCollectEnd() {
  LevelManager* levels = Managers::LevelManager.Get();
  const Level* level = CurrentLevel();
  const int swallowed = levels ? levels->_totalGrabbedCount : 0;
  const int objects = level ? level->TotalObstacles : 0;
  const char* why = level && swallowed >= objects ? "all swallowed" : "time up";
  runtime().Trace({{"ev", "phase"},
                   {"name", "collect_end"},
                   {"detail", fmt::format("level {}: {}, {} of {} objects",
                                          LevelManager::s_lvlCount + 1, why, swallowed, objects)}});
}

void HoleParent::EndLevelWithoutRace() {
  GameManager* game = Managers::GameManager.Get();
  if (!game) {
    ReportSkippedOnce("HoleParent: no GameManager", "the level is not settled");
    return;
  }
  if (LevelManager::s_IsBonusLvl) {
    game->Result(true);
    return;
  }
  // Until the race exists, the collected share settles a normal level at once.
  ReportSkippedOnce(
      "HoleParent: race",
      fmt::format("the race is not in this build; a level is won when at least {:.0f}% "
                  "of its value was collected",
                  shareToWinWithoutRace_ * 100.0f));
  LevelManager* levels = Managers::LevelManager.Get();
  const Level* level = CurrentLevel();
  const float total = level ? level->TotalBaseScoreInLvl : 0.0f;
  const float collected = levels ? levels->GetTotalValueOfGrabbed() : 0.0f;
  const float share = total > 0.0f ? std::clamp(collected / total, 0.0f, 1.0f) : 1.0f;
  game->Result(share >= shareToWinWithoutRace_);
}

void HoleParent::OnDestroy() {
  // The game scene is going: every running tween of the game goes with it, uncompleted.
  if (TweenManager* tweens = TweenManager::Of(runtime())) tweens->KillAll();
}

}  // namespace VANTREL
