#include "race/car.h"

#include <algorithm>

#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/runtime/templates.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween_manager.h"
#include "race/car_model.h"

namespace vantrel {

Car::Car(engine::tween::TweenManager& tweens, engine::Transform& modleParent)
    : tweens_(&tweens), _modleParent(modleParent) {}

int Car::id() const {
  return transform().GetInstanceID();
}

CarModel* Car::SetModle(const std::string& modlePrefab,
                        const std::shared_ptr<engine::Material>& mat) {
  engine::Transform* parent = _modleParent.Get();
  if (!parent) return nullptr;
  engine::GameObject* model =
      runtime().templates().Instantiate(scene(), modlePrefab, parent->position(),
                                        glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &parent->gameObject());
  CarModel* carModel = model ? model->GetComponent<CarModel>() : nullptr;
  _carModel.Reset(carModel);
  if (carModel && mat) carModel->SetMats(mat);
  return carModel;
}

void Car::StartRace(const engine::tween::EaseCurve& easeType, float newSpeed, float endPos,
                    int index) {
  _index = index;
  _startZpos = transform().position().z;
  _endZPos = endPos;
  DoMoveTween(easeType, newSpeed);
}

void Car::DoMoveTween(const engine::tween::EaseCurve& easeType, float newSpeed) {
  _speed = newSpeed;
  tweens_->Kill(id());
  engine::tween::MoveZ(*tweens_, transform(), _endZPos, _speed)
      .SetSpeedBased()
      .SetEase(easeType)
      .SetId(id())
      .OnUpdate([this] {
        if (!_setRaceSliderValue) return;
        const float span = _endZPos - _startZpos;
        const float done = span == 0.0f ? 0.0f : (transform().position().z - _startZpos) / span;
        _setRaceSliderValue(std::clamp(done, 0.0f, 1.0f), _index);
      });
}

void Car::SetRank(int rank) {
  _rank = rank;
  if (CarModel* model = _carModel.Get()) model->StopTyres();
  // The race tween runs on to its end; this run-out, started later, has the last word on z.
  engine::tween::MoveZ(*tweens_, transform(), _endZPos + 30.0f, _speed)
      .SetSpeedBased()
      .SetEase(engine::tween::Ease::Linear)
      .SetId(id());
}

void Car::OnDestroy() {
  // The tweens may be gone already when the whole scene is torn down.
  if (engine::tween::TweenManager* tweens = engine::tween::TweenManager::Of(runtime())) {
    tweens->KillTarget(transform());
    tweens->Kill(id());
  }
  if (CarModel* model = _carModel.Get()) model->StopTyres();
}

}  // namespace vantrel
