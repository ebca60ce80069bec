#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/component.h"
#include "platform/tween/ease_curve.h"

namespace engine {
class Material;
class Transform;
namespace tween {
class TweenManager;
}
}  // namespace engine

namespace vantrel {

class CarModel;

// A race car: its model, and its move along the track's z towards the race end on an ease
// curve at its own speed (its path). The car stands on its path plus its lead, which only the
// player's shifts give it. Every move tween carries the car transform's instance id.
class Car : public engine::Component {
 public:
  Car(engine::tween::TweenManager& tweens, engine::Transform& modelParent);

  // Creates the model template at the model parent with no rotation, under it, and paints it
  // (a null mat keeps the model's own paint). The spawn gives every car its model at once, and
  // the model goes with the car. Throws std::logic_error naming the template when it is unknown
  // or has no CarModel on its root.
  CarModel& SetModel(const std::string& modelPrefab, const std::shared_ptr<engine::Material>& mat);
  virtual void StartRace(const engine::tween::EaseCurve& easeType, float newSpeed, float endPos,
                         int index);
  // Takes the place at the finish and runs out past the end.
  virtual void SetRank(int rank);

  int id() const;
  // Null until SetModel.
  CarModel* carModel() const { return carModel_; }
  // The speed the car's path was set off at (for the player, with what its shifts added).
  float speed() const { return speed_; }
  int rank() const { return rank_; }
  int index() const { return index_; }
  float endZPos() const { return endZPos_; }
  float startZPos() const { return startZPos_; }

  // The progress report of a race (0..1 of the way from the start to the end, and the race
  // index).
  std::function<void(float, int)> setRaceSliderValue;

 protected:
  void DoMoveTween(const engine::tween::EaseCurve& easeType, float newSpeed);
  void OnDestroy() override;
  // How far ahead of its path the car runs.
  virtual float lead() const { return 0.0f; }
  // Puts the car on its path plus its lead, until it has its place (then its run-out moves it).
  void PlaceOnTrack();

  engine::tween::TweenManager* tweens_;
  float endZPos_ = 0.0f;
  float speed_ = 0.0f;
  int rank_ = 0;
  int index_ = 0;
  float startZPos_ = 0.0f;
  float pathZ_ = 0.0f;
  CarModel* carModel_ = nullptr;
  engine::Transform* modelParent_;  // a child of the car
};

// A rival's car; it adds nothing to Car.
class EnemyCar final : public Car {
 public:
  using Car::Car;
};

}  // namespace vantrel
