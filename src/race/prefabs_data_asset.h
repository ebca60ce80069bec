#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Material;
class Scene;
}  // namespace engine

namespace vantrel {

class EnemyCar;
class PlayerCar;
class Track;

// One car of the car table: the template of its model and the colours it comes in.
struct CarData {
  std::string modelPrefab;
  std::vector<std::shared_ptr<engine::Material>> mats;
};

// What the race spawns, shared for the whole run: the car table and the templates of the cars'
// bodies, the track and the notices. Everything it creates goes under the spawned-objects
// parent, which clears it at the next level's initialisation.
class PrefabsDataAsset {
 public:
  std::vector<CarData> carData;
  std::string playerCarPrefab;
  std::string enemyCarPrefab;
  std::string trackPrefab;
  std::string sizeUpNotification;
  std::string notEnoughMoneyPrefab;

  // The player's car with that model and colour, its parts hidden and its tyres and chassis
  // dropping in. A template that is missing, or lacks its component on its root, throws
  // std::logic_error naming both: the game was assembled wrong.
  PlayerCar& GetAndSetPlayerCar(engine::Scene& scene, const glm::vec3& position,
                                const CarData& element, int colorNo) const;
  // A rival's car with that model, a random one of its colours, tyres already spinning.
  EnemyCar& GetAndSetEnemyCar(engine::Scene& scene, const glm::vec3& position,
                              const CarData& element) const;
  Track& GetTrack(engine::Scene& scene, const glm::vec3& position) const;
  engine::GameObject* SpawnSizeUpNotification(engine::Scene& scene,
                                              engine::GameObject* parent) const;
  // The economy's one notice (SpawnNotEnoughMoneyNotification in core/not_enough_money.h), made
  // under parent; null, reported, when it cannot be made or the data names another template.
  engine::GameObject* SpawnNotEnoughMoneyNotification(engine::Scene& scene,
                                                      engine::GameObject* parent) const;
};

}  // namespace vantrel
