/*
 * Turns the collect phase's tuning document into a CollectTuning. ReadCollectTuning makes one
 * value and passes it by reference through a reader per section, each of which fills its own
 * members. In each section the field names are checked against a list before the values are read,
 * so a new field has to be added both to that list and to a read, or the file that carries it is
 * refused.
 */
#include "scene/collect_tuning.h"

#include <fmt/format.h>

#include "core/json_fields.h"
#include "data/content_ranges.h"
#include "scene/data_checks.h"

namespace scene {

namespace {

void ReadHole(const engine::JsonReader& hole, CollectTuning& t) {
  vantrel::RejectUnknownFields(hole, {"holeCollRadius", "fallZoneRadius", "pullZoneRadius",
                                      "wellDepth", "intakeDrawIn", "intakeLongReach"});
  // The three radii are read before the comparison below, which needs two of them.
  t.holeCollRadius = hole.Get<float>("holeCollRadius");
  t.fallZoneRadius = hole.Get<float>("fallZoneRadius");
  t.pullZoneRadius = hole.Get<float>("pullZoneRadius");
  // What the fall zone draws down must lie where the pull zone draws it in.
  if (t.fallZoneRadius > t.pullZoneRadius) {
    // Only a fall zone strictly larger than the pull zone fails: 0.7 against 0.6 is refused, 0.6
    // against 0.6 passes.
    hole.Field("fallZoneRadius")
        .Fail(fmt::format("the fall zone lies inside the pull zone: {} is beyond pullZoneRadius {}",
                          t.fallZoneRadius, t.pullZoneRadius));
  }
  t.wellDepth = hole.Get<float>("wellDepth");
  t.intake.drawIn = hole.Get<float>("intakeDrawIn");
  t.intake.longReach = hole.Get<float>("intakeLongReach");
}

// The file nests each booster in an object of its own, while CollectTuning holds the values side
// by side. Each nested object has its own list of allowed names, since the check on boosters
// covers only the names of the three boosters.
void ReadBoosters(const engine::JsonReader& boosters, CollectTuning& t) {
  vantrel::RejectUnknownFields(boosters, {"magnet", "speed", "time"});
  const engine::JsonReader magnet = boosters.Object("magnet");
  vantrel::RejectUnknownFields(magnet, {"_radiusMultiplier", "_secForMagnet"});
  t.radiusMultiplier = magnet.Get<float>("_radiusMultiplier");
  t.secForMagnet = magnet.Get<float>("_secForMagnet");
  const engine::JsonReader speed = boosters.Object("speed");
  vantrel::RejectUnknownFields(speed, {"_speedMultiplier", "_timerForIncreasedSpeed"});
  t.speedMultiplier = speed.Get<float>("_speedMultiplier");
  t.timerForIncreasedSpeed = speed.Get<float>("_timerForIncreasedSpeed");
  const engine::JsonReader time = boosters.Object("time");
  vantrel::RejectUnknownFields(time, {"_additionalTime"});
  t.additionalTime = time.Get<int>("_additionalTime");
}

void ReadCamera(const engine::JsonReader& camera, CollectTuning& t) {
  vantrel::RejectUnknownFields(
      camera, {"damping", "fieldFrame", "_initialRotations", "_OffsetOnCompleteTime",
               "_OffsetOnCompleteBullets", "_rotOnCompleteBullets", "_offSetOnOnSpawnCars",
               "_rotOnOnSpawnCars"});
  t.cameraDamping = ReadRequiredVec3(camera, "damping");
  const engine::JsonReader frame = camera.Object("fieldFrame");
  vantrel::RejectUnknownFields(
      frame, {"nearBorderHeight", "farBorderHeight", "sideReach", "edgeMarkersFrom"});
  t.fieldFrame.nearBorderHeight = frame.Get<float>("nearBorderHeight");
  t.fieldFrame.farBorderHeight = frame.Get<float>("farBorderHeight");
  // Equal heights fail too, unlike the hole's radii: the far border must be strictly higher than
  // the near one.
  if (t.fieldFrame.farBorderHeight <= t.fieldFrame.nearBorderHeight) {
    frame.Field("farBorderHeight").Fail("must be above nearBorderHeight");
  }
  t.fieldFrame.sideReach = frame.Get<float>("sideReach");
  t.fieldFrame.edgeMarkersFrom = frame.Get<int>("edgeMarkersFrom");
  auto& v = t.views;
  // The keys keep the file's own spelling, down to the doubled "On" of the car views, and must
  // match the list above letter for letter; the member names are free to differ.
  v.initialRotations = ReadRequiredVec3(camera, "_initialRotations");
  v.offsetOnCompleteTime = ReadRequiredVec3(camera, "_OffsetOnCompleteTime");
  v.offsetOnCompleteBullets = ReadRequiredVec3(camera, "_OffsetOnCompleteBullets");
  v.rotOnCompleteBullets = ReadRequiredVec3(camera, "_rotOnCompleteBullets");
  v.offsetOnSpawnCars = ReadRequiredVec3(camera, "_offSetOnOnSpawnCars");
  v.rotOnSpawnCars = ReadRequiredVec3(camera, "_rotOnOnSpawnCars");
}

}  // namespace

// The value is returned only after all sections have been read, so a DataError on the way leaves
// the caller without a half-filled tuning.
CollectTuning ReadCollectTuning(const engine::JsonReader& document) {
  const engine::JsonReader file =
      vantrel::ContentReader(document, vantrel::content_file::kCollectTuning);
  vantrel::RejectUnknownFields(file, {"hole", "boosters", "timerWarningPulse", "camera"});
  CollectTuning t;
  ReadHole(file.Object("hole"), t);
  ReadBoosters(file.Object("boosters"), t);
  t.timerWarningPulse = file.Get<float>("timerWarningPulse");
  ReadCamera(file.Object("camera"), t);
  return t;
}

}  // namespace scene
