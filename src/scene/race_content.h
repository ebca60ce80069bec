#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collect/obstacle_catalog.h"
#include "platform/audio/engine_synth.h"
#include "platform/store/json_reader.h"
#include "platform/store/resource_store.h"
#include "platform/tween/ease_curve.h"
#include "race/acceleration_system.h"
#include "race/prefabs_data_asset.h"
#include "race/race_camera.h"
#include "race/shift_lead.h"

namespace scene {

// One primitive of a car or a prop: placed and turned in its owner's frame, in a fixed colour
// or, without one, in the car's paint.
struct Piece {
  vantrel::ObstacleShapeSize shape;
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};        // Euler degrees
  std::optional<glm::vec4> color;  // none: painted
};

// A part the player's car reveals once the fired share reaches its threshold (percent).
struct CarPartSpec {
  std::string name;
  float threshold = 0.0f;
  std::vector<Piece> pieces;
};

struct TyreSpec {
  float radius = 0.0f;
  float width = 0.0f;
  glm::vec4 color{1.0f};
  glm::vec4 hub{1.0f};
};

// A car model as data/car_models.json describes it (y up, the car facing +z).
struct CarModelSpec {
  std::string name;
  std::vector<Piece> chassis;
  TyreSpec tyre;
  std::vector<glm::vec3> tyres;    // centres, in drop order
  std::vector<glm::vec3> smoke;    // where the tyre smoke leaves
  std::vector<CarPartSpec> parts;  // in reveal order, thresholds ascending
  engine::EngineSynth::Settings engine;

  std::string templateName() const { return "CarModel/" + name; }
};

// The straight track and what stands beside it (data/race_tuning.json "track"). It is laid out
// in pieces about a metre long, so its lengths are bounded (data/content_ranges.h); a row's
// props stand along that road, and all the rows together lay at most kMaxPlacedPieces pieces
// into the track's mesh.
struct TrackSpec {
  static constexpr std::size_t kMaxProps = 32;
  static constexpr std::size_t kMaxPropPieces = 64;
  static constexpr std::size_t kMaxRows = 64;
  static constexpr std::size_t kMaxPlacedPieces = 20'000;

  float behindSpawn = 0.0f;  // road behind the spawn line
  float length = 0.0f;       // from the start line to the race end
  float beyondEnd = 0.0f;    // road past the end, for the run-out
  float roadMargin = 0.0f;   // road beyond the outer lanes
  float vergeWidth = 0.0f;   // grass on each side of the road
  float finishDepth = 0.0f;  // the finish volume along z
  glm::vec4 road{1.0f}, verge{1.0f}, line{1.0f}, kerb{1.0f}, kerbAlt{1.0f}, dark{1.0f};
  std::map<std::string, std::vector<Piece>> props;
  struct Row {
    std::string prop;
    float offset = 0.0f;  // from the road's edge outwards
    float every = 0.0f;
    float from = 0.0f;  // z from the start line
    float to = 0.0f;
    bool left = true, right = true;
  };
  std::vector<Row> rows;
};

// The race's tuned values (data/race_tuning.json), each read from the file alone.
struct RaceTuning {
  // The longest race: the track's length at the slowest car speed.
  static constexpr float kMaxRaceSeconds = 120.0f;

  // The hand-over: spawn points around the hole (its unit scale), the last the player's;
  // the start line's distance from them; how much further the player's car starts with a head
  // start; the race speeds and curve.
  std::vector<glm::vec3> carSpawnPoints;
  float startPosOffset = 0.0f;
  float headStart = 0.0f;
  float minOfCarSpeed = 0.0f;
  float maxCarSpeed = 0.0f;
  engine::tween::EaseCurve easeType;
  // The fire button.
  int maxElementsToFire = 0;
  float fireDelay = 0.0f;
  // The player's car: what a shift's boost does to it (the surge fades along "_curve") and the
  // ease of a part's drop.
  vantrel::ShiftLead::Tuning shifts;
  engine::tween::EaseCurve partsFallingCurve;
  // Every car's body for the finish volume.
  glm::vec3 carBodySize{0.0f};
  // The countdown: its first number, and how far each number drifts up (canvas units).
  int count = 0;
  float incInYPos = 0.0f;
  // The acceleration gauge.
  vantrel::AccelerationSystem::Tuning gauge;
  TrackSpec track;
  // The race camera's sense of speed, its framing of a rival and where it stops at the finish.
  vantrel::RaceCameraTuning camera;
};

// The race's content: the car models, the car table and the tuning, checked against each other.
struct RaceContent {
  // What the race's files may hold, so that building the cars and the track stays cheap: car
  // models, cars in the table (and spawn points), colours per car, parts per model, pieces per
  // model (chassis and parts), tyres and smoke points per model.
  static constexpr std::size_t kMaxModels = 32;
  static constexpr std::size_t kMaxCars = 64;
  static constexpr std::size_t kMaxColours = 32;
  static constexpr std::size_t kMaxParts = 32;
  static constexpr std::size_t kMaxPieces = 256;
  static constexpr std::size_t kMaxTyres = 16;

  std::vector<CarModelSpec> models;
  vantrel::PrefabsDataAsset prefabs;
  RaceTuning tuning;

  const CarModelSpec* FindModel(const std::string& templateName) const;
};

// Each throws engine::DataError naming the file and the field.
std::vector<CarModelSpec> ReadCarModels(const engine::JsonReader& file);
// The car table: every model named is one of models, every car has at least one colour.
vantrel::PrefabsDataAsset ReadPrefabsData(const engine::JsonReader& file,
                                          const std::vector<CarModelSpec>& models);
// The car table must hold an entry for every spawn point: the rivals are drawn from it without
// the player's car.
RaceTuning ReadRaceTuning(const engine::JsonReader& file, std::size_t carTableSize);

// car_models.json, PrefabsData_SO.json and race_tuning.json; the error names the file and field.
engine::Result<std::unique_ptr<RaceContent>> LoadRaceContent(
    const engine::ResourceStore& resources);

}  // namespace scene
