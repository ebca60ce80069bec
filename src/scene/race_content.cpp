/*
 * Reads the race's three JSON documents into one RaceContent and refuses values that don't fit
 * together. LoadRaceContent runs the readers in a fixed order, car models, car table, tuning,
 * because the table looks up its models by template name and the tuning needs the table's size.
 * The readers reject unknown field names, read the values and check them against limits or against
 * values read earlier. When a document fails, LoadRaceContent returns its error and leaves the
 * later documents unread. Cars and track props share ReadPiece, so both describe primitives the
 * same way.
 */
#include "scene/race_content.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/json_fields.h"
#include "data/content_ranges.h"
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
  vantrel::RejectUnknownFields(entry, {"shape", "size", "position", "rotation", "color", "paint"});
  Piece piece;
  piece.shape = vantrel::ReadPartShape(entry);
  piece.position = vantrel::ReadVec3(entry, "position", piece.position);
  piece.rotation = vantrel::ReadVec3(entry, "rotation", piece.rotation);
  const bool painted = entry.Get<bool>("paint", false);
  // Equal means that both or neither were given, and either is refused: the piece would have two
  // colours to choose from or none. An explicit "paint": false beside a color passes.
  if (painted == entry.Has("color")) {
    entry.Fail("a piece has either a \"color\" or \"paint\": true");
  }
  // A painted piece leaves color empty, and that absence is what marks it as painted; ReadTrack
  // tests for it to refuse paint in props.
  if (!painted) piece.color = vantrel::ReadColor(entry, "color");
  return piece;
}

// The limit given to ReadList bounds this one list; ReadCarModel adds up chassis and parts itself
// to bound the whole car.
std::vector<Piece> ReadPieces(const JsonReader& object, std::string_view field) {
  std::vector<Piece> pieces;
  for (const JsonReader& entry : vantrel::ReadList(object, field, RaceContent::kMaxPieces)) {
    pieces.push_back(ReadPiece(entry));
  }
  if (pieces.empty()) object.Field(field).Fail("needs at least one piece");
  return pieces;
}

// Reads points as arrays of exactly three numbers, in file order. An empty list is returned as it
// is, so the caller decides what it needs: at least one tyre, at least three spawn points, but
// smoke may have none.
std::vector<glm::vec3> ReadPoints(const JsonReader& object, std::string_view field,
                                  std::size_t most) {
  std::vector<glm::vec3> points;
  for (const JsonReader& point : vantrel::ReadList(object, field, most)) {
    const std::vector<JsonReader> xyz = point.Elements();
    if (xyz.size() != 3) point.Fail("expected [x, y, z]");
    points.emplace_back(xyz[0].As<float>(), xyz[1].As<float>(), xyz[2].As<float>());
  }
  return points;
}

engine::EngineSynth::Settings ReadEngine(const JsonReader& engine) {
  vantrel::RejectUnknownFields(engine, {"cylinders", "idleRpm", "volume", "fullSpeed"});
  engine::EngineSynth::Settings s;
  s.cylinders = engine.Get<int>("cylinders");
  s.idleRpm = engine.Get<float>("idleRpm");
  s.volume = engine.Get<float>("volume");
  s.fullSpeed = engine.Get<float>("fullSpeed");
  return s;
}

