#include "race/car.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/runtime/templates.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween_manager.h"
#include "race/car_model.h"

namespace vantrel {

Car::Car(engine::tween::TweenManager& tweens, engine::Transform& modelParent)
    : tweens_(&tweens), modelParent_(&modelParent) {}

int Car::id() const {
  return transform().GetInstanceID();
}

CarModel& Car::SetModel(const std::string& modelPrefab,
                        const std::shared_ptr<engine::Material>& mat) {
  if (!runtime().templates().Has(modelPrefab)) {
    throw std::logic_error(
        fmt::format("'{}': its model '{}' is no template", gameObject().name(), modelPrefab));
  }
  engine::GameObject* model = runtime().templates().Instantiate(
      scene(), modelPrefab, modelParent_->position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
      &modelParent_->gameObject());
  carModel_ = model->GetComponent<CarModel>();
  if (!carModel_) {
    throw std::logic_error(fmt::format("'{}': its model '{}' has no CarModel on its root",
                                       gameObject().name(), modelPrefab));
  }
  if (mat) carModel_->SetMats(mat);
  return *carModel_;
}

void Car::StartRace(const engine::tween::EaseCurve& easeType, float newSpeed, float endPos,
                    int index) {
  index_ = index;
  startZPos_ = transform().position().z;
  pathZ_ = startZPos_;
  endZPos_ = endPos;
  DoMoveTween(easeType, newSpeed);
}

void Car::DoMoveTween(const engine::tween::EaseCurve& easeType, float newSpeed) {
  speed_ = newSpeed;
  tweens_->Kill(id());
  tweens_->To([this] { return pathZ_; }, [this](float z) { pathZ_ = z; }, endZPos_, speed_)
      .SetSpeedBased()
      .SetEase(easeType)
      .SetId(id())
      .SetTarget(transform())
      // The curve's last step may land a hair short of the end: the path ends at the end, so a
      // stalled car behind it drives on to the finish instead of waiting for it.
      .OnComplete([this] { pathZ_ = endZPos_; })
      .OnUpdate([this] {
        PlaceOnTrack();
        if (!setRaceSliderValue) return;
        const float span = endZPos_ - startZPos_;
        // Once placed the run-out moves the car; it never reports less than its path.
        const float z = std::max(transform().position().z, pathZ_ + lead());
        const float done = span == 0.0f ? 0.0f : (z - startZPos_) / span;
        setRaceSliderValue(std::clamp(done, 0.0f, 1.0f), index_);
      });
}

void Car::PlaceOnTrack() {
  if (rank_ > 0) return;
  glm::vec3 at = transform().position();
  at.z = pathZ_ + lead();
  transform().SetPosition(at);
}

void Car::SetRank(int rank) {
  rank_ = rank;
  carModel_->StopTyres();
  // The race tween runs on to its end and reports progress; this run-out moves the car.
  engine::tween::MoveZ(*tweens_, transform(), endZPos_ + 30.0f, speed_)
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
  // The model goes with the car, its tyres' spins and smoke with it.
}

}  // namespace vantrel
