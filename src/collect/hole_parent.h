#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "core/channels/event_channel.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/routine.h"
#include "platform/tween/ease_curve.h"
#include "platform/tween/tween.h"

namespace engine {
class Image;
class ParticleSystem;
class PreferenceStore;
namespace tween {
class TweenManager;
}  // namespace tween
}  // namespace engine

namespace vantrel {

class AccelerationSystem;
class CameraDirector;
struct CarData;
class CountingPanel;
class EnemyCar;
class FieldLayout;
class HoleController;
class MyTimer;
class ObstacleAsset;
class PlayerCar;
class PrefabsDataAsset;
class SizeDataAsset;
class Track;

// The player's hole. During the collect phase it adds up the value of every swallowed object,
// shows the progress towards the next growth step and grows the hole step by step; it sets the
// hole up for each level, starts steering and the timer, and ends the collect phase once.
class HoleParent : public engine::Component {
 public:
  static constexpr const char* kFillImgTweenId = "FillImgTween";
  static constexpr const char* kScaleTweenId = "ScaleTween";

  // What the hole works with, set where the scene is built.
  struct Setup {
    engine::tween::TweenManager& tweens;
    FloatEventChannelAsset& setTotalScore;
    VoidEventChannelAsset& onCompleteTimeOrConsumedAll;
    SizeDataAsset& sizeData;
    HoleController& holeController;
    CameraDirector& vC;
    MyTimer& myTimer;
    engine::Image& fillImg;
    engine::SphereCollider& holeColl;
    engine::GameObject* controlTutorial = nullptr;
    engine::ParticleSystem* effectParticle = nullptr;
    engine::ParticleSystem* upgradeParticles = nullptr;
    engine::Transform* notificationsParent = nullptr;
    std::string sizeUpNotice;  // template of the size-up notice
    // Lays each level's field out (ground, borders, score trigger) before the hole is placed.
    FieldLayout* fieldLayout = nullptr;
  };

  explicit HoleParent(Setup setup);

  // The race the hole hands the level over to, set where the race is built.
  struct RaceParts {
    const PrefabsDataAsset& prefabData;
    engine::PreferenceStore& prefs;  // the car choice
    // The last is the player's car, the others take one rival each; the track goes at index 2.
    std::vector<engine::Transform*> carSpawnPoints;
    float minOfCarSpeed = 0.0f;
    float maxCarSpeed = 0.0f;
    float startPosOffset = 0.0f;        // from the spawn points to the start line, along z
    engine::tween::EaseCurve easeType;  // the cars' race curve
    AccelerationSystem& accelerationSystem;
    CountingPanel& countingPanel;
  };
  void SetRace(RaceParts parts);

  // Response to the game-init channel, once per level.
  void Init();
  // Response to the game-start channel.
  void OnGameStart();
  // Response to the score channel: a swallowed object's calculated value.
  void IncreaseScore(float additionalScore);
  // Response to the size kind's upgrade channel (a size level bought before play).
  void OnUpgradeSizeByButton();
  // The end of the collect phase (time up or everything swallowed); runs once per level.
  void OnCompleteTime();
  // Response to the fire channel: one projectile into the car, worth count objects of its kind.
  void FireObstacles(ObstacleAsset* obstacleAsset, int count);
  // Response to the bullets-over channel: the car drives to the start line.
  void OnCompleteBullets();

  PlayerCar* GetPlayerCar() const { return playerCar_.Get(); }
  Track* track() const { return track_.Get(); }
  const std::vector<engine::Handle<EnemyCar>>& enemyCars() const { return enemyCars_; }
  float totalValueOfFired() const { return totalValueOfFired_; }

  float tempScore() const { return tempScore_; }
  float totalScore() const { return totalScore_; }
  bool isTimeComplete() const { return isTimeComplete_; }
  HoleController* holeController() const { return holeController_.Get(); }

 protected:
  void OnDestroy() override;

 private:
  engine::Routine GrowAfterBarFills();
  void IncSize(float time);
  void SetScale(float scale);
  // Tweens the hole's scale (the scale tween's id) with its outline following.
  engine::tween::Tween TweenScale(float scale, float time);
  // What follows the end of a normal level's collect phase: the track and the cars.
  void StartRaceModule();
  // Last level's track and cars went with the spawned objects; the gauge and the countdown
  // start over.
  void InitRace();
  // Chooses, records and spawns the player's car; returns its entry of the car table.
  const CarData* SetCar();
  engine::Routine CompleteBullets();
  engine::Routine RevealAfterLanding(float totalFired);
  void OnArrivalAtStartLine();
  // The countdown has shown "GO!": the hole vanishes and every car starts.
  void OnCompleteCounting();
  glm::vec3 SpawnPoint(std::size_t index) const;
  void TraceCollectEnd();

  float tempScore_ = 0.0f;
  float totalScore_ = 0.0f;
  bool isTimeComplete_ = false;
  float totalValueOfFired_ = 0.0f;
  engine::tween::TweenManager* tweens_;
  FloatEventChannelAsset* setTotalScore_;
  VoidEventChannelAsset* onCompleteTimeOrConsumedAll_;
  SizeDataAsset* sizeDataAsset_;
  engine::Handle<HoleController> holeController_;
  engine::Handle<CameraDirector> vC_;
  engine::Handle<MyTimer> myTimer_;
  engine::Handle<engine::Image> fillImg_;
  engine::Handle<engine::SphereCollider> holeColl_;
  engine::Handle<engine::GameObject> controlTutorial_;
  engine::Handle<engine::ParticleSystem> effectParticle_;
  engine::Handle<engine::ParticleSystem> upgradeParticles_;
  engine::Handle<engine::Transform> notificationsParent_;
  std::string sizeUpNotice_;
  engine::Handle<FieldLayout> fieldLayout_;

  // The race half.
  const PrefabsDataAsset* prefabData_ = nullptr;
  engine::PreferenceStore* prefs_ = nullptr;
  std::vector<engine::Handle<engine::Transform>> carSpawnPoints_;
  float minOfCarSpeed_ = 0.0f;
  float maxCarSpeed_ = 0.0f;
  float startPosOffset_ = 0.0f;
  engine::tween::EaseCurve easeType_;
  engine::Handle<AccelerationSystem> accelerationSystem_;
  engine::Handle<CountingPanel> countingPanel_;
  engine::Handle<PlayerCar> playerCar_;
  engine::Handle<Track> track_;
  std::vector<engine::Handle<EnemyCar>> enemyCars_;
};

}  // namespace vantrel
