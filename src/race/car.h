#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"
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
// curve at its own speed. Every move tween carries the car transform's instance id.
class Car : public engine::Component {
 public:
  Car(engine::tween::TweenManager& tweens, engine::Transform& modleParent);

  // Creates the model template at the model parent with no rotation, under it, and paints it.
  // Returns nullptr (reported by the template registry) for an unknown template.
  CarModel* SetModle(const std::string& modlePrefab, const std::shared_ptr<engine::Material>& mat);
  virtual void StartRace(const engine::tween::EaseCurve& easeType, float newSpeed, float endPos,
                         int index);
  // Takes the place at the finish and runs out past the end.
  virtual void SetRank(int rank);

  int id() const;
  CarModel* carModel() const { return _carModel.Get(); }
  float speed() const { return _speed; }
  int rank() const { return _rank; }
  int index() const { return _index; }
  float endZPos() const { return _endZPos; }
  float startZpos() const { return _startZpos; }

  // The progress report of a race (0..1 of the way from the start to the end, and the race
  // index).
  std::function<void(float, int)> _setRaceSliderValue;

 protected:
  void DoMoveTween(const engine::tween::EaseCurve& easeType, float newSpeed);
  void OnDestroy() override;

  engine::tween::TweenManager* tweens_;
  float _endZPos = 0.0f;
  float _speed = 0.0f;
  int _rank = 0;
  int _index = 0;
  float _startZpos = 0.0f;
  engine::Handle<CarModel> _carModel;
  engine::Handle<engine::Transform> _modleParent;
};

// A rival's car; it adds nothing to Car.
class EnemyCar final : public Car {
 public:
  using Car::Car;
};

}  // namespace vantrel
