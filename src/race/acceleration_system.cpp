/*
 * Runs the rev needle and the gear changes of a race. Open swings the needle at the line;
 * OnStartRace then begins a cycle in which ResetNeedle counts the gear and drops the needle,
 * IncNeedle lets it climb, and VibrateNeedle swings it at the top until the gear changes by
 * itself. A tap read by Update goes to Rate, which raises a boost and cuts the cycle short with
 * ResetNeedle. Needle tweens share one id, so KillNeedle can stop the current move before the next
 * begins, and SetEnabled decides when taps are read.
 */
#include "race/acceleration_system.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/camera_director.h"
#include "core/object_helpers.h"
#include "core/player_name.h"
#include "core/player_prefs_keys.h"
#include "feedback/game_audio.h"
#include "feedback/game_haptics.h"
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

// Apart from the list of sliders and the tuning, the members taken from setup are pointers to
// objects owned elsewhere, which must outlive this component or at least its last use of them.
AccelerationSystem::AccelerationSystem(Setup setup)
    : tweens_(&setup.tweens),
      input_(&setup.input),
      prefs_(&setup.prefs),
      audio_(&setup.audio),
      haptics_(&setup.haptics),
      tuning_(setup.tuning),
      needlePivot_(&setup.needlePivot),
      playerBoostEvent_(&setup.playerBoost),
      setRPM_(&setup.setRPM),
      setCarSpeed_(&setup.setCarSpeed),
      onChangeShift_(&setup.onChangeShift),
      cam_(&setup.cam),
      gearNoTxt_(&setup.gearNoTxt),
      speedTxt_(&setup.speedTxt),
      perfectTxt_(&setup.perfectTxt),
      acceleratorMeter_(&setup.acceleratorMeter),
      tutorial_(&setup.tutorial),
      raceSliderBackground_(&setup.raceSliderBackground),
      raceSliderFor_(std::move(setup.raceSliderFor)),
      raceSliderTxt_(&setup.raceSliderTxt) {
  // Checks the member and not setup.raceSliderFor, which has been moved from by now. The loops
  // over the sliders rely on this and dereference without a test.
  if (std::ranges::find(raceSliderFor_, nullptr) != raceSliderFor_.end()) {
    throw std::logic_error("AccelerationSystem: a car's progress bar is missing");
  }
}

int AccelerationSystem::NeedleId() const {
  return needlePivot_->GetInstanceID();
}

void AccelerationSystem::KillNeedle() {
  tweens_->Kill(NeedleId());
}

void AccelerationSystem::TweenNeedleTo(float end, float time, bool speedBased) {
  tweens_->To([this] { return value_; }, [this](float v) { SetNeedleRotation(v); }, end, time)
      .SetSpeedBased(speedBased)
      .SetId(NeedleId())
      .SetTarget(*this);
}

// The needle turns from 0 to -180 degrees, so 0.5 gives -90. Only the angle is clamped: value_ and
// the two events carry the raw number, which the zone checks and the next tween start from.
void AccelerationSystem::SetNeedleRotation(float val) {
  needlePivot_->SetLocalEulerAngles({0.0f, 0.0f, -180.0f * std::clamp(val, 0.0f, 1.0f)});
  value_ = val;
  setRPM_->Raise(val * tuning_.rpmMultiplier * 1000.0f);
  setCarSpeed_->Raise(value_ / 127.0f);
}

void AccelerationSystem::OnInit() {
  value_ = 0.0f;
  SetNeedleRotation(0.0f);
  // ResetNeedle adds one before it uses the gear, so starting at -1 makes the first gear 0, shown
  // as "1".
  shift_ = -1.0f;
  SetEnabled(false);
  KillNeedle();
  ObjectHelpers::Hide(*acceleratorMeter_);
  perfectTxt_->SetAlpha(0.0f);
  ObjectHelpers::Hide(*raceSliderBackground_);
  for (engine::Slider* slider : raceSliderFor_) ObjectHelpers::Hide(slider->gameObject());
}

