#pragma once

#include <string>
#include <vector>

#include "core/channels/event_channel.h"
#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"
#include "race/needle_zones.h"

namespace engine {
class Input;
class PreferenceStore;
class Slider;
class Text;
class Transform;
namespace tween {
class TweenManager;
}
}  // namespace engine

namespace vantrel {

class GameAudio;
class GameHaptics;
class CameraDirector;
class TutorialManager;

// The race's timing game. A needle meter shows when the car stands at the start line and revs
// during the countdown. From "GO!" the needle runs through the gears: at each gear change it
// falls back to a restart value that rises from gear to gear and climbs towards the green end.
// A tap while it climbs is rated by the zone the needle is in, shown, felt, seen (a zoom kick)
// and turned into extra speed for the player's car, and the gear changes at once; without a tap
// the needle overshoots, vibrates and changes gear by itself. It also feeds the car's engine
// sound, shows the car's speed on the speedometer, and carries the race's progress bars.
class AccelerationSystem : public engine::Component {
 public:
  // The gauge's tuned values.
  struct Tuning {
    NeedleZones zones;
    ZoneBoosts boosts;
    float timeToReachAutoGear = 0.0f;  // climb from the restart value to the green end
    float speedToResetNeedle = 0.0f;   // fall-back speed, needle units per second
    float vibrateTime = 0.0f;          // one half-swing of the overshoot
    float rpmMultiplier = 8.0f;        // engine rpm per needle unit, in thousands
    int totalGearChanges = 0;
    // The tap hint teaches the gauge until the player has shifted in the green this many times.
    int timesToTutorialShow = 0;
  };

  struct Setup {
    engine::tween::TweenManager& tweens;
    engine::Input& input;
    engine::PreferenceStore& prefs;  // the player's name on the progress bars
    GameAudio& audio;                // the gear shift's cue
    GameHaptics& haptics;            // each rated tap's tap
    Tuning tuning;
    engine::Transform& needlePivot;
    FloatEventChannelAsset& playerBoost;
    FloatEventChannelAsset& setRPM;
    FloatEventChannelAsset& setCarSpeed;
    VoidEventChannelAsset& onChangeShift;
    CameraDirector& cam;
    TutorialManager& tutorial;
    engine::Text& gearNoTxt;
    engine::Text& speedTxt;
    engine::Text& perfectTxt;
    engine::GameObject& acceleratorMeter;
    std::vector<engine::Slider*> raceSliderFor;  // index 0 is the player's
    engine::GameObject& raceSliderBackground;
    engine::Text& raceSliderTxt;
  };

  // The speedometer reads the car's speed in km/h, a world unit being a metre.
  static constexpr float kKmhPerUnitPerSecond = 3.6f;

  // Throws std::logic_error when a progress bar is missing.
  explicit AccelerationSystem(Setup setup);

  // Level initialisation: needle at rest, hidden, no tap read.
  void OnInit();
  // The car stands at the start line: the meter shows and revs just above the green end. In the
  // player's first race every gear waits in the green for the hinted tap, so no gear of it
  // shifts by itself.
  void Open(bool firstRace = false);
  // Response to the start-race channel: the first gear.
  void OnStartRace();
  void ResetNeedle();
  void IncNeedle();
  void VibrateNeedle();
  void SetNeedleRotation(float val);
  void TweenPerfectText(const std::string& newText);
  // The speedometer shows the player car's speed (world units per second).
  void ShowSpeed(float unitsPerSecond);
  // Progress bar i shows v (0..1) of the race.
  void SetSliderValue(float valueFromZeroToOne, int enemyIndex);
  // Response to the game-finish channel, won or lost: the needle stops, the meter hides and no
  // tap is read any more.
  void OnGameFinish(bool won);

  float value() const { return value_; }
  float restartVal() const { return restartVal_; }
  int shift() const { return static_cast<int>(shift_); }
  bool readsTaps() const { return isActiveAndEnabled(); }
  const Tuning& tuning() const { return tuning_; }
  const std::string& lastVerdict() const { return lastVerdict_; }
  engine::GameObject* acceleratorMeter() const { return acceleratorMeter_; }
  bool isTapHintShowing() const { return isTutorialOn_; }
  // Shifts in the green ("Perfect!") since the gauge was made.
  int greenShifts() const { return greenShifts_; }
  // Whether the hint still teaches: it does until the player has shifted in the green often
  // enough, and through the whole of the first race.
  bool hintsDue() const;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  int NeedleId() const;
  void KillNeedle();
  void TweenNeedleTo(float end, float time, bool speedBased);
  void CheckTapHint();
  void Rate();

  engine::tween::TweenManager* tweens_;
  engine::Input* input_;
  engine::PreferenceStore* prefs_;
  GameAudio* audio_;
  GameHaptics* haptics_;
  Tuning tuning_;
  float value_ = 0.0f;
  float restartVal_ = 0.125f;
  float shift_ = -1.0f;
  engine::Transform* needlePivot_;
  FloatEventChannelAsset* playerBoostEvent_;
  FloatEventChannelAsset* setRPM_;
  FloatEventChannelAsset* setCarSpeed_;
  VoidEventChannelAsset* onChangeShift_;
  CameraDirector* cam_;
  engine::Text* gearNoTxt_;
  engine::Text* speedTxt_;
  engine::Text* perfectTxt_;
  engine::GameObject* acceleratorMeter_;
  int greenShifts_ = 0;
  bool firstRace_ = false;
  bool isTutorialOn_ = false;
  TutorialManager* tutorial_;
  engine::GameObject* raceSliderBackground_;
  std::vector<engine::Slider*> raceSliderFor_;
  engine::Text* raceSliderTxt_;
  std::string lastVerdict_;
};

}  // namespace vantrel
