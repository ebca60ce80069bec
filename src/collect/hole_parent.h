#pragma once

#include <glm/glm.hpp>
#include <string>

#include "core/channels/event_channel.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/signal.h"
#include "platform/tween/tween.h"

namespace engine {
class Image;
class ParticleSystem;
namespace tween {
class TweenManager;
}  // namespace tween
}  // namespace engine

namespace vantrel {

class GameAudio;
class CameraDirector;
class FieldLayout;
class HoleController;
class MyTimer;
class RaceHandOver;
class SizeDataAsset;

// The player's hole. During the collect phase it adds up the value of every swallowed object,
// shows the progress towards the next growth step and grows the hole step by step; it sets the
// hole up for each level, starts steering and the timer, and ends the collect phase once. A
// normal level then goes on to the race through the hand-over (HoleRace, the hole's race half).
class HoleParent : public engine::Component {
 public:
  static constexpr const char* kFillImgTweenId = "FillImgTween";
  static constexpr const char* kScaleTweenId = "ScaleTween";

  // What the hole works with, given where the scene is built. All of it lives as long as the
  // scene.
  struct Setup {
    engine::tween::TweenManager& tweens;
    GameAudio& audio;  // the growth's cue
    FloatEventChannelAsset& setTotalScore;
    VoidEventChannelAsset& onCompleteTimeOrConsumedAll;
    SizeDataAsset& sizeData;
    HoleController& holeController;
    CameraDirector& vC;
    MyTimer& myTimer;
    engine::Image& fillImg;
    engine::SphereCollider& holeColl;
    engine::GameObject& controlTutorial;
    engine::ParticleSystem& effectParticle;
    engine::ParticleSystem& upgradeParticles;
    engine::Transform& notificationsParent;
    std::string sizeUpNotice;  // template of the size-up notice
    // Lays each level's field out (ground, borders, score trigger) before the hole is placed.
    FieldLayout& fieldLayout;
    // The race the hole hands a normal level over to (built before the hole).
    RaceHandOver& race;
  };

  explicit HoleParent(Setup setup);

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
  // The countdown has shown "GO!": the hole is gone at once and the ground closes over it.
  void Vanish();

  float tempScore() const { return tempScore_; }
  float totalScore() const { return totalScore_; }
  bool isTimeComplete() const { return isTimeComplete_; }
  HoleController* holeController() const { return holeController_; }
  FieldLayout* fieldLayout() const { return fieldLayout_; }

 protected:
  void OnDestroy() override;

 private:
  engine::Routine GrowAfterBarFills();
  void IncSize(float time);
  void SetScale(float scale);
  // Tweens the hole's scale (the scale tween's id) with its outline following.
  engine::tween::Tween TweenScale(float scale, float time);
  void TraceCollectEnd();

  float tempScore_ = 0.0f;
  float totalScore_ = 0.0f;
  bool isTimeComplete_ = false;
  engine::tween::TweenManager* tweens_;
  GameAudio* audio_;
  FloatEventChannelAsset* setTotalScore_;
  VoidEventChannelAsset* onCompleteTimeOrConsumedAll_;
  SizeDataAsset* sizeDataAsset_;
  HoleController* holeController_;
  CameraDirector* vC_;
  MyTimer* myTimer_;
  engine::Image* fillImg_;
  engine::SphereCollider* holeColl_;
  engine::GameObject* controlTutorial_;
  engine::ParticleSystem* effectParticle_;
  engine::ParticleSystem* upgradeParticles_;
  engine::Transform* notificationsParent_;
  std::string sizeUpNotice_;
  FieldLayout* fieldLayout_;
  RaceHandOver* race_;
  engine::Connection timeUp_;  // the timer's zero
};

}  // namespace vantrel