void AccelerationSystem::Open(bool firstRace) {
  firstRace_ = firstRace;
  ObjectHelpers::Show(*acceleratorMeter_);
  gearNoTxt_->SetText("N");
  speedTxt_->SetText("0");
  restartVal_ = 0.125f;
  SetNeedleRotation(tuning_.zones.firstRedZoneEndVal * 0.5f);
  KillNeedle();
  // Revving at the line: up to the green end, then swinging just above it.
  const float green = tuning_.zones.greenZoneEndVal;
  tweens_->To([this] { return value_; }, [this](float v) { SetNeedleRotation(v); }, green, 0.4f)
      .SetId(NeedleId())
      .SetTarget(*this)
      .OnComplete([this, green] {
        // This swing has no follow-up of its own. OnStartRace ends it through ResetNeedle, which
        // kills the needle's tweens.
        tweens_
            ->To([this] { return value_; }, [this](float v) { SetNeedleRotation(v); },
                 green + 0.05f, tuning_.vibrateTime)
            .SetLoops(-1, engine::tween::LoopType::Yoyo)
            .SetId(NeedleId())
            .SetTarget(*this);
      });
  ObjectHelpers::Show(*raceSliderBackground_);
  for (engine::Slider* slider : raceSliderFor_) {
    ObjectHelpers::Show(slider->gameObject());
    slider->SetValue(slider->minValue());
  }
  raceSliderTxt_->SetText(PlayerName(runtime(), *prefs_));
}

void AccelerationSystem::OnStartRace() {
  gearNoTxt_->SetText(std::to_string(shift() + 1));
  ResetNeedle();
}

void AccelerationSystem::ResetNeedle() {
  // Taps are ignored while the needle drops. IncNeedle turns them on again, which it does not do
  // in the last gear.
  SetEnabled(false);
  shift_ += 1.0f;
  // Raised after shift_ has moved on, so a listener that asks for the gear gets the new one.
  onChangeShift_->Raise();
  audio_->GearShift();
  // Each gear starts higher than the one before. With four gear changes the 0.125 set by Open
  // becomes 0.2, 0.32, 0.384 and about 0.461, then about 0.507 in the last gear, where the step is
  // smallest.
  const float a = shift() < 2 ? 0.6f : shift() == tuning_.totalGearChanges ? 0.1f : 0.2f;
  restartVal_ *= 1.0f + a;
  gearNoTxt_->SetText(std::to_string(shift() + 1));
  KillNeedle();
  const bool last = shift() >= tuning_.totalGearChanges;
  tweens_
      ->To([this] { return value_; }, [this](float v) { SetNeedleRotation(v); }, restartVal_,
           tuning_.speedToResetNeedle)
      .SetSpeedBased()
      .SetEase(Ease::OutSine)
      .SetId(NeedleId())
      .SetTarget(*this)
      .OnComplete([this, last] {
        // last was worked out when the drop began and is captured by value, so the choice belongs
        // to the gear that started this move.
        if (!last) {
          IncNeedle();
          return;
        }
        // Past the last gear the needle climbs slowly and no tap is read.
        TweenNeedleTo(tuning_.zones.greenZoneEndVal, 15.0f, false);
      });
}

void AccelerationSystem::IncNeedle() {
  if (shift() >= tuning_.totalGearChanges) return;
  SetEnabled(true);
  KillNeedle();
  // The climb starts from restartVal_, where the drop has just ended, so the needle does not jump.
  // Reaching the green end does not change gear yet; it only starts the swing.
  tweens_
      ->To([this] { return value_; }, [this](float v) { SetNeedleRotation(v); },
           tuning_.zones.greenZoneEndVal, tuning_.timeToReachAutoGear)
      .From(restartVal_)
      .SetId(NeedleId())
      .SetTarget(*this)
      .OnUpdate([this] { CheckTapHint(); })
      .OnComplete([this] { VibrateNeedle(); });
}

void AccelerationSystem::VibrateNeedle() {
  if (shift() >= tuning_.totalGearChanges) return;
  KillNeedle();
  // Taps are still read during this swing, since nothing here disables the component. The player
  // has until its last loop to shift by hand.
  tweens_
      ->To([this] { return value_; }, [this](float v) { SetNeedleRotation(v); },
           tuning_.zones.greenZoneEndVal + 0.05f, tuning_.vibrateTime)
      .SetLoops(7, engine::tween::LoopType::Yoyo)
      .SetId(NeedleId())
      .SetTarget(*this)
      .OnComplete([this] { ResetNeedle(); });  // a gear change with no verdict and no boost
}

// In the first race hints stay due however well the player shifts. In other races they stop once
// enough perfect shifts are counted: with timesToTutorialShow at 3, after the third.
bool AccelerationSystem::hintsDue() const {
  return firstRace_ || greenShifts_ < tuning_.timesToTutorialShow;
}

// Runs on each update of the climb, so isTutorialOn_ keeps the animation from being started again
// and again. Rate stops it and lowers the flag.
void AccelerationSystem::CheckTapHint() {
  if (!hintsDue() || isTutorialOn_) return;
  if (shift() >= 0 && value_ > tuning_.zones.orangeZoneEndVal) {
    tutorial_->DoTapTapAnim();
    isTutorialOn_ = true;
  }
}

