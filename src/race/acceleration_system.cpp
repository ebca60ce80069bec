#include "race/acceleration_system.h"

#include <algorithm>
#include <cmath>

#include "collect/camera_director.h"
#include "core/object_helpers.h"
#include "core/player_prefs_keys.h"
#include "feedback/audio_manager.h"
#include "feedback/custom_haptic.h"
#include "meta/rank_manager.h"
#include "platform/input/input.h"
#include "platform/runtime/game_object.h"
#include "platform/store/preference_store.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "race/label_pop.h"
#include "race/tutorial_manager.h"

namespace vantrel {

using engine::tween::Ease;

AccelerationSystem::AccelerationSystem(Setup setup)
    : tweens_(&setup.tweens),
      input_(&setup.input),
      prefs_(&setup.prefs),
      tuning_(setup.tuning),
      _needlePivote(setup.needlePivote),
      _playerBoostEvent(&setup.playerBoost),
      _setRPM(&setup.setRPM),
      _setCarSpeed(&setup.setCarSpeed),
      _onChangeShift(&setup.onChangeShift),
      _cam(setup.cam),
      _gearNoTxt(setup.gearNoTxt),
      _speedTxt(setup.speedTxt),
      _perfectTxt(setup.perfectTxt),
      _acceleratorMeter(setup.acceleratorMeter),
      _tutorial(setup.tutorial),
      _raceSliderBackGround(setup.raceSliderBackGround),
      _raceSliderTxt(setup.raceSliderTxt) {
  for (engine::Slider* slider : setup.raceSliderFor) _raceSliderFor.emplace_back(slider);
}

int AccelerationSystem::NeedleId() const {
  const engine::Transform* needle = _needlePivote.Get();
  return needle ? needle->GetInstanceID() : transform().GetInstanceID();
}

void AccelerationSystem::KillNeedle() {
  tweens_->Kill(NeedleId());
}

void AccelerationSystem::TweenNeedleTo(float end, float time, bool speedBased) {
  tweens_->To([this] { return _value; }, [this](float v) { SetNeedleRotation(v); }, end, time)
      .SetSpeedBased(speedBased)
      .SetId(NeedleId())
      .SetTarget(*this);
}

void AccelerationSystem::SetNeedleRotation(float val) {
  if (engine::Transform* needle = _needlePivote.Get()) {
    needle->SetLocalEulerAngles({0.0f, 0.0f, -180.0f * std::clamp(val, 0.0f, 1.0f)});
  }
  _value = val;
  _setRPM->Raise(val * tuning_._rpmMultiplier * 1000.0f);
  _setCarSpeed->Raise(_value / 127.0f);
}

void AccelerationSystem::OnInit() {
  _value = 0.0f;
  SetNeedleRotation(0.0f);
  _shift = -1.0f;
  SetEnabled(false);
  KillNeedle();
  if (engine::GameObject* meter = _acceleratorMeter.Get()) ObjectHelpers::Hide(*meter);
  if (engine::Text* verdict = _perfectTxt.Get()) verdict->SetAlpha(0.0f);
  if (engine::GameObject* backdrop = _raceSliderBackGround.Get()) ObjectHelpers::Hide(*backdrop);
  for (const auto& slider : _raceSliderFor) {
    if (slider) ObjectHelpers::Hide(slider->gameObject());
  }
}

void AccelerationSystem::Open() {
  if (engine::GameObject* meter = _acceleratorMeter.Get()) ObjectHelpers::Show(*meter);
  if (engine::Text* gear = _gearNoTxt.Get()) gear->SetText("N");
  if (engine::Text* speed = _speedTxt.Get()) speed->SetText("0");
  _restartVal = 0.125f;
  SetNeedleRotation(tuning_.zones._firstRedZoneEndVal * 0.5f);
  KillNeedle();
  // Revving at the line: up to the green end, then swinging just above it.
  const float green = tuning_.zones._greenZoneEndVal;
  tweens_->To([this] { return _value; }, [this](float v) { SetNeedleRotation(v); }, green, 0.4f)
      .SetId(NeedleId())
      .SetTarget(*this)
      .OnComplete([this, green] {
        tweens_
            ->To([this] { return _value; }, [this](float v) { SetNeedleRotation(v); },
                 green + 0.05f, tuning_._viberateTime)
            .SetLoops(-1, engine::tween::LoopType::Yoyo)
            .SetId(NeedleId())
            .SetTarget(*this);
      });
  if (engine::GameObject* backdrop = _raceSliderBackGround.Get()) ObjectHelpers::Show(*backdrop);
  for (const auto& slider : _raceSliderFor) {
    if (!slider) continue;
    ObjectHelpers::Show(slider->gameObject());
    slider->SetValue(slider->minValue());
  }
  // The name the ranking keeps for the player.
  if (engine::Text* label = _raceSliderTxt.Get()) {
    const RankManager* ranks = RankManager::Instance(runtime());
    label->SetText(ranks
                       ? ranks->GetPlayerName()
                       : prefs_->GetString(PlayerPrefsKeys::PlayerName, RankManager::DefaultName));
  }
}

void AccelerationSystem::OnStartRace() {
  if (engine::Text* gear = _gearNoTxt.Get()) gear->SetText(std::to_string(shift() + 1));
  tweens_->Kill(s_speedTweenId);
  tweens_
      ->Virtual(0, 380, 10.0f,
                [this](int speed) {
                  if (engine::Text* text = _speedTxt.Get()) text->SetText(std::to_string(speed));
                })
      .SetSpeedBased()
      .SetEase(Ease::OutSine)
      .SetId(s_speedTweenId)
      .SetTarget(*this);
  ResetNeedle();
}

void AccelerationSystem::ResetNeedle() {
  SetEnabled(false);
  _shift += 1.0f;
  _onChangeShift->Raise();
  if (AudioManager* audio = AudioManager::instance(runtime())) audio->GearShift();
  const float a = shift() < 2 ? 0.6f : shift() == tuning_._totalGearChanges ? 0.1f : 0.2f;
  _restartVal *= 1.0f + a;
  if (engine::Text* gear = _gearNoTxt.Get()) gear->SetText(std::to_string(shift() + 1));
  KillNeedle();
  const bool last = shift() >= tuning_._totalGearChanges;
  tweens_
      ->To([this] { return _value; }, [this](float v) { SetNeedleRotation(v); }, _restartVal,
           tuning_._speedToResetNeedle)
      .SetSpeedBased()
      .SetEase(Ease::OutSine)
      .SetId(NeedleId())
      .SetTarget(*this)
      .OnComplete([this, last] {
        if (!last) {
          IncNeedle();
          return;
        }
        // Past the last gear the needle climbs slowly and no tap is read.
        TweenNeedleTo(tuning_.zones._greenZoneEndVal, 15.0f, false);
      });
}

void AccelerationSystem::IncNeedle() {
  if (shift() >= tuning_._totalGearChanges) return;
  SetEnabled(true);
  KillNeedle();
  tweens_
      ->To([this] { return _value; }, [this](float v) { SetNeedleRotation(v); },
           tuning_.zones._greenZoneEndVal, tuning_._timeToReachAutoGear)
      .From(_restartVal)
      .SetId(NeedleId())
      .SetTarget(*this)
      .OnUpdate([this] { CheckTapHint(); })
      .OnComplete([this] { ViberateNeedel(); });
}

void AccelerationSystem::ViberateNeedel() {
  if (shift() >= tuning_._totalGearChanges) return;
  KillNeedle();
  tweens_
      ->To([this] { return _value; }, [this](float v) { SetNeedleRotation(v); },
           tuning_.zones._greenZoneEndVal + 0.05f, tuning_._viberateTime)
      .SetLoops(7, engine::tween::LoopType::Yoyo)
      .SetId(NeedleId())
      .SetTarget(*this)
      .OnComplete([this] { ResetNeedle(); });  // a gear change with no verdict and no boost
}

void AccelerationSystem::CheckTapHint() {
  if (_tutorialCount >= tuning_._timesToTutorialShow || _isTutorialOn) return;
  if (shift() >= 0 && shift() < tuning_._timesToTutorialShow &&
      _value > tuning_.zones._orangeZoneEndVal) {
    if (TutorialManager* tutorial = _tutorial.Get()) tutorial->DoTapTapAnim();
    _isTutorialOn = true;
    _tutorialCount += 1;
  }
}

void AccelerationSystem::Update() {
  if (shift() >= tuning_._totalGearChanges) return;
  // While hints are still due, taps before the green zone are not read.
  if (_tutorialCount < tuning_._timesToTutorialShow && _value < tuning_.zones._orangeZoneEndVal) {
    return;
  }
  if (!input_->pointerDown()) return;
  Rate();
}

void AccelerationSystem::Rate() {
  if (CameraDirector* cam = _cam.Get()) cam->ChangeAndReturnFOV(56.0f, 0.2f, 0.7f);
  const Verdict verdict = RateNeedle(tuning_.zones, _value);
  const float boost = BoostOf(verdict, tuning_.boosts);
  // The verdict in its zone's colour.
  static constexpr glm::vec4 kVerdictColours[] = {{0.95f, 0.33f, 0.33f, 1.0f},
                                                  {0.98f, 0.85f, 0.3f, 1.0f},
                                                  {1.0f, 0.64f, 0.28f, 1.0f},
                                                  {0.35f, 0.86f, 0.45f, 1.0f},
                                                  {0.95f, 0.33f, 0.33f, 1.0f}};
  if (engine::Text* label = _perfectTxt.Get()) {
    label->SetColor(kVerdictColours[static_cast<int>(verdict)]);
  }
  TweenPerfectText(VerdictText(verdict));
  if (CustomHaptic* haptic = CustomHaptic::instance(runtime())) {
    if (verdict == Verdict::Good || verdict == Verdict::Perfect) {
      haptic->WarningButton();
    } else {
      haptic->SoftButton();
    }
  }
  if (_tutorialCount <= tuning_._timesToTutorialShow) {
    if (TutorialManager* tutorial = _tutorial.Get()) tutorial->StopTapAnim();
    _isTutorialOn = false;
  }
  _playerBoostEvent->Raise(boost);
  ResetNeedle();
}

void AccelerationSystem::TweenPerfectText(const std::string& newText) {
  engine::Text* label = _perfectTxt.Get();
  if (!label) return;
  lastVerdict_ = newText;
  label->SetText(newText);
  if (auto* rect = label->gameObject().GetComponent<engine::RectTransform>()) {
    rect->SetAnchoredPosition({0.0f, 60.0f});
  }
  PopLabel(*tweens_, *label, 60.0f);
}

void AccelerationSystem::SetSliderValue(float valueFromZeroToOne, int enemyIndex) {
  if (enemyIndex < 0 || static_cast<std::size_t>(enemyIndex) >= _raceSliderFor.size()) return;
  engine::Slider* slider = _raceSliderFor[static_cast<std::size_t>(enemyIndex)].Get();
  if (!slider) return;
  const float v = std::clamp(valueFromZeroToOne, 0.0f, 1.0f);
  slider->SetValue(slider->minValue() + v * (slider->maxValue() - slider->minValue()));
}

void AccelerationSystem::OnGameFinish(bool /*won*/) {
  KillNeedle();
  tweens_->Kill(s_speedTweenId);
  if (engine::GameObject* meter = _acceleratorMeter.Get()) ObjectHelpers::Hide(*meter);
  // A tap after the player's car has its place must not restart its move.
  SetEnabled(false);
}

void AccelerationSystem::OnDestroy() {
  // The tweens may be gone already when the whole scene is torn down.
  if (engine::tween::TweenManager* tweens = engine::tween::TweenManager::Of(runtime())) {
    tweens->Kill(NeedleId());
  }
}

}  // namespace vantrel
