/*
 * Turns template names from the game's data into live cars, tracks and notices in a scene. Cars
 * and the track pass through SpawnWith, which checks the template and its root component and
 * throws on either failure, so those getters can return references. A car's body is spawned first,
 * then given its model, and the rest of its set-up works on that model. Notices go under the
 * parent the caller passes and come back as pointers.
 */
#include "race/prefabs_data_asset.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/list_helpers.h"
#include "core/not_enough_money.h"
#include "core/spawned_objects_parent.h"
#include "platform/render/material.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/runtime/templates.h"
#include "platform/ui/canvas_group.h"
#include "race/car_model.h"
#include "race/player_car.h"
#include "race/track.h"

namespace vantrel {

namespace {

// An instance of a template under the spawned-objects parent, with no rotation.
engine::GameObject* Spawn(engine::Scene& scene, const std::string& name,
                          const glm::vec3& position) {
  engine::Transform* parent = SpawnedObjectsParent::trans(scene.runtime());
  // glm's quaternion constructor takes w first, so these values are the identity.
  return scene.runtime().templates().Instantiate(scene, name, position,
                                                 glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                                 parent ? &parent->gameObject() : nullptr);
}

// The templates the race spawns are the game's own, registered from the same data: one that is
// not there, or lacks its component, is a game assembled wrong.
template <class T>
T& SpawnWith(engine::Scene& scene, const std::string& name, const glm::vec3& position,
             const char* what) {
  // Checked before spawning, so a wrong name throws with nothing added to the scene.
  if (!scene.runtime().templates().Has(name)) {
    throw std::logic_error(fmt::format("the race spawns '{}', which is no template", name));
  }
  T* component = Spawn(scene, name, position)->GetComponent<T>();
  if (!component) {
    throw std::logic_error(fmt::format("template '{}' has no {} on its root", name, what));
  }
  return *component;
}

}  // namespace

PlayerCar& PrefabsDataAsset::GetAndSetPlayerCar(engine::Scene& scene, const glm::vec3& position,
                                                const CarData& element, int colorNo) const {
  auto& car = SpawnWith<PlayerCar>(scene, playerCarPrefab, position, "PlayerCar");
  // A negative number wraps to a huge index and fails the bounds test below: with three colours,
  // both -1 and 3 give a null material.
  const auto colour = static_cast<std::size_t>(colorNo);
  CarModel& model = car.SetModel(element.modelPrefab,
                                 colour < element.mats.size() ? element.mats[colour] : nullptr);
  car.percentages = model.partThresholds();
  model.HideAllParts();
  model.AnimatePartsOnSpawn();
  // The sound comes from the model, so this must follow SetModel; until then the car's engine
  // sound is null.
  car.SetEngineSound(model.engineSound());
  return car;
}

EnemyCar& PrefabsDataAsset::GetAndSetEnemyCar(engine::Scene& scene, const glm::vec3& position,
                                              const CarData& element) const {
  auto& car = SpawnWith<EnemyCar>(scene, enemyCarPrefab, position, "EnemyCar");
  // The colour is drawn from the runtime's shared generator, so adding or reordering draws can
  // change what a seeded run gives later.
  car.SetModel(element.modelPrefab, ListHelpers::RandomEle(element.mats, scene.runtime().random()))
      .StartTyreRotation();
  return car;
}

Track& PrefabsDataAsset::GetTrack(engine::Scene& scene, const glm::vec3& position) const {
  return SpawnWith<Track>(scene, trackPrefab, position, "Track");
}

engine::GameObject* PrefabsDataAsset::SpawnSizeUpNotification(engine::Scene& scene,
                                                              engine::GameObject* parent) const {
  return scene.runtime().templates().Instantiate(scene, sizeUpNotification, parent);
}

engine::GameObject* PrefabsDataAsset::SpawnNotEnoughMoneyNotification(
    engine::Scene& scene, engine::GameObject* parent) const {
  // The shared function below takes no template name, so a different name in the data would
  // otherwise be ignored silently.
  if (notEnoughMoneyPrefab != kNotEnoughMoneyNotice) {
    engine::log::Error(
        "the not-enough-money notice '{}' is not the game's ('{}'); nothing is shown",
        notEnoughMoneyPrefab, kNotEnoughMoneyNotice);
    return nullptr;
  }
  if (!parent) return nullptr;
  // The qualifier is needed: inside this class the bare name finds the member function, which
  // hides the namespace's one.
  engine::CanvasGroup* notice =
      vantrel::SpawnNotEnoughMoneyNotification(scene.runtime(), parent->transform());
  return notice ? &notice->gameObject() : nullptr;
}

}  // namespace vantrel