void AccelerationSystem::Update() {
  // The last gear has nothing to shift to, so a tap there earns no verdict and no boost.
  if (shift() >= tuning_.totalGearChanges) return;
  // While the hint still teaches, taps before the green zone are not read.
  if (hintsDue() && value_ < tuning_.zones.orangeZoneEndVal) return;
  if (!input_->pointerDown()) return;
  Rate();
}

void AccelerationSystem::Rate() {
  cam_->ChangeAndReturnFOV(56.0f, 0.2f, 0.7f);
  const Verdict verdict = RateNeedle(tuning_.zones, value_);
  const float boost = BoostOf(verdict, tuning_.boosts);
  // The verdict in its zone's colour.
  static constexpr glm::vec4 kVerdictColours[] = {{0.95f, 0.33f, 0.33f, 1.0f},
                                                  {0.98f, 0.85f, 0.3f, 1.0f},
                                                  {1.0f, 0.64f, 0.28f, 1.0f},
                                                  {0.35f, 0.86f, 0.45f, 1.0f},
                                                  {0.95f, 0.33f, 0.33f, 1.0f}};
  // The verdict's number is the index into the table, so the colours must follow the order of
  // Verdict, with one entry for each value.
  perfectTxt_->SetColor(kVerdictColours[static_cast<int>(verdict)]);
  TweenPerfectText(VerdictText(verdict));
  if (verdict == Verdict::Good || verdict == Verdict::Perfect) {
    haptics_->WarningButton();
  } else {
    haptics_->SoftButton();
  }
  // Only a perfect shift counts towards ending the hints; a good one gets the same haptics but
  // leaves the count alone.
  if (verdict == Verdict::Perfect) greenShifts_ += 1;
  if (isTutorialOn_) {
    tutorial_->StopTapAnim();
    isTutorialOn_ = false;
  }
  // The boost is raised before ResetNeedle moves the gear on, so it goes out while shift() still
  // gives the gear in which the tap was made.
  playerBoostEvent_->Raise(boost);
  ResetNeedle();
}

void AccelerationSystem::TweenPerfectText(const std::string& newText) {
  engine::Text* label = perfectTxt_;
  lastVerdict_ = newText;
  label->SetText(newText);
  // Sets the label to the same height that PopLabel is given, so a verdict that follows quickly on
  // another starts from the same place.
  if (auto* rect = label->gameObject().GetComponent<engine::RectTransform>()) {
    rect->SetAnchoredPosition({0.0f, 60.0f});
  }
  PopLabel(*tweens_, *label, 60.0f);
}

void AccelerationSystem::ShowSpeed(float unitsPerSecond) {
  // Negative speeds show as 0, and rounding to a whole number keeps decimals off the display.
  const long kmh = std::lround(std::max(unitsPerSecond, 0.0f) * kKmhPerUnitPerSecond);
  speedTxt_->SetText(std::to_string(kmh));
}

void AccelerationSystem::SetSliderValue(float valueFromZeroToOne, int enemyIndex) {
  // An index without a bar is ignored. The test for negatives comes first, because the cast would
  // turn them into huge numbers.
  if (enemyIndex < 0 || static_cast<std::size_t>(enemyIndex) >= raceSliderFor_.size()) return;
  engine::Slider* slider = raceSliderFor_[static_cast<std::size_t>(enemyIndex)];
  const float v = std::clamp(valueFromZeroToOne, 0.0f, 1.0f);
  // Maps the share onto the slider's own range: 0.25 on a slider from 2 to 10 gives 2 + 0.25 * 8 =
  // 4.
  slider->SetValue(slider->minValue() + v * (slider->maxValue() - slider->minValue()));
}

void AccelerationSystem::OnGameFinish(bool /*won*/) {
  // Stopping the needle also breaks the chain of completion callbacks that would otherwise go on
  // changing gears.
  KillNeedle();
  ObjectHelpers::Hide(*acceleratorMeter_);
  // A tap after the player's car has its place must not restart its move.
  SetEnabled(false);
}

// The needle's callbacks capture this, so they must not run after it is gone. The manager is
// looked up through the runtime because tweens_ would not show whether it still exists.
void AccelerationSystem::OnDestroy() {
  // The tweens may be gone already when the whole scene is torn down.
  if (engine::tween::TweenManager* tweens = engine::tween::TweenManager::Of(runtime())) {
    tweens->Kill(NeedleId());
  }
}

}  // namespace vantrel