CarModelSpec ReadCarModel(const JsonReader& entry) {
  vantrel::RejectUnknownFields(entry,
                               {"name", "chassis", "tyre", "tyres", "smoke", "parts", "engine"});
  CarModelSpec model;
  model.name = ReadNonEmptyText(entry, "name");
  model.chassis = ReadPieces(entry, "chassis");
  const JsonReader tyre = entry.Object("tyre");
  vantrel::RejectUnknownFields(tyre, {"radius", "width", "color", "hub"});
  model.tyre.radius = tyre.Get<float>("radius");
  model.tyre.width = tyre.Get<float>("width");
  model.tyre.color = vantrel::ReadColor(tyre, "color");
  model.tyre.hub = vantrel::ReadColor(tyre, "hub");
  model.tyres = ReadPoints(entry, "tyres", RaceContent::kMaxTyres);
  if (model.tyres.empty()) entry.Field("tyres").Fail("a car needs its tyres");
  model.smoke = ReadPoints(entry, "smoke", RaceContent::kMaxTyres);
  const std::vector<JsonReader> parts = vantrel::ReadList(entry, "parts", RaceContent::kMaxParts);
  if (parts.empty()) entry.Field("parts").Fail("a car needs parts to reveal as it is assembled");
  // Starting at 0 also refuses a negative first threshold. Equal thresholds pass: 20, 20, 50 is
  // accepted, while 20, 50, 40 fails at the third part.
  float last = 0.0f;
  std::size_t pieces = model.chassis.size();
  for (const JsonReader& part : parts) {
    vantrel::RejectUnknownFields(part, {"name", "threshold", "pieces"});
    CarPartSpec spec;
    spec.name = ReadNonEmptyText(part, "name");
    spec.threshold = part.Get<float>("threshold");
    if (spec.threshold < last) {
      part.Field("threshold")
          .Fail(fmt::format("thresholds ascend in reveal order: {} comes after {}", spec.threshold,
                            last));
    }
    last = spec.threshold;
    spec.pieces = ReadPieces(part, "pieces");
    pieces += spec.pieces.size();
    // The sum covers chassis and parts together, so lists that each keep to their own limit can
    // still fail here: a chassis of 200 with parts of 30 and 30 makes 260, over 256, and the
    // second part is the one reported.
    if (pieces > RaceContent::kMaxPieces) {
      part.Field("pieces").Fail(
          fmt::format("the car has more than {} pieces in all", RaceContent::kMaxPieces));
    }
    model.parts.push_back(std::move(spec));
  }
  model.engine = ReadEngine(entry.Object("engine"));
  return model;
}

// Makes one material per colour entry, in file order, named after the model and the colour. Gloss
// and rim are the same for all of them; the file may give only name and color.
std::vector<std::shared_ptr<engine::Material>> ReadMaterials(const JsonReader& entry,
                                                             const std::string& modelName) {
  std::vector<std::shared_ptr<engine::Material>> materials;
  for (const JsonReader& mat : vantrel::ReadList(entry, "_mats", RaceContent::kMaxColours)) {
    vantrel::RejectUnknownFields(mat, {"name", "color"});
    auto material = engine::Material::Create(modelName + " " + ReadNonEmptyText(mat, "name"),
                                             vantrel::ReadColor(mat, "color"));
    material->glossiness = 0.55f;
    material->rim = 0.3f;
    materials.push_back(std::move(material));
  }
  if (materials.empty()) entry.Field("_mats").Fail("a car needs at least one colour");
  return materials;
}

