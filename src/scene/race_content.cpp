#include "scene/race_content.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/render/material.h"
#include "scene/data_checks.h"

namespace scene {

namespace {

using engine::JsonReader;

std::string ReadNonEmptyText(const JsonReader& object, std::string_view field) {
  auto text = object.Get<std::string>(field);
  if (text.empty()) object.Field(field).Fail("must not be empty");
  return text;
}

Piece ReadPiece(const JsonReader& entry) {
  RejectUnknownFields(entry, {"shape", "size", "position", "rotation", "color", "paint"});
  Piece piece;
  piece.shape = VANTREL::ReadPartShape(entry);
  piece.position = ReadVec3(entry, "position", piece.position);
  piece.rotation = ReadVec3(entry, "rotation", piece.rotation);
  const bool painted = entry.Get<bool>("paint", false);
  if (painted == entry.Has("color")) {
    entry.Fail("a piece has either a \"color\" or \"paint\": true");
  }
  if (!painted) piece.color = ReadColor(entry, "color");
  return piece;
}

std::vector<Piece> ReadPieces(const JsonReader& object, std::string_view field) {
  std::vector<Piece> pieces;
  for (const JsonReader& entry : object.Array(field)) pieces.push_back(ReadPiece(entry));
  if (pieces.empty()) object.Field(field).Fail("needs at least one piece");
  return pieces;
}

std::vector<glm::vec3> ReadPoints(const JsonReader& object, std::string_view field) {
  std::vector<glm::vec3> points;
  for (const JsonReader& point : object.Array(field)) {
    const std::vector<JsonReader> xyz = point.Elements();
    if (xyz.size() != 3) point.Fail("expected [x, y, z]");
    points.emplace_back(xyz[0].As<float>(), xyz[1].As<float>(), xyz[2].As<float>());
    if (!std::isfinite(points.back().x) || !std::isfinite(points.back().y) ||
        !std::isfinite(points.back().z)) {
      point.Fail("every coordinate must be a finite number");
    }
  }
  return points;
}

engine::EngineSynth::Settings ReadEngine(const JsonReader& engine) {
  RejectUnknownFields(engine, {"cylinders", "idleRpm", "volume", "fullSpeed"});
  engine::EngineSynth::Settings s;
  s.cylinders = engine.Get<int>("cylinders");
  if (s.cylinders < 1 || s.cylinders > 16) engine.Field("cylinders").Fail("must be 1 to 16");
  s.idleRpm = ReadPositive(engine, "idleRpm");
  s.volume = ReadShare(engine, "volume");
  s.fullSpeed = ReadPositive(engine, "fullSpeed");
  return s;
}

CarModelSpec ReadCarModel(const JsonReader& entry) {
  RejectUnknownFields(entry, {"name", "chassis", "tyre", "tyres", "smoke", "parts", "engine"});
  CarModelSpec model;
  model.name = ReadNonEmptyText(entry, "name");
  model.chassis = ReadPieces(entry, "chassis");
  const JsonReader tyre = entry.Object("tyre");
  RejectUnknownFields(tyre, {"radius", "width", "color", "hub"});
  model.tyre.radius = ReadPositive(tyre, "radius");
  model.tyre.width = ReadPositive(tyre, "width");
  model.tyre.color = ReadColor(tyre, "color");
  model.tyre.hub = ReadColor(tyre, "hub");
  model.tyres = ReadPoints(entry, "tyres");
  if (model.tyres.empty()) entry.Field("tyres").Fail("a car needs its tyres");
  model.smoke = ReadPoints(entry, "smoke");
  const std::vector<JsonReader> parts = entry.Array("parts");
  if (parts.empty()) entry.Field("parts").Fail("a car needs parts to reveal as it is assembled");
  float last = 0.0f;
  for (const JsonReader& part : parts) {
    RejectUnknownFields(part, {"name", "threshold", "pieces"});
    CarPartSpec spec;
    spec.name = ReadNonEmptyText(part, "name");
    spec.threshold = part.Get<float>("threshold");
    if (!(spec.threshold >= 0.0f && spec.threshold <= 100.0f)) {
      part.Field("threshold").Fail(fmt::format("must be in 0..100, got {}", spec.threshold));
    }
    if (spec.threshold < last) {
      part.Field("threshold")
          .Fail(fmt::format("thresholds ascend in reveal order: {} comes after {}", spec.threshold,
                            last));
    }
    last = spec.threshold;
    spec.pieces = ReadPieces(part, "pieces");
    model.parts.push_back(std::move(spec));
  }
  model.engine = ReadEngine(entry.Object("engine"));
  return model;
}

std::vector<std::shared_ptr<engine::Material>> ReadMaterials(const JsonReader& entry,
                                                             const std::string& modelName) {
  std::vector<std::shared_ptr<engine::Material>> materials;
  for (const JsonReader& mat : entry.Array("_mats")) {
    RejectUnknownFields(mat, {"name", "color"});
    auto material = engine::Material::Create(modelName + " " + ReadNonEmptyText(mat, "name"),
                                             ReadColor(mat, "color"));
    material->glossiness = 0.55f;
    material->rim = 0.3f;
    materials.push_back(std::move(material));
  }
  if (materials.empty()) entry.Field("_mats").Fail("a car needs at least one colour");
  return materials;
}

// A length the track is laid out along: the road is built of pieces a metre or so long, so it
// must stay a road's length (and within a float's metre precision).
float ReadTrackLength(const JsonReader& object, std::string_view field, bool positive, float most) {
  const float value = positive ? ReadPositive(object, field) : ReadNotNegative(object, field);
  if (value > most)
    object.Field(field).Fail(fmt::format("must be at most {}, got {}", most, value));
  return value;
}

TrackSpec ReadTrack(const JsonReader& track, float startPosOffset) {
  RejectUnknownFields(track, {"behindSpawn", "length", "beyondEnd", "roadMargin", "vergeWidth",
                              "finishDepth", "colors", "props", "rows"});
  TrackSpec t;
  t.behindSpawn = ReadTrackLength(track, "behindSpawn", false, TrackSpec::kMaxRunOff);
  t.length = ReadTrackLength(track, "length", true, TrackSpec::kMaxLength);
  t.beyondEnd = ReadTrackLength(track, "beyondEnd", false, TrackSpec::kMaxRunOff);
  t.roadMargin = ReadTrackLength(track, "roadMargin", false, TrackSpec::kMaxRoadMargin);
  t.vergeWidth = ReadNotNegative(track, "vergeWidth");
  t.finishDepth = ReadPositive(track, "finishDepth");
  const JsonReader colors = track.Object("colors");
  RejectUnknownFields(colors, {"road", "verge", "line", "kerb", "kerbAlt", "dark"});
  t.road = ReadColor(colors, "road");
  t.verge = ReadColor(colors, "verge");
  t.line = ReadColor(colors, "line");
  t.kerb = ReadColor(colors, "kerb");
  t.kerbAlt = ReadColor(colors, "kerbAlt");
  t.dark = ReadColor(colors, "dark");
  for (const auto& [name, pieces] : track.Object("props").Members()) {
    std::vector<Piece> list;
    for (const JsonReader& entry : pieces.Elements()) list.push_back(ReadPiece(entry));
    if (list.empty()) pieces.Fail("a prop needs at least one piece");
    for (const Piece& piece : list) {
      if (!piece.color) pieces.Fail("a prop's pieces have their own colours");
    }
    t.props[name] = std::move(list);
  }
  for (const JsonReader& entry : track.Array("rows")) {
    RejectUnknownFields(entry, {"prop", "offset", "every", "from", "to", "sides"});
    TrackSpec::Row row;
    row.prop = entry.Get<std::string>("prop");
    if (t.props.count(row.prop) == 0) {
      entry.Field("prop").Fail(fmt::format("no prop named '{}'", row.prop));
    }
    row.offset = entry.Get<float>("offset");
    row.every = ReadPositive(entry, "every");
    if (row.every < TrackSpec::kMinPropSpacing) {
      entry.Field("every").Fail(
          fmt::format("must be {} or more, got {}", TrackSpec::kMinPropSpacing, row.every));
    }
    // Rows stand along the road, which runs from the spawn line to the run-out's end.
    const float roadBegin = -startPosOffset - t.behindSpawn, roadEnd = t.length + t.beyondEnd;
    for (const char* field : {"from", "to"}) {
      const float z = entry.Get<float>(field);
      if (!(z >= roadBegin && z <= roadEnd)) {
        entry.Field(field).Fail(
            fmt::format("must be along the road ({}..{}), got {}", roadBegin, roadEnd, z));
      }
    }
    row.from = entry.Get<float>("from");
    row.to = entry.Get<float>("to");
    if (!(row.to >= row.from)) entry.Field("to").Fail("must not be before \"from\"");
    const auto sides = entry.Get<std::string>("sides");
    if (sides != "both" && sides != "left" && sides != "right") {
      entry.Field("sides").Fail("expected \"both\", \"left\" or \"right\"");
    }
    row.left = sides != "right";
    row.right = sides != "left";
    t.rows.push_back(std::move(row));
  }
  return t;
}

VANTREL::AccelerationSystem::Tuning ReadGauge(const JsonReader& gauge) {
  RejectUnknownFields(
      gauge, {"_firstRedZoneEndVal", "_yellowZoneEndVal", "_orangeZoneEndVal", "_greenZoneEndVal",
              "_redZoneBoost", "_yellowZoneBoost", "_orangeZoneBoost", "_greenZoneBoost",
              "_timeToReachAutoGear", "_speedToResetNeedle", "_viberateTime", "_rpmMultiplier",
              "_totalGearChanges", "_timesToTutorialShow"});
  VANTREL::AccelerationSystem::Tuning g;
  // The zone ends ascend within the scale; the needle climbs to the green end.
  float below = 0.0f;
  for (auto [field, into] : {std::pair{"_firstRedZoneEndVal", &g.zones._firstRedZoneEndVal},
                             std::pair{"_yellowZoneEndVal", &g.zones._yellowZoneEndVal},
                             std::pair{"_orangeZoneEndVal", &g.zones._orangeZoneEndVal},
                             std::pair{"_greenZoneEndVal", &g.zones._greenZoneEndVal}}) {
    *into = gauge.Get<float>(field);
    if (!(*into > below && *into <= 1.0f)) {
      gauge.Field(field).Fail(fmt::format(
          "zone ends ascend within 0..1: {} must be above {} and at most 1", *into, below));
    }
    below = *into;
  }
  g.boosts._redZoneBoost = gauge.Get<float>("_redZoneBoost");
  g.boosts._yellowZoneBoost = gauge.Get<float>("_yellowZoneBoost");
  g.boosts._orangeZoneBoost = gauge.Get<float>("_orangeZoneBoost");
  g.boosts._greenZoneBoost = gauge.Get<float>("_greenZoneBoost");
  g._timeToReachAutoGear = ReadPositive(gauge, "_timeToReachAutoGear");
  g._speedToResetNeedle = ReadPositive(gauge, "_speedToResetNeedle");
  g._viberateTime = ReadPositive(gauge, "_viberateTime");
  g._rpmMultiplier = ReadPositive(gauge, "_rpmMultiplier");
  g._totalGearChanges = gauge.Get<int>("_totalGearChanges");
  if (g._totalGearChanges < 1) gauge.Field("_totalGearChanges").Fail("a race has at least 1 gear");
  g._timesToTutorialShow = gauge.Get<int>("_timesToTutorialShow");
  if (g._timesToTutorialShow < 0) gauge.Field("_timesToTutorialShow").Fail("must not be negative");
  return g;
}

}  // namespace

const CarModelSpec* RaceContent::FindModel(const std::string& templateName) const {
  auto it = std::find_if(models.begin(), models.end(),
                         [&](const CarModelSpec& m) { return m.templateName() == templateName; });
  return it == models.end() ? nullptr : &*it;
}

std::vector<CarModelSpec> ReadCarModels(const JsonReader& file) {
  RejectUnknownFields(file, {"CarModel"});
  std::vector<CarModelSpec> models;
  for (const JsonReader& entry : file.Array("CarModel")) {
    CarModelSpec model = ReadCarModel(entry);
    for (const CarModelSpec& other : models) {
      if (other.name == model.name) {
        entry.Field("name").Fail(fmt::format("model '{}' is declared twice", model.name));
      }
    }
    models.push_back(std::move(model));
  }
  if (models.empty()) file.Field("CarModel").Fail("needs at least one car model");
  return models;
}

VANTREL::PrefabsData_SO ReadPrefabsData(const JsonReader& file,
                                        const std::vector<CarModelSpec>& models) {
  RejectUnknownFields(file, {"_carData", "_playerCarPrefab", "_enemyCarPrefab", "_trackPrefab",
                             "_sizeUpNotification", "_notEnoughMoneyPrefab"});
  VANTREL::PrefabsData_SO data;
  for (const JsonReader& entry : file.Array("_carData")) {
    RejectUnknownFields(entry, {"_modlePrefab", "_mats"});
    VANTREL::CarData car;
    car._modlePrefab = entry.Get<std::string>("_modlePrefab");
    auto model = std::find_if(models.begin(), models.end(), [&](const CarModelSpec& m) {
      return m.templateName() == car._modlePrefab;
    });
    if (model == models.end()) {
      entry.Field("_modlePrefab")
          .Fail(fmt::format("no car model template named '{}' (models are \"CarModel/<name>\" "
                            "of data/car_models.json)",
                            car._modlePrefab));
    }
    car._mats = ReadMaterials(entry, model->name);
    data._carData.push_back(std::move(car));
  }
  data._playerCarPrefab = ReadNonEmptyText(file, "_playerCarPrefab");
  data._enemyCarPrefab = ReadNonEmptyText(file, "_enemyCarPrefab");
  data._trackPrefab = ReadNonEmptyText(file, "_trackPrefab");
  data._sizeUpNotification = ReadNonEmptyText(file, "_sizeUpNotification");
  data._notEnoughMoneyPrefab = ReadNonEmptyText(file, "_notEnoughMoneyPrefab");
  return data;
}

RaceTuning ReadRaceTuning(const JsonReader& file, std::size_t carTableSize) {
  RejectUnknownFields(
      file, {"handOver", "firePanel", "playerCar", "carBody", "countdown", "gauge", "track"});
  RaceTuning t;
  const JsonReader handOver = file.Object("handOver");
  RejectUnknownFields(handOver, {"_carSpawnPoints", "_startPosOffset", "_minOfCarSpeed",
                                 "_maxCarSpeed", "_easeType"});
  t._carSpawnPoints = ReadPoints(handOver, "_carSpawnPoints");
  if (t._carSpawnPoints.size() < 3) {
    handOver.Field("_carSpawnPoints")
        .Fail(fmt::format("needs at least 3 spawn points (the player's, the track's and a "
                          "rival's), got {}",
                          t._carSpawnPoints.size()));
  }
  if (carTableSize < t._carSpawnPoints.size()) {
    handOver.Field("_carSpawnPoints")
        .Fail(fmt::format("{} spawn points need at least {} cars in the car table "
                          "(PrefabsData_SO._carData), which has {}",
                          t._carSpawnPoints.size(), t._carSpawnPoints.size(), carTableSize));
  }
  t._startPosOffset = ReadTrackLength(handOver, "_startPosOffset", false, TrackSpec::kMaxRunOff);
  t._minOfCarSpeed = ReadPositive(handOver, "_minOfCarSpeed");
  t._maxCarSpeed = ReadPositive(handOver, "_maxCarSpeed");
  if (t._maxCarSpeed < t._minOfCarSpeed) {
    handOver.Field("_maxCarSpeed").Fail("must not be below _minOfCarSpeed");
  }
  t._easeType = ReadEaseCurve(handOver, "_easeType");

  const JsonReader fire = file.Object("firePanel");
  RejectUnknownFields(fire, {"_maxElementsToFire", "_fireDelay"});
  t._maxElementsToFire = fire.Get<int>("_maxElementsToFire");
  if (t._maxElementsToFire < 0) fire.Field("_maxElementsToFire").Fail("must not be negative");
  t._fireDelay = ReadNotNegative(fire, "_fireDelay");

  const JsonReader player = file.Object("playerCar");
  RejectUnknownFields(player, {"_curve", "_partsFallingCurve"});
  t._curve = ReadEaseCurve(player, "_curve");
  t._partsFallingCurve = ReadEaseCurve(player, "_partsFallingCurve");

  const JsonReader body = file.Object("carBody");
  RejectUnknownFields(body, {"size"});
  t.carBodySize = ReadRequiredVec3(body, "size");
  if (!(t.carBodySize.x > 0.0f && t.carBodySize.y > 0.0f && t.carBodySize.z > 0.0f)) {
    body.Field("size").Fail("every size must be more than 0");
  }
  const JsonReader countdown = file.Object("countdown");
  RejectUnknownFields(countdown, {"_count", "_incInYPos"});
  t._count = countdown.Get<int>("_count");
  if (t._count < 0) countdown.Field("_count").Fail("must not be negative");
  t._incInYPos = countdown.Get<float>("_incInYPos");
  t.gauge = ReadGauge(file.Object("gauge"));
  t.track = ReadTrack(file.Object("track"), t._startPosOffset);
  return t;
}

engine::Result<std::unique_ptr<RaceContent>> LoadRaceContent(
    const engine::ResourceStore& resources) {
  using Out = engine::Result<std::unique_ptr<RaceContent>>;
  auto content = std::make_unique<RaceContent>();
  auto models = engine::ReadDocument<std::vector<CarModelSpec>>(resources.LoadData("car_models"),
                                                                ReadCarModels);
  if (!models) return Out::Fail(models.error());
  content->models = std::move(models.value());
  auto prefabs = engine::ReadDocument<VANTREL::PrefabsData_SO>(
      resources.LoadData("PrefabsData_SO"),
      [&](const JsonReader& file) { return ReadPrefabsData(file, content->models); });
  if (!prefabs) return Out::Fail(prefabs.error());
  content->prefabs = std::move(prefabs.value());
  auto tuning = engine::ReadDocument<RaceTuning>(
      resources.LoadData("race_tuning"), [&](const JsonReader& file) {
        return ReadRaceTuning(file, content->prefabs._carData.size());
      });
  if (!tuning) return Out::Fail(tuning.error());
  content->tuning = std::move(tuning.value());
  return Out::Ok(std::move(content));
}

}  // namespace scene
