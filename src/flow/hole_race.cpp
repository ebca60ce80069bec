#include "flow/hole_race.h"

#include <algorithm>
#include <stdexcept>

#include "collect/field_backdrop.h"
#include "collect/field_layout.h"
#include "collect/level.h"
#include "core/camera_director.h"
#include "core/helper.h"
#include "core/list_helpers.h"
#include "core/player_prefs_keys.h"
#include "core/too_difficult_panel.h"
#include "data/obstacle_asset.h"
#include "flow/level_manager.h"
#include "flow/managers.h"
#include "platform/render/mesh_renderer.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/runtime/scene_instance.h"
#include "platform/runtime/templates.h"
#include "platform/store/preference_store.h"
#include "platform/tween/tween_manager.h"
#include "race/acceleration_system.h"
#include "race/car_selector.h"
#include "race/counting_panel.h"
#include "race/player_car.h"
#include "race/prefabs_data_asset.h"
#include "race/projectile.h"
#include "race/race_speeds.h"
#include "race/track.h"

namespace vantrel {

using engine::tween::Ease;

namespace {

// How far behind the track the backdrop is cleared too: the camera stands behind the car while
// it assembles, before it drives to the start line.
constexpr float kClearBehindTrack = 12.0f;

// A stored choice that is not three indices of the tables is read as the default, and said
// once per run.
struct BadCarSelectorReported {
  bool reported = false;
};

CarSelection ReadStoredCarSelection(engine::Runtime& runtime, const engine::PreferenceStore& prefs,
                                    std::span<const CarData> table) {
  const std::string stored = prefs.GetString(PlayerPrefsKeys::kCarSelector, "0-0-0");
  const std::optional<CarSelection> parsed = ParseCarSelector(stored);
  if (parsed && FitsCarTable(*parsed, table)) return *parsed;
  bool& reported = runtime.State<BadCarSelectorReported>().reported;
  if (!reported) {
    reported = true;
    engine::log::Warning(
        "the stored car choice \"{}\" ({}) is not a car and colour of the car table ({} cars); "
        "it is read as \"0-0-0\"",
        stored, PlayerPrefsKeys::kCarSelector, table.size());
  }
  return CarSelection{};
}

}  // namespace

HoleRace::HoleRace(RaceParts parts)
    : fieldLayout_(&parts.fieldLayout),
      vC_(&parts.vC),
      prefabData_(&parts.prefabData),
      prefs_(&parts.prefs),
      carSpawnPoints_(std::move(parts.carSpawnPoints)),
      minOfCarSpeed_(parts.minOfCarSpeed),
      maxCarSpeed_(parts.maxCarSpeed),
      startPosOffset_(parts.startPosOffset),
      headStart_(parts.headStart),
      easeType_(std::move(parts.easeType)),
      accelerationSystem_(&parts.accelerationSystem),
      countingPanel_(&parts.countingPanel) {
  // The content check refuses both before the scene is built; a race built without them cannot
  // be played.
  if (carSpawnPoints_.size() < 3 || prefabData_->carData.size() < carSpawnPoints_.size() ||
      std::ranges::find(carSpawnPoints_, nullptr) != carSpawnPoints_.end()) {
    throw std::invalid_argument(
        "the race needs at least three spawn points and a car for each of them");
  }
}

void HoleRace::InitRace() {
  totalValueOfFired_ = 0.0f;
  headStartNow_ = false;
  collectFellShort_ = false;
  playerCar_.Reset();
  track_.Reset();
  enemyCars_.clear();
  accelerationSystem_->OnInit();
  countingPanel_->OnInit();
}

glm::vec3 HoleRace::SpawnPoint(std::size_t index) const {
  return carSpawnPoints_.at(index)->position();
}

void HoleRace::StartRaceModule(std::function<void()> vanishHole) {
  vanishHole_ = std::move(vanishHole);
  // A head start claimed on the too-difficult panel is this race's, and no later one's.
  TooDifficultPanel* offer = engine::SceneInstance<TooDifficultPanel>(runtime());
  headStartNow_ = offer && offer->TakeHeadStart();
  engine::Scene& scene = this->scene();
  track_.Reset(&prefabData_->GetTrack(scene, SpawnPoint(2)));
  if (const Track* track = track_.Get()) ClearBackdropFor(*track);
  const CarData* playerEntry = SetCar();

  // Rivals: the table without the player's car, in random order, each on the start line.
  std::vector<const CarData*> candidates;
  for (const CarData& entry : prefabData_->carData) {
    if (&entry != playerEntry) candidates.push_back(&entry);
  }
  ListHelpers::Shuffle(candidates, runtime().random());
  const std::size_t rivals = carSpawnPoints_.size() - 1;
  enemyCars_.assign(rivals, engine::Handle<EnemyCar>());
  for (std::size_t i = 0; i < rivals && i < candidates.size(); ++i) {
    const glm::vec3 at = SpawnPoint(i) + glm::vec3(0.0f, 0.0f, startPosOffset_);
    enemyCars_[i].Reset(&prefabData_->GetAndSetEnemyCar(scene, at, *candidates[i]));
  }
  vC_->OnSpawnCars(0.7f, Ease::InOutSine);
}

void HoleRace::ClearBackdropFor(const Track& track) {
  FieldBackdrop* backdrop = fieldLayout_->backdrop();
  if (!backdrop) return;
  // The track's ground (its road, verges and props) covers the field's far end and the meadow
  // beyond it: what the backdrop has standing there would stand on the road.
  engine::Bounds ground(track.transform().position(), glm::vec3(0.0f));
  for (const auto* renderer : track.gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
    ground.Encapsulate(renderer->bounds());
  }
  const glm::vec3 lo = ground.min(), hi = ground.max();
  backdrop->ClearArea({lo.x, lo.z - kClearBehindTrack}, {hi.x, hi.z});
}

const CarData* HoleRace::SetCar() {
  engine::Runtime& rt = runtime();
  const std::span<const CarData> table = prefabData_->carData;
  const int level = LevelManager::lvlCount(rt);
  CarSelection stored;
  if (level != 0) stored = ReadStoredCarSelection(rt, *prefs_, table);
  const CarSelection chosen = ChooseCar(level, stored, table, rt.random());
  prefs_->SetString(PlayerPrefsKeys::kCarSelector, FormatCarSelector(chosen));
  const CarData& entry = table[static_cast<std::size_t>(chosen.car)];
  playerCar_.Reset(&prefabData_->GetAndSetPlayerCar(scene(), SpawnPoint(carSpawnPoints_.size() - 1),
                                                    entry, chosen.colour));
  return &entry;
}

void HoleRace::FireObstacles(ObstacleAsset* obstacleAsset, int count) {
  if (!obstacleAsset) return;
  engine::Random& random = runtime().random();
  const float x = Helper::RandomFloat(random, 0.0f, 360.0f);
  const float y = Helper::RandomFloat(random, 0.0f, 360.0f);
  const float z = Helper::RandomFloat(random, 0.0f, 360.0f);
  engine::GameObject* shot = runtime().templates().Instantiate(
      scene(), obstacleAsset->projectilePrefab, transform().position(),
      engine::Transform::EulerToQuat({x, y, z}));
  totalValueOfFired_ += obstacleAsset->GetCalculatedValue() * static_cast<float>(count);
  PlayerCar* car = playerCar_.Get();
  Projectile* projectile = shot ? shot->GetComponent<Projectile>() : nullptr;
  if (projectile && car) projectile->OnSpawn(car->transform().position(), 0.5f);
  StartRoutine(RevealAfterLanding(totalValueOfFired_));
}

engine::Routine HoleRace::RevealAfterLanding(float totalFired) {
  co_await engine::WaitForSeconds(0.5f);
  if (PlayerCar* car = playerCar_.Get()) car->TweenDissolveVal(0.7f, totalFired);
}

void HoleRace::OnCompleteBullets() {
  StartRoutine(CompleteBullets());
}

engine::Routine HoleRace::CompleteBullets() {
  co_await engine::WaitForSeconds(1.5f);
  // The cars go with the spawned objects at the next level's set-up, which can come first.
  PlayerCar* car = playerCar_.Get();
  if (car) {
    vC_->ChangeTarget(&car->transform());
    vC_->SetOffsetAndRotationOnCompleteBullets(0.35f, 0.2f);
  }
  co_await engine::WaitForSeconds(0.55f);
  car = playerCar_.Get();
  if (!car) co_return;
  const float startLine = SpawnPoint(carSpawnPoints_.size() - 1).z + startPosOffset_ +
                          (headStartNow_ ? headStart_ : 0.0f);
  car->MoveToStartPoint(startLine, 1.5f, [this] { OnArrivalAtStartLine(); });
}

void HoleRace::OnArrivalAtStartLine() {
  // The first level's race teaches every gear.
  accelerationSystem_->Open(LevelManager::lvlCount(runtime()) == 0);
  if (headStartNow_) accelerationSystem_->TweenPerfectText("HEAD START!");
  countingPanel_->StartCounting([this] { OnCompleteCounting(); });
}

void HoleRace::OnCompleteCounting() {
  vanishHole_();
  engine::Runtime& rt = runtime();
  const LevelManager* levels = Managers::levelManager(rt);
  const Level* level = levels->CurrentLevel();
  const RaceSpeedRules rules{.minSpeed = minOfCarSpeed_,
                             .maxSpeed = maxCarSpeed_,
                             .rivalPace = level ? level->rivalPace : 1.0f};
  const float collected = levels->GetTotalValueOfGrabbed();
  const float total = levels->TotalBaseScoreInLvl();
  const RaceSpeeds speeds =
      ComputeRaceSpeeds(rules, collected, total, static_cast<int>(enemyCars_.size()));
  // What was left of the level costs the player's start against the fastest rival: its own speed,
  // and the rivals held back less. More than a "Good!" shift gives back is the collect phase's.
  const RaceSpeeds full =
      ComputeRaceSpeeds(rules, total, total, static_cast<int>(enemyCars_.size()));
  const auto lead = [](const RaceSpeeds& s) {
    return s.player - (s.rivals.empty() ? 0.0f : *std::ranges::max_element(s.rivals));
  };
  collectFellShort_ = collected < total && lead(full) - lead(speeds) >
                                               accelerationSystem_->tuning().boosts.orangeZoneBoost;
  Track* track = track_.Get();
  const float endZ = track ? track->GetEndZPos() : transform().position().z;
  // Every car's progress shows on the gauge's bars, the player's first.
  const auto progress = [gauge = accelerationSystem_](float v, int index) {
    gauge->SetSliderValue(v, index);
  };
  if (PlayerCar* car = playerCar_.Get()) {
    car->setRaceSliderValue = progress;
    car->reportSpeed = [gauge = accelerationSystem_](float speed) { gauge->ShowSpeed(speed); };
    car->StartRace(easeType_, speeds.player, endZ, 0);
  }
  ListHelpers::Shuffle(enemyCars_, rt.random());
  for (std::size_t i = 0; i < enemyCars_.size(); ++i) {
    EnemyCar* rival = enemyCars_[i].Get();
    if (!rival) continue;
    rival->setRaceSliderValue = progress;
    rival->StartRace(easeType_, speeds.rivals[i], endZ, static_cast<int>(i) + 1);
  }
}

}  // namespace vantrel