// Reads lengths, colours, props and then rows; rows come last because they name props and are
// checked against the road's ends. startPosOffset is passed in from the hand-over settings, as the
// road begins that distance plus behindSpawn before the start line.
TrackSpec ReadTrack(const JsonReader& track, float startPosOffset) {
  vantrel::RejectUnknownFields(track, {"behindSpawn", "length", "beyondEnd", "roadMargin",
                                       "vergeWidth", "finishDepth", "colors", "props", "rows"});
  TrackSpec t;
  t.behindSpawn = track.Get<float>("behindSpawn");
  t.length = track.Get<float>("length");
  t.beyondEnd = track.Get<float>("beyondEnd");
  t.roadMargin = track.Get<float>("roadMargin");
  t.vergeWidth = track.Get<float>("vergeWidth");
  t.finishDepth = track.Get<float>("finishDepth");
  const JsonReader colors = track.Object("colors");
  vantrel::RejectUnknownFields(colors, {"road", "verge", "line", "kerb", "kerbAlt", "dark"});
  t.road = vantrel::ReadColor(colors, "road");
  t.verge = vantrel::ReadColor(colors, "verge");
  t.line = vantrel::ReadColor(colors, "line");
  t.kerb = vantrel::ReadColor(colors, "kerb");
  t.kerbAlt = vantrel::ReadColor(colors, "kerbAlt");
  t.dark = vantrel::ReadColor(colors, "dark");
  const JsonReader props = track.Object("props");
  if (props.json().size() > TrackSpec::kMaxProps) {
    props.Fail(fmt::format("{} props, more than the {} a track may have", props.json().size(),
                           TrackSpec::kMaxProps));
  }
  for (const auto& [name, pieces] : props.Members()) {
    std::vector<Piece> list;
    if (pieces.json().is_array() && pieces.json().size() > TrackSpec::kMaxPropPieces) {
      pieces.Fail(
          fmt::format("more than the {} pieces a prop may have", TrackSpec::kMaxPropPieces));
    }
    for (const JsonReader& entry : pieces.Elements()) list.push_back(ReadPiece(entry));
    if (list.empty()) pieces.Fail("a prop needs at least one piece");
    // A prop belongs to no car, so it has no paint to fall back on. ReadPiece alone would accept
    // "paint": true.
    for (const Piece& piece : list) {
      if (!piece.color) pieces.Fail("a prop's pieces have their own colours");
    }
    t.props[name] = std::move(list);
  }
  std::size_t placed = 0;  // pieces the rows stand along the road
  for (const JsonReader& entry : vantrel::ReadList(track, "rows", TrackSpec::kMaxRows)) {
    vantrel::RejectUnknownFields(entry, {"prop", "offset", "every", "from", "to", "sides"});
    TrackSpec::Row row;
    row.prop = entry.Get<std::string>("prop");
    // Uses count because operator[] would add an empty prop under the unknown name. Past this
    // check, the lookup in the piece count below finds an existing entry.
    if (t.props.count(row.prop) == 0) {
      entry.Field("prop").Fail(fmt::format("no prop named '{}'", row.prop));
    }
    row.offset = entry.Get<float>("offset");
    row.every = entry.Get<float>("every");
    // Rows stand along the road, which runs from the spawn line to the run-out's end.
    const float roadBegin = -startPosOffset - t.behindSpawn, roadEnd = t.length + t.beyondEnd;
    // With a startPosOffset of 10, behindSpawn 20, length 400 and beyondEnd 50, z may run from -30
    // to 450, both ends included. The negated test also refuses NaN, for which both comparisons
    // are false.
    for (const char* field : {"from", "to"}) {
      const float z = entry.Get<float>(field);
      if (!(z >= roadBegin && z <= roadEnd)) {
        entry.Field(field).Fail(
            fmt::format("must be along the road ({}..{}), got {}", roadBegin, roadEnd, z));
      }
    }
    row.from = entry.Get<float>("from");
    row.to = entry.Get<float>("to");
    // Equal ends are allowed and stand one prop per side, as the count below is then floor(0) + 1.
    if (!(row.to >= row.from)) entry.Field("to").Fail("must not be before \"from\"");
    const auto sides = entry.Get<std::string>("sides");
    if (sides != "both" && sides != "left" && sides != "right") {
      entry.Field("sides").Fail("expected \"both\", \"left\" or \"right\"");
    }
    row.left = sides != "right";
    row.right = sides != "left";
    // Each prop of a row is laid into the track's one mesh, piece by piece.
    const double along = std::floor((static_cast<double>(row.to) - row.from) / row.every) + 1.0;
    // Multiplies the props along the row by its sides (the two flags add up to 1 or 2) and by the
    // prop's pieces. From 0 to 100 every 20 gives 5 + 1 = 6 props, on both sides 12, and with 3
    // pieces each 36. The + 1 counts the prop that stands at "from" itself.
    placed += static_cast<std::size_t>(along) * (row.left + row.right) * t.props[row.prop].size();
    if (placed > TrackSpec::kMaxPlacedPieces) {
      entry.Field("every").Fail(fmt::format(
          "the rows so far stand {} pieces along the road, more than the {} a track may have",
          placed, TrackSpec::kMaxPlacedPieces));
    }
    t.rows.push_back(std::move(row));
  }
  return t;
}

