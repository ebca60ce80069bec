#include "data/content_ranges.h"

#include <map>
#include <stdexcept>
#include <string>

namespace vantrel {

namespace {

using engine::NumberRange;
using engine::NumberRanges;

// Shared kinds of number, so that alike fields read alike in every file.
constexpr double kShare = 1.0;        // colours, volumes, shares: 0..1
constexpr double kTurn = 360.0;       // Euler angles in degrees: a turn either way
constexpr double kPieceReach = 20.0;  // a part's place in its car or obstacle, in metres
constexpr double kPieceSize = 20.0;   // a part's size
constexpr double kMinPieceSize = 0.001;
constexpr double kCameraReach = 100.0;  // the camera's offsets from what it follows
constexpr double kPrice = 1'000'000.0;  // coins: prices of upgrades and boosters
// Money: with at most 10,000 coins of base money, a factor of at most 100, a collected share
// counted up to 1 and a rise of at most a tenth of the first level's money a level for 49
// levels (5.9 times it at most, meta/result_rules.h), the level money is below
// 5.9 x (10,000 + 10,000 x 100) = 5,959,000, and a place's reward (at most 100,000 times the
// factor and the rise) below 59,000,000: every payout stays far inside a 32-bit count of coins.
constexpr double kBaseMoney = 10'000.0;
constexpr double kMoneyFactor = 100.0;
constexpr double kMoneyRise = 0.1;
constexpr double kPower = 100.0;
constexpr double kRankReward = 100'000.0;

NumberRange Colour(std::string_view field) {
  return {field, 0.0, kShare};
}

std::map<std::string_view, NumberRanges, std::less<>> MakeTable() {
  namespace f = content_file;
  std::map<std::string_view, NumberRanges, std::less<>> table;
  const auto add = [&](std::string_view kind, std::vector<NumberRange> ranges) {
    table.emplace(kind, NumberRanges(std::string(kind), std::move(ranges)));
  };

  add(f::kObstacles,
      {
          // Gravity inside the hole's fall zone, per unit of mass: a few times the earth's.
          {"constantForcePerMass[]", -100.0, 100.0},
          {"Obstacle_SO[].Index", 0.0, 1'000.0},
          {"Obstacle_SO[].Value", 0.0, 10'000.0},
          {"Obstacle_SO[].mass", 0.01, 1'000.0},
          {"Obstacle_SO[].collider.size[]", 0.05, kPieceSize},
          {"Obstacle_SO[].collider.center[]", -kPieceReach, kPieceReach},
          {"Obstacle_SO[].parts[].size[]", kMinPieceSize, kPieceSize},
          {"Obstacle_SO[].parts[].position[]", -kPieceReach, kPieceReach},
          {"Obstacle_SO[].parts[].rotation[]", -kTurn, kTurn},
          {"Obstacle_SO[].parts[].color[]", 0.0, kShare},
      });
  add(f::kSizeData, {
                        {"_incrementData[].PriceToUpgrade", 0.0, kPrice},
                        // The hole's scale: the camera and the ground cut follow it.
                        {"_incrementData[].HoleSize", 0.1, 20.0},
                        {"_runtimeSizeData[].HoleSize", 0.1, 20.0},
                        {"_runtimeSizeData[].ReqValForUpgrade", 0.0, 1'000'000.0},
                        {"_initialOffset[]", -kCameraReach, kCameraReach},
                        {"_speedMultiplier", 0.0, 100.0},
                        {"_speedAdditionalFactor", -100.0, 100.0},
                    });
  add(f::kTimeData, {
                        {"_incrementData[].PriceToUpgrade", 0.0, kPrice},
                        // A level's timer: up to ten minutes.
                        {"_incrementData[].TimeInSec", 1.0, 600.0},
                    });
  add(f::kPowerData, {
                         {"_incrementData[].PriceToUpgrade", 0.0, kPrice},
                         {"_incrementData[].PowerMultiplier", 0.01, kPower},
                     });
  add(f::kLevelManager, {
                            {"_totalLevels", 1.0, 1'000.0},
                            {"_repeatLvlCount", 1.0, 1'000.0},
                            {"_bonusLvlCounts[]", 1.0, 1'000.0},
                            {"_lvlNo", 0.0, 1'000.0},
                        });
  add(f::kLevelInfo, {
                         {"Level_SO[]._baseMoneyOnGameCompletion", 0.0, kBaseMoney},
                         {"Level_SO[]._baseMoneymultiplicationFactor", 0.0, kMoneyFactor},
                         {"Level_SO[].moneyRisePerLevel", 0.0, kMoneyRise},
                     });
  add(f::kChannels, {});
  add(f::kCollectTuning,
      {
          // The hole's volumes, in its own units (they grow with it); the opening is 0.575.
          {"hole.holeCollRadius", 0.1, 10.0},
          {"hole.fallZoneRadius", 0.1, 10.0},
          {"hole.pullZoneRadius", 0.1, 10.0},
          {"hole.wellDepth", 0.1, 20.0},
          {"hole.intakeDrawIn", 0.1, 100.0},
          {"hole.intakeLongReach", 0.0, kShare},
          {"boosters.magnet._radiusMultiplier", 0.1, 20.0},
          // Booster effects last seconds to a couple of minutes, and add at most ten minutes.
          {"boosters.magnet._secForMagnet", 0.1, 120.0},
          {"boosters.speed._speedMultiplier", 0.1, 10.0},
          {"boosters.speed._timerForIncreasedSpeed", 0.1, 120.0},
          {"boosters.time._additionalTime", 0.0, 600.0},
          {"timerWarningPulse", 0.1, 5.0},
          // Seconds for the camera to close its gap.
          {"camera.damping[]", 0.0, 10.0},
          {"camera.fieldFrame.nearBorderHeight", 0.0, kShare},
          {"camera.fieldFrame.farBorderHeight", 0.0, kShare},
          {"camera.fieldFrame.sideReach", 0.0, 50.0},
          // A marker each for the last few objects: a handful at most on the screen's edge.
          {"camera.fieldFrame.edgeMarkersFrom", 0.0, 20.0},
          {"camera._initialRotations[]", -kTurn, kTurn},
          {"camera._OffsetOnCompleteTime[]", -kCameraReach, kCameraReach},
          {"camera._OffsetOnCompleteBullets[]", -kCameraReach, kCameraReach},
          {"camera._rotOnCompleteBullets[]", -kTurn, kTurn},
          {"camera._offSetOnOnSpawnCars[]", -kCameraReach, kCameraReach},
          {"camera._rotOnOnSpawnCars[]", -kTurn, kTurn},
      });
  add(f::kBoosters, {{"boosters[]._price", 0.0, kPrice}});
  add(f::kEconomyUi, {
                         {"upgradeHint._oldSortOrder", -1'000.0, 1'000.0},
                         {"upgradeHint._newSortOrder", -1'000.0, 1'000.0},
                         // Canvas units: a few screens either way.
                         {"upgradeHint._handOffset[]", -5'000.0, 5'000.0},
                         {"coin.size", 1.0, 1'000.0},
                     });
  add(f::kRanking, {
                       {"_rankWiseMoney[]", 0.0, kRankReward},
                       {"_playerNameBgColor[]", 0.0, kShare},
                       {"_normalPlayerNameRankColor[]", 0.0, kShare},
                       {"nameLength", 1.0, 24.0},
                   });
  {
    std::vector<NumberRange> cars = {
        {"CarModel[].chassis[].size[]", kMinPieceSize, kPieceSize},
        {"CarModel[].chassis[].position[]", -kPieceReach, kPieceReach},
        {"CarModel[].chassis[].rotation[]", -kTurn, kTurn},
        {"CarModel[].tyre.radius", 0.01, 5.0},
        {"CarModel[].tyre.width", 0.01, 5.0},
        {"CarModel[].tyres[][]", -kPieceReach, kPieceReach},
        {"CarModel[].smoke[][]", -kPieceReach, kPieceReach},
        {"CarModel[].parts[].threshold", 0.0, 100.0},
        {"CarModel[].parts[].pieces[].size[]", kMinPieceSize, kPieceSize},
        {"CarModel[].parts[].pieces[].position[]", -kPieceReach, kPieceReach},
        {"CarModel[].parts[].pieces[].rotation[]", -kTurn, kTurn},
        {"CarModel[].engine.cylinders", 1.0, 16.0},
        {"CarModel[].engine.idleRpm", 100.0, 20'000.0},
        {"CarModel[].engine.volume", 0.0, kShare},
        {"CarModel[].engine.fullSpeed", 0.0001, 1'000.0},
    };
    for (const char* colour : {"CarModel[].chassis[].color[]", "CarModel[].tyre.color[]",
                               "CarModel[].tyre.hub[]", "CarModel[].parts[].pieces[].color[]"}) {
      cars.push_back(Colour(colour));
    }
    add(f::kCarModels, std::move(cars));
  }
  add(f::kPrefabsData, {Colour("_carData[]._mats[].color[]")});
  {
    std::vector<NumberRange> race = {
        // Around the hole, in its unit scale.
        {"handOver._carSpawnPoints[][]", -100.0, 100.0},
        {"handOver._startPosOffset", 0.0, 500.0},
        {"handOver.headStart", 0.0, 500.0},
        // Metres a second: a race of the longest track lasts minutes at the slowest.
        {"handOver._minOfCarSpeed", 1.0, 500.0},
        {"handOver._maxCarSpeed", 1.0, 500.0},
        {"firePanel._maxElementsToFire", 0.0, 20.0},
        {"firePanel._fireDelay", 0.0, 0.25},
        {"carBody.size[]", 0.05, 20.0},
        // The countdown has sounds for 3, 2 and 1; its label drifts in canvas units.
        {"countdown._count", 0.0, 10.0},
        {"countdown._incInYPos", -2'000.0, 2'000.0},
        {"gauge._firstRedZoneEndVal", 0.0, kShare},
        {"gauge._yellowZoneEndVal", 0.0, kShare},
        {"gauge._orangeZoneEndVal", 0.0, kShare},
        {"gauge._greenZoneEndVal", 0.0, kShare},
        {"gauge._redZoneBoost", -100.0, 100.0},
        {"gauge._yellowZoneBoost", -100.0, 100.0},
        {"gauge._orangeZoneBoost", -100.0, 100.0},
        {"gauge._greenZoneBoost", -100.0, 100.0},
        {"gauge._timeToReachAutoGear", 0.05, 10.0},
        {"gauge._speedToResetNeedle", 0.05, 100.0},
        {"gauge._viberateTime", 0.01, 5.0},
        {"gauge._rpmMultiplier", 0.1, 100.0},
        {"gauge._totalGearChanges", 1.0, 20.0},
        {"gauge._timesToTutorialShow", 0.0, 1'000.0},
        {"track.behindSpawn", 0.0, 500.0},
        {"track.length", 1.0, 2'000.0},
        {"track.beyondEnd", 0.0, 500.0},
        {"track.roadMargin", 0.0, 50.0},
        {"track.vergeWidth", 0.0, 200.0},
        {"track.finishDepth", 0.1, 50.0},
        {"track.props.*[].size[]", kMinPieceSize, kPieceSize},
        {"track.props.*[].position[]", -kPieceReach, kPieceReach},
        {"track.props.*[].rotation[]", -kTurn, kTurn},
        {"track.rows[].offset", -50.0, 200.0},
        {"track.rows[].every", 0.5, 1'000.0},
        {"track.rows[].from", -1'000.0, 3'000.0},
        {"track.rows[].to", -1'000.0, 3'000.0},
        // The race camera: a sense of speed of a few degrees and metres, a shake of centimetres,
        // and a rival framed from no further back than keeps the road in the picture.
        {"camera.fullSpeed", 1.0, 500.0},
        {"camera.fieldOfViewGain", 0.0, 15.0},
        {"camera.pullBack", 0.0, 5.0},
        {"camera.pullDown", 0.0, 3.0},
        {"camera.feelTime", 0.0, 5.0},
        {"camera.shiftShake", 0.0, 0.2},
        {"camera.shakeTime", 0.0, 2.0},
        {"camera.topSpeedShake", 0.0, 0.1},
        {"camera.frameReach", 0.0, 100.0},
        {"camera.frameMargin", 0.0, 0.5},
        {"camera.maxFramePull", 0.0, 30.0},
        {"camera.frameSideShare", 0.0, 1.0},
        {"camera.archClearance", 0.0, 50.0},
        // The ease curves are read at a tween's progress, 0 to 1, and may overshoot a little.
        {"handOver._easeType.keys[].time", 0.0, 1.0},
        {"handOver._easeType.keys[].value", -2.0, 2.0},
        {"handOver._easeType.keys[].inTangent", -100.0, 100.0},
        {"handOver._easeType.keys[].outTangent", -100.0, 100.0},
        // A shift's surge (extra speed per unit of boost) and how long it and a stall last.
        {"playerCar._surgeGain", 0.0, 20.0},
        {"playerCar._surgeTime", 0.05, 10.0},
        {"playerCar._stallTime", 0.0, 10.0},
        {"playerCar._curve.keys[].time", 0.0, 1.0},
        {"playerCar._curve.keys[].value", -2.0, 2.0},
        {"playerCar._curve.keys[].inTangent", -100.0, 100.0},
        {"playerCar._curve.keys[].outTangent", -100.0, 100.0},
        {"playerCar._partsFallingCurve.keys[].time", 0.0, 1.0},
        {"playerCar._partsFallingCurve.keys[].value", -2.0, 2.0},
        {"playerCar._partsFallingCurve.keys[].inTangent", -100.0, 100.0},
        {"playerCar._partsFallingCurve.keys[].outTangent", -100.0, 100.0},
    };
    for (const char* colour : {"track.colors.road[]", "track.colors.verge[]", "track.colors.line[]",
                               "track.colors.kerb[]", "track.colors.kerbAlt[]",
                               "track.colors.dark[]", "track.props.*[].color[]"}) {
      race.push_back(Colour(colour));
    }
    add(f::kRaceTuning, std::move(race));
  }
  add(f::kLevelTemplate, {
                             // The hole starts at the origin, at least 1 from every border; at 100
                             // the backdrop round the field is a few thousand bushes and trees.
                             {"field.left", -100.0, -1.0},
                             {"field.right", 1.0, 100.0},
                             {"field.down", -100.0, -1.0},
                             {"field.up", 1.0, 100.0},
                             {"field.margin", 0.5, 20.0},
                             {"field.ground_color[]", 0.0, kShare},
                             // The rivals' speeds times this: from half to twice the bounds'.
                             {"rival_pace", 0.5, 2.0},
                             {"**.position[]", -1'000.0, 1'000.0},
                             {"**.rotation[]", -kTurn, kTurn},
                             {"**.scale[]", 0.01, 100.0},
                         });
  add(f::kAudio, {
                     {"music.volume", 0.0, kShare},
                     {"cues.*.volume", 0.0, kShare},
                 });
  return table;
}

const std::map<std::string_view, NumberRanges, std::less<>>& Table() {
  static const auto table = MakeTable();
  return table;
}

}  // namespace

const engine::NumberRanges& ContentRanges(std::string_view kind) {
  const auto it = Table().find(kind);
  if (it == Table().end()) throw std::out_of_range("no content ranges for " + std::string(kind));
  return it->second;
}

const std::vector<const engine::NumberRanges*>& AllContentRanges() {
  static const std::vector<const engine::NumberRanges*> all = [] {
    std::vector<const engine::NumberRanges*> list;
    for (const auto& [kind, ranges] : Table()) list.push_back(&ranges);
    return list;
  }();
  return all;
}

}  // namespace vantrel
