#include "scene/collect_tuning.h"

#include <fmt/format.h>

#include "scene/data_checks.h"

namespace scene {

namespace {

float Positive(const engine::JsonReader& object, std::string_view field) {
  const float value = object.Get<float>(field);
  if (!(value > 0.0f)) object.Field(field).Fail(fmt::format("must be above 0, got {}", value));
  return value;
}

glm::vec3 RequiredVec3(const engine::JsonReader& object, std::string_view field) {
  object.Field(field);  // absent: fails naming the field
  return ReadVec3(object, field, glm::vec3(0.0f));
}

void ReadHole(const engine::JsonReader& hole, CollectTuning& t) {
  RejectUnknownFields(hole, {"holeCollRadius", "fallZoneRadius", "pullZoneRadius", "wellDepth"});
  t.holeCollRadius = Positive(hole, "holeCollRadius");
  t.fallZoneRadius = Positive(hole, "fallZoneRadius");
  t.pullZoneRadius = Positive(hole, "pullZoneRadius");
  t.wellDepth = Positive(hole, "wellDepth");
}

void ReadBoosters(const engine::JsonReader& boosters, CollectTuning& t) {
  RejectUnknownFields(boosters, {"magnet", "speed", "time"});
  const engine::JsonReader magnet = boosters.Object("magnet");
  RejectUnknownFields(magnet, {"_radiusMultiplier", "_secForMagnet"});
  t._radiusMultiplier = Positive(magnet, "_radiusMultiplier");
  t._secForMagnet = Positive(magnet, "_secForMagnet");
  const engine::JsonReader speed = boosters.Object("speed");
  RejectUnknownFields(speed, {"_speedMultiplier", "_timerForIncreasedSpeed"});
  t._speedMultiplier = Positive(speed, "_speedMultiplier");
  t._timerForIncreasedSpeed = Positive(speed, "_timerForIncreasedSpeed");
  const engine::JsonReader time = boosters.Object("time");
  RejectUnknownFields(time, {"_additionalTime"});
  t._additionalTime = time.Get<int>("_additionalTime");
  if (t._additionalTime < 0) time.Field("_additionalTime").Fail("must not be negative");
}

void ReadCamera(const engine::JsonReader& camera, CollectTuning& t) {
  RejectUnknownFields(
      camera, {"damping", "_initialRotations", "_OffsetOnCompleteTime", "_OffsetOnCompleteBullets",
               "_rotOnCompleteBullets", "_offSetOnOnSpawnCars", "_rotOnOnSpawnCars"});
  t.cameraDamping = RequiredVec3(camera, "damping");
  for (float d : {t.cameraDamping.x, t.cameraDamping.y, t.cameraDamping.z}) {
    if (d < 0.0f) camera.Field("damping").Fail("damping must not be negative");
  }
  auto& v = t.views;
  v._initialRotations = RequiredVec3(camera, "_initialRotations");
  v._OffsetOnCompleteTime = RequiredVec3(camera, "_OffsetOnCompleteTime");
  v._OffsetOnCompleteBullets = RequiredVec3(camera, "_OffsetOnCompleteBullets");
  v._rotOnCompleteBullets = RequiredVec3(camera, "_rotOnCompleteBullets");
  v._offSetOnOnSpawnCars = RequiredVec3(camera, "_offSetOnOnSpawnCars");
  v._rotOnOnSpawnCars = RequiredVec3(camera, "_rotOnOnSpawnCars");
}

}  // namespace

CollectTuning ReadCollectTuning(const engine::JsonReader& file) {
  RejectUnknownFields(file, {"hole", "boosters", "sizeUpNotice", "camera"});
  CollectTuning t;
  ReadHole(file.Object("hole"), t);
  ReadBoosters(file.Object("boosters"), t);
  const engine::JsonReader notice = file.Object("sizeUpNotice");
  RejectUnknownFields(notice, {"rise", "seconds"});
  t.sizeUpNoticeRise = notice.Get<float>("rise");
  t.sizeUpNoticeSeconds = Positive(notice, "seconds");
  ReadCamera(file.Object("camera"), t);
  return t;
}

}  // namespace scene