vantrel::AccelerationSystem::Tuning ReadGauge(const JsonReader& gauge) {
  vantrel::RejectUnknownFields(
      gauge, {"_firstRedZoneEndVal", "_yellowZoneEndVal", "_orangeZoneEndVal", "_greenZoneEndVal",
              "_redZoneBoost", "_yellowZoneBoost", "_orangeZoneBoost", "_greenZoneBoost",
              "_timeToReachAutoGear", "_speedToResetNeedle", "_viberateTime", "_rpmMultiplier",
              "_totalGearChanges", "_timesToTutorialShow"});
  vantrel::AccelerationSystem::Tuning g;
  // The zone ends ascend within the scale; the needle climbs to the green end.
  float below = 0.0f;
  // Pairs each field name with the member it fills, so that one loop can compare an end with the
  // one before it. The pairs must stay in the zones' order along the scale, or the ascending check
  // would compare the wrong neighbours.
  for (auto [field, into] : {std::pair{"_firstRedZoneEndVal", &g.zones.firstRedZoneEndVal},
                             std::pair{"_yellowZoneEndVal", &g.zones.yellowZoneEndVal},
                             std::pair{"_orangeZoneEndVal", &g.zones.orangeZoneEndVal},
                             std::pair{"_greenZoneEndVal", &g.zones.greenZoneEndVal}}) {
    *into = gauge.Get<float>(field);
    // Each end must be strictly higher, so no zone has zero width: 0.2, 0.5, 0.8, 1.0 passes, but
    // 0.2 followed by 0.2 fails, as does a first end of 0.
    if (!(*into > below && *into <= 1.0f)) {
      gauge.Field(field).Fail(fmt::format(
          "zone ends ascend within 0..1: {} must be above {} and at most 1", *into, below));
    }
    below = *into;
  }
  g.boosts.redZoneBoost = gauge.Get<float>("_redZoneBoost");
  g.boosts.yellowZoneBoost = gauge.Get<float>("_yellowZoneBoost");
  g.boosts.orangeZoneBoost = gauge.Get<float>("_orangeZoneBoost");
  g.boosts.greenZoneBoost = gauge.Get<float>("_greenZoneBoost");
  g.timeToReachAutoGear = gauge.Get<float>("_timeToReachAutoGear");
  g.speedToResetNeedle = gauge.Get<float>("_speedToResetNeedle");
  g.vibrateTime = gauge.Get<float>("_viberateTime");
  g.rpmMultiplier = gauge.Get<float>("_rpmMultiplier");
  g.totalGearChanges = gauge.Get<int>("_totalGearChanges");
  g.timesToTutorialShow = gauge.Get<int>("_timesToTutorialShow");
  return g;
}

}  // namespace

// Compares whole template names, so the argument carries the "CarModel/" prefix. Returns null when
// none matches, otherwise a pointer into models that holds only while that vector is left
// unchanged.
const CarModelSpec* RaceContent::FindModel(const std::string& templateName) const {
  auto it = std::find_if(models.begin(), models.end(),
                         [&](const CarModelSpec& m) { return m.templateName() == templateName; });
  return it == models.end() ? nullptr : &*it;
}

