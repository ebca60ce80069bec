#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "core/race_hand_over.h"
#include "flow/attempt_failures.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/routine.h"
#include "platform/tween/ease_curve.h"

namespace engine {
class PreferenceStore;
class Transform;
}  // namespace engine

namespace vantrel {

class AccelerationSystem;
class CameraDirector;
struct CarData;
class CountingPanel;
class EnemyCar;
class FieldLayout;
class ObstacleAsset;
class PlayerCar;
class PrefabsDataAsset;
class Track;

// The hole's race half: the hand-over from the collect phase to the race. It sits on the hole's
// object; the track and the cars are spawned around the hole (the spawn points are its children,
// placed at its unit scale), the collected objects are fired into the player's car, the car
// drives to the start line, the gauge opens and the countdown runs, and at "GO!" the hole
// vanishes and every car starts at its speed.
class HoleRace final : public RaceHandOver {
 public:
  // The race the hole hands the level over to, given where the race is built. The spawn points
  // (at least three, and no more than the car table has cars) are children of the hole.
  struct RaceParts {
    FieldLayout& fieldLayout;  // its backdrop is cleared where the track lies
    CameraDirector& vC;
    const PrefabsDataAsset& prefabData;
    engine::PreferenceStore& prefs;  // the car choice
    // The last is the player's car, the others take one rival each; the track goes at index 2.
    std::vector<engine::Transform*> carSpawnPoints;
    float minOfCarSpeed = 0.0f;
    float maxCarSpeed = 0.0f;
    float startPosOffset = 0.0f;  // from the spawn points to the start line, along z
    float headStart = 0.0f;  // how much further along z the player's car starts with a head start
    engine::tween::EaseCurve easeType;  // the cars' race curve
    AccelerationSystem& accelerationSystem;
    CountingPanel& countingPanel;
  };
  explicit HoleRace(RaceParts parts);

  void InitRace() override;
  void StartRaceModule(std::function<void()> vanishHole) override;
  // Response to the fire channel: one projectile into the car, worth count objects of its kind.
  void FireObstacles(ObstacleAsset* obstacleAsset, int count);
  // Response to the bullets-over channel: the car drives to the start line.
  void OnCompleteBullets();

  PlayerCar* GetPlayerCar() const { return playerCar_.Get(); }
  Track* track() const { return track_.Get(); }
  const std::vector<engine::Handle<EnemyCar>>& enemyCars() const { return enemyCars_; }
  float totalValueOfFired() const { return totalValueOfFired_; }
  // Whether this race's player car starts with the head start claimed on the too-difficult panel.
  bool hasHeadStart() const { return headStartNow_; }
  // What a loss of this race fails at: the collect phase when what it left of the level cost the
  // player's start speed, against the fastest rival's, more than a "Good!" shift adds (the race
  // holds the rivals back most at a full collection); otherwise the race. Known from "GO!" on
  // (before it, a loss counts as the race's).
  FailureKind failedAt() const {
    return collectFellShort_ ? FailureKind::Collect : FailureKind::Race;
  }

 private:
  // Chooses, records and spawns the player's car; returns its entry of the car table.
  const CarData* SetCar();
  engine::Routine CompleteBullets();
  engine::Routine RevealAfterLanding(float totalFired);
  void OnArrivalAtStartLine();
  // Takes away what the field's backdrop has standing where the track lies.
  void ClearBackdropFor(const Track& track);
  // The countdown has shown "GO!": the hole vanishes and every car starts.
  void OnCompleteCounting();
  glm::vec3 SpawnPoint(std::size_t index) const;

  // The race's parts live as long as the scene. The track and the cars are spawned each level
  // and go with the spawned objects at the next one, so they are held as handles.
  FieldLayout* fieldLayout_;
  CameraDirector* vC_;
  const PrefabsDataAsset* prefabData_;
  engine::PreferenceStore* prefs_;
  std::vector<engine::Transform*> carSpawnPoints_;
  float minOfCarSpeed_;
  float maxCarSpeed_;
  float startPosOffset_;
  float headStart_;
  engine::tween::EaseCurve easeType_;
  AccelerationSystem* accelerationSystem_;
  CountingPanel* countingPanel_;
  std::function<void()> vanishHole_;
  float totalValueOfFired_ = 0.0f;
  bool headStartNow_ = false;
  bool collectFellShort_ = false;
  // Spawned for each race, and destroyed with the spawned objects at the next level's set-up,
  // which can come while a routine of this race still waits.
  engine::Handle<PlayerCar> playerCar_;
  engine::Handle<Track> track_;
  std::vector<engine::Handle<EnemyCar>> enemyCars_;
};

}  // namespace vantrel
