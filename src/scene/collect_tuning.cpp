#include "scene/collect_tuning.h"

#include <fmt/format.h>

#include "scene/data_checks.h"

namespace scene {

namespace {

void ReadHole(const engine::JsonReader& hole, CollectTuning& t) {
  RejectUnknownFields(hole, {"holeCollRadius", "fallZoneRadius", "pullZoneRadius", "wellDepth",
                             "intakeDrawIn", "intakeLongReach"});
  t.holeCollRadius = ReadPositive(hole, "holeCollRadius");
  t.fallZoneRadius = ReadPositive(hole, "fallZoneRadius");
  t.pullZoneRadius = ReadPositive(hole, "pullZoneRadius");
  t.wellDepth = ReadPositive(hole, "wellDepth");
  t.intake.drawIn = ReadPositive(hole, "intakeDrawIn");
  t.intake.longReach = ReadShare(hole, "intakeLongReach");
}

void ReadBoosters(const engine::JsonReader& boosters, CollectTuning& t) {
  RejectUnknownFields(boosters, {"magnet", "speed", "time"});
  const engine::JsonReader magnet = boosters.Object("magnet");
  RejectUnknownFields(magnet, {"_radiusMultiplier", "_secForMagnet"});
  t._radiusMultiplier = ReadPositive(magnet, "_radiusMultiplier");
  t._secForMagnet = ReadPositive(magnet, "_secForMagnet");
  const engine::JsonReader speed = boosters.Object("speed");
  RejectUnknownFields(speed, {"_speedMultiplier", "_timerForIncreasedSpeed"});
  t._speedMultiplier = ReadPositive(speed, "_speedMultiplier");
  t._timerForIncreasedSpeed = ReadPositive(speed, "_timerForIncreasedSpeed");
  const engine::JsonReader time = boosters.Object("time");
  RejectUnknownFields(time, {"_additionalTime"});
  t._additionalTime = time.Get<int>("_additionalTime");
  if (t._additionalTime < 0) time.Field("_additionalTime").Fail("must not be negative");
}

void ReadCamera(const engine::JsonReader& camera, CollectTuning& t) {
  RejectUnknownFields(camera,
                      {"damping", "fieldFrame", "_initialRotations", "_OffsetOnCompleteTime",
                       "_OffsetOnCompleteBullets", "_rotOnCompleteBullets", "_offSetOnOnSpawnCars",
                       "_rotOnOnSpawnCars"});
  t.cameraDamping = ReadRequiredVec3(camera, "damping");
  for (float d : {t.cameraDamping.x, t.cameraDamping.y, t.cameraDamping.z}) {
    if (d < 0.0f) camera.Field("damping").Fail("damping must not be negative");
  }
  const engine::JsonReader frame = camera.Object("fieldFrame");
  RejectUnknownFields(frame, {"nearBorderHeight", "farBorderHeight", "sideReach"});
  t.fieldFrame.nearBorderHeight = ReadShare(frame, "nearBorderHeight");
  t.fieldFrame.farBorderHeight = ReadShare(frame, "farBorderHeight");
  if (t.fieldFrame.farBorderHeight <= t.fieldFrame.nearBorderHeight) {
    frame.Field("farBorderHeight").Fail("must be above nearBorderHeight");
  }
  t.fieldFrame.sideReach = ReadNotNegative(frame, "sideReach");
  auto& v = t.views;
  v._initialRotations = ReadRequiredVec3(camera, "_initialRotations");
  v._OffsetOnCompleteTime = ReadRequiredVec3(camera, "_OffsetOnCompleteTime");
  v._OffsetOnCompleteBullets = ReadRequiredVec3(camera, "_OffsetOnCompleteBullets");
  v._rotOnCompleteBullets = ReadRequiredVec3(camera, "_rotOnCompleteBullets");
  v._offSetOnOnSpawnCars = ReadRequiredVec3(camera, "_offSetOnOnSpawnCars");
  v._rotOnOnSpawnCars = ReadRequiredVec3(camera, "_rotOnOnSpawnCars");
}

}  // namespace

CollectTuning ReadCollectTuning(const engine::JsonReader& file) {
  RejectUnknownFields(file, {"hole", "boosters", "timerWarningPulse", "camera"});
  CollectTuning t;
  ReadHole(file.Object("hole"), t);
  ReadBoosters(file.Object("boosters"), t);
  t.timerWarningPulse = ReadPositive(file, "timerWarningPulse");
  ReadCamera(file.Object("camera"), t);
  return t;
}

}  // namespace scene