// Returns at least one model, in file order. Names must be unique, since lookups by template name
// stop at the first match and a second model of the same name could never be reached.
std::vector<CarModelSpec> ReadCarModels(const JsonReader& document) {
  const JsonReader file = vantrel::ContentReader(document, vantrel::content_file::kCarModels);
  vantrel::RejectUnknownFields(file, {"CarModel"});
  std::vector<CarModelSpec> models;
  for (const JsonReader& entry : vantrel::ReadList(file, "CarModel", RaceContent::kMaxModels)) {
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

// models must already be complete, as each car's model is looked up in it. The template names read
// after the table only have to be non-empty; whether such templates exist is not checked here.
vantrel::PrefabsDataAsset ReadPrefabsData(const JsonReader& document,
                                          const std::vector<CarModelSpec>& models) {
  const JsonReader file = vantrel::ContentReader(document, vantrel::content_file::kPrefabsData);
  vantrel::RejectUnknownFields(file,
                               {"_carData", "_playerCarPrefab", "_enemyCarPrefab", "_trackPrefab",
                                "_sizeUpNotification", "_notEnoughMoneyPrefab"});
  vantrel::PrefabsDataAsset data;
  for (const JsonReader& entry : vantrel::ReadList(file, "_carData", RaceContent::kMaxCars)) {
    vantrel::RejectUnknownFields(entry, {"_modlePrefab", "_mats"});
    vantrel::CarData car;
    car.modelPrefab = entry.Get<std::string>("_modlePrefab");
    auto model = std::find_if(models.begin(), models.end(), [&](const CarModelSpec& m) {
      return m.templateName() == car.modelPrefab;
    });
    if (model == models.end()) {
      entry.Field("_modlePrefab")
          .Fail(fmt::format("no car model template named '{}' (models are \"CarModel/<name>\" "
                            "of data/car_models.json)",
                            car.modelPrefab));
    }
    // Comes after the lookup because the materials take the found model's name; with no match,
    // model would be end() and must not be dereferenced.
    car.mats = ReadMaterials(entry, model->name);
    data.carData.push_back(std::move(car));
  }
  data.playerCarPrefab = ReadNonEmptyText(file, "_playerCarPrefab");
  data.enemyCarPrefab = ReadNonEmptyText(file, "_enemyCarPrefab");
  data.trackPrefab = ReadNonEmptyText(file, "_trackPrefab");
  data.sizeUpNotification = ReadNonEmptyText(file, "_sizeUpNotification");
  data.notEnoughMoneyPrefab = ReadNonEmptyText(file, "_notEnoughMoneyPrefab");
  return data;
}

// Copies the camera's settings one by one. A new setting needs both a read here and its name in
// the list of accepted fields, or a file that uses it is refused.
vantrel::RaceCameraTuning ReadRaceCamera(const JsonReader& camera) {
  vantrel::RejectUnknownFields(
      camera, {"fullSpeed", "fieldOfViewGain", "pullBack", "pullDown", "feelTime", "shiftShake",
               "shakeTime", "topSpeedShake", "frameReach", "frameMargin", "maxFramePull",
               "frameSideShare", "archClearance"});
  vantrel::RaceCameraTuning c;
  c.fullSpeed = camera.Get<float>("fullSpeed");
  c.fieldOfViewGain = camera.Get<float>("fieldOfViewGain");
  c.pullBack = camera.Get<float>("pullBack");
  c.pullDown = camera.Get<float>("pullDown");
  c.feelTime = camera.Get<float>("feelTime");
  c.shiftShake = camera.Get<float>("shiftShake");
  c.shakeTime = camera.Get<float>("shakeTime");
  c.topSpeedShake = camera.Get<float>("topSpeedShake");
  c.frameReach = camera.Get<float>("frameReach");
  c.frameMargin = camera.Get<float>("frameMargin");
  c.maxFramePull = camera.Get<float>("maxFramePull");
  c.frameSideShare = camera.Get<float>("frameSideShare");
  c.archClearance = camera.Get<float>("archClearance");
  return c;
}

// Reads the tuning section by section, then checks values that span sections. startPosOffset must
// be read before the track, which needs it for the road's beginning, and the checks on the finish
// and the race's duration wait until both hand-over and track are known.
RaceTuning ReadRaceTuning(const JsonReader& document, std::size_t carTableSize) {
  const JsonReader file = vantrel::ContentReader(document, vantrel::content_file::kRaceTuning);
  vantrel::RejectUnknownFields(file, {"handOver", "firePanel", "playerCar", "carBody", "countdown",
                                      "gauge", "track", "camera"});
  RaceTuning t;
  const JsonReader handOver = file.Object("handOver");
  vantrel::RejectUnknownFields(handOver, {"_carSpawnPoints", "_startPosOffset", "headStart",
                                          "_minOfCarSpeed", "_maxCarSpeed", "_easeType"});
  t.carSpawnPoints = ReadPoints(handOver, "_carSpawnPoints", RaceContent::kMaxCars);
  // This minimum is also what lets the finish check further down use carSpawnPoints[2] and back()
  // without testing the size again.
  if (t.carSpawnPoints.size() < 3) {
    handOver.Field("_carSpawnPoints")
        .Fail(fmt::format("needs at least 3 spawn points (the player's, the track's and a "
                          "rival's), got {}",
                          t.carSpawnPoints.size()));
  }
  // Compares with the number of points actually listed, not with the least allowed: 5 spawn points
  // need 5 cars, and a table of 4 fails.
  if (carTableSize < t.carSpawnPoints.size()) {
    handOver.Field("_carSpawnPoints")
        .Fail(fmt::format("{} spawn points need at least {} cars in the car table "
                          "(PrefabsData_SO._carData), which has {}",
                          t.carSpawnPoints.size(), t.carSpawnPoints.size(), carTableSize));
  }
  t.startPosOffset = handOver.Get<float>("_startPosOffset");
  t.headStart = handOver.Get<float>("headStart");
  t.minOfCarSpeed = handOver.Get<float>("_minOfCarSpeed");
  t.maxCarSpeed = handOver.Get<float>("_maxCarSpeed");
  if (t.maxCarSpeed < t.minOfCarSpeed) {
    handOver.Field("_maxCarSpeed").Fail("must not be below _minOfCarSpeed");
  }
  t.easeType = ReadEaseCurve(handOver, "_easeType");

  const JsonReader fire = file.Object("firePanel");
  vantrel::RejectUnknownFields(fire, {"_maxElementsToFire", "_fireDelay"});
  t.maxElementsToFire = fire.Get<int>("_maxElementsToFire");
  t.fireDelay = fire.Get<float>("_fireDelay");

  const JsonReader player = file.Object("playerCar");
  vantrel::RejectUnknownFields(
      player, {"_curve", "_surgeGain", "_surgeTime", "_stallTime", "_partsFallingCurve"});
  t.shifts.surgeCurve = ReadEaseCurve(player, "_curve");
  t.shifts.surgeGain = player.Get<float>("_surgeGain");
  t.shifts.surgeTime = player.Get<float>("_surgeTime");
  t.shifts.stallTime = player.Get<float>("_stallTime");
  t.partsFallingCurve = ReadEaseCurve(player, "_partsFallingCurve");

  const JsonReader body = file.Object("carBody");
  vantrel::RejectUnknownFields(body, {"size"});
  t.carBodySize = ReadRequiredVec3(body, "size");
  const JsonReader countdown = file.Object("countdown");
  vantrel::RejectUnknownFields(countdown, {"_count", "_incInYPos"});
  t.count = countdown.Get<int>("_count");
  t.incInYPos = countdown.Get<float>("_incInYPos");
  t.gauge = ReadGauge(file.Object("gauge"));
  t.track = ReadTrack(file.Object("track"), t.startPosOffset);
  t.camera = ReadRaceCamera(file.Object("camera"));
  // The finish lies the track's length past the start line of the track's spawn point.
  const float headStartLine = t.carSpawnPoints.back().z + t.headStart;
  // With the last spawn point at z 0, a head start of 30, the track's point at z 5 and a length of
  // 400, this compares 30 with 405. The message reports the finish minus the last point's z, here
  // 405, which the head start must stay below.
  const float finishLine = t.carSpawnPoints[2].z + t.track.length;
  if (!(headStartLine < finishLine)) {
    handOver.Field("headStart")
        .Fail(fmt::format("puts the player's car at or past the finish ({} m from its spawn "
                          "point's start line)",
                          finishLine - t.carSpawnPoints.back().z));
  }
  // The player who collected nothing drives the whole race at the slowest speed.
  const float slowestRace = t.track.length / t.minOfCarSpeed;
  // Exactly the limit passes: 1200 m at 10 m/s takes 120 s, while 1210 m takes 121 s and fails. A
  // speed of 0 makes the quotient infinite for a track of positive length, so that fails here too.
  if (slowestRace > RaceTuning::kMaxRaceSeconds) {
    handOver.Field("_minOfCarSpeed")
        .Fail(fmt::format("a car this slow takes {:.0f} s over the {} m of track.length; a race "
                          "lasts at most {:.0f} s",
                          slowestRace, t.track.length, RaceTuning::kMaxRaceSeconds));
  }
  return t;
}

// The content is handed out only when all three documents were read; on an early return the
// unique_ptr frees what was stored so far.
engine::Result<std::unique_ptr<RaceContent>> LoadRaceContent(
    const engine::ResourceStore& resources) {
  using Out = engine::Result<std::unique_ptr<RaceContent>>;
  auto content = std::make_unique<RaceContent>();
  auto models = engine::ReadDocument<std::vector<CarModelSpec>>(resources.LoadData("car_models"),
                                                                ReadCarModels);
  if (!models) return Out::Fail(models.error());
  content->models = std::move(models.value());
  auto prefabs = engine::ReadDocument<vantrel::PrefabsDataAsset>(
      resources.LoadData("PrefabsData_SO"),
      [&](const JsonReader& file) { return ReadPrefabsData(file, content->models); });
  if (!prefabs) return Out::Fail(prefabs.error());
  content->prefabs = std::move(prefabs.value());
  auto tuning = engine::ReadDocument<RaceTuning>(
      resources.LoadData("race_tuning"), [&](const JsonReader& file) {
        // Takes the size of the table stored just above. Before that the table is empty, and a
        // size of 0 would make the spawn point check refuse any tuning.
        return ReadRaceTuning(file, content->prefabs.carData.size());
      });
  if (!tuning) return Out::Fail(tuning.error());
  content->tuning = std::move(tuning.value());
  return Out::Ok(std::move(content));
}

}  // namespace scene
