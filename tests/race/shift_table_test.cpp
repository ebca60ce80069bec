// What the gear shifts are worth in a race, with the shipped gauge and race tuning: a table of
// tap sequences (one verdict or none per gear), each raced by the real gauge and the player's
// car against the rivals' times, with the place and the finish time it gives. A "Good!" or a
// "Perfect!" in a gear never leaves the car behind where no tap in that gear would have.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bare_model.h"
#include "gauge_world.h"
#include "platform/render/particle_system.h"
#include "platform/store/resource_store.h"
#include "race/car.h"
#include "race/needle_zones.h"
#include "race/player_car.h"
#include "race/race_speeds.h"
#include "scene/race_content.h"

namespace gauge_test {
namespace {

// What the player does in one gear: a verdict, or no tap (the gear shifts by itself).
enum class Tap { None, TooEarly, Early, Good, Perfect, TooLate };
constexpr int kGears = 5;
using Taps = std::array<Tap, kGears>;

// The verdict a tap is aimed at (the verdicts in the order of Tap after None).
const char* VerdictOf(Tap tap) {
  return vantrel::VerdictText(static_cast<vantrel::Verdict>(static_cast<int>(tap) - 1));
}

std::string Name(const Taps& taps) {
  static constexpr const char* kLetters[] = {"-", "TE", "E", "G", "P", "TL"};
  std::string name;
  for (Tap tap : taps) name += std::string(name.empty() ? "" : " ") + kLetters[int(tap)];
  return name;
}

const scene::RaceTuning& ShippedTuning() {
  static const std::unique_ptr<scene::RaceContent> content = [] {
    const char* assets = std::getenv("VANTREL_ASSETS");
    auto loaded = scene::LoadRaceContent(engine::ResourceStore(assets ? assets : "assets"));
    if (!loaded) throw std::runtime_error(loaded.error());
    return std::move(loaded.value());
  }();
  return content->tuning;
}

// The race's geometry along z, from the tuning: where each car starts and where its front
// reaches the finish volume (the moment the finish hands out its place).
struct Course {
  float playerStart = 0.0f;
  float rivalStart = 0.0f;
  float end = 0.0f;
  float placedAt = 0.0f;  // a car's z when its front enters the finish volume
};

Course CourseOf(const scene::RaceTuning& tuning) {
  Course c;
  const float spawnLine = tuning.carSpawnPoints[2].z;
  c.playerStart = tuning.carSpawnPoints.back().z + tuning.startPosOffset;
  c.rivalStart = spawnLine + tuning.startPosOffset;
  c.end = spawnLine + tuning.startPosOffset + tuning.track.length;
  c.placedAt = c.end - tuning.track.finishDepth - 0.5f * tuning.carBodySize.z;
  return c;
}

struct Outcome {
  double seconds = 0.0;  // from the start to the finish volume
  int place = 0;
  float topSpeed = 0.0f;
  int taps = 0;           // taps made before the finish
  bool cutStall = false;  // the finish came while a bad shift still held the car back
};

// One race: the gauge played as taps says, the player's car on the boost channel.
class ShiftRace {
 public:
  ShiftRace(const scene::RaceTuning& tuning, float playerSpeed)
      : world_(Untaught(tuning.gauge)), course_(CourseOf(tuning)) {
    engine::Scene& scene = world_.runtime.scene();
    race_test::RegisterBareModel(world_.runtime, world_.tweens, world_.silent_);
    engine::GameObject& root = scene.CreateObject("PlayerCar");
    engine::Transform& model = scene.CreateObject("Model", &root).transform();
    auto& wind = scene.CreateObject("Wind", &root).AddComponent<engine::ParticleSystem>();
    car_ = &root.AddComponent<vantrel::PlayerCar>(
        vantrel::PlayerCar::Setup{world_.tweens, world_.silent_, model, tuning.shifts,
                                  engine::tween::EaseCurve::Linear(), wind, reachEndPoint_});
    race_test::GiveBareModel(*car_);
    root.transform().SetPosition({0.0f, 0.0f, course_.playerStart});
    world_.onBoost = [this](float boost) { car_->Boost(boost); };
    world_.gauge->Open();
    world_.Frames(30);
    car_->StartRace(tuning.easeType, playerSpeed, course_.end, 0);
    world_.gauge->OnStartRace();
    start_ = world_.runtime.time().time;
  }

  // Plays every gear, then drives on to the finish.
  Outcome Run(const Taps& taps) {
    Outcome outcome;
    int planned = -1;
    bool tapped = false;
    const vantrel::NeedleZones& zones = world_.gauge->tuning().zones;
    for (int frame = 0; frame < 60 * 60; ++frame) {
      if (car_->transform().position().z >= course_.placedAt) {
        outcome.seconds = world_.runtime.time().time - start_;
        outcome.cutStall = car_->shifts().stalling();
        return outcome;
      }
      const int gear = world_.gauge->shift();
      if (gear != planned) {
        planned = gear;
        tapped = false;
      }
      if (!tapped && gear < kGears && world_.gauge->readsTaps() &&
          Due(taps[static_cast<std::size_t>(gear)], world_.gauge->value(), zones)) {
        world_.Tap();
        EXPECT_EQ(world_.gauge->lastVerdict(), VerdictOf(taps[static_cast<std::size_t>(gear)]))
            << Name(taps) << ", gear " << gear + 1;
        tapped = true;
        outcome.taps += 1;
      } else {
        world_.Frames(1);
      }
      outcome.topSpeed = std::max(outcome.topSpeed, car_->groundSpeed());
    }
    ADD_FAILURE() << Name(taps) << " never reached the finish";
    return outcome;
  }

  // The rivals' times to the finish at these speeds: they race their paths, untouched.
  static std::vector<double> RivalTimes(const scene::RaceTuning& tuning,
                                        const std::vector<float>& speeds) {
    vantrel::SilentAudio silent;
    engine::Runtime runtime{1};
    engine::tween::TweenManager tweens{runtime};
    race_test::RegisterBareModel(runtime, tweens, silent);
    const Course course = CourseOf(tuning);
    std::vector<vantrel::EnemyCar*> cars;
    for (std::size_t i = 0; i < speeds.size(); ++i) {
      engine::GameObject& root = runtime.scene().CreateObject("EnemyCar");
      auto& car = root.AddComponent<vantrel::EnemyCar>(
          tweens, runtime.scene().CreateObject("Model", &root).transform());
      car.SetModel(race_test::kBareModel, nullptr);
      root.transform().SetPosition({0.0f, 0.0f, course.rivalStart});
      car.StartRace(tuning.easeType, speeds[i], course.end, static_cast<int>(i) + 1);
      cars.push_back(&car);
    }
    std::vector<double> times(speeds.size(), 0.0);
    for (int frame = 0; frame < 60 * 120; ++frame) {
      runtime.Frame(kGaugeFrame);
      for (std::size_t i = 0; i < cars.size(); ++i) {
        if (times[i] == 0.0 && cars[i]->transform().position().z >= course.placedAt) {
          times[i] = runtime.time().time;  // the end of the frame it got there, as the player's
        }
      }
    }
    return times;
  }

 private:
  // The gauge as a player meets it after the hints: every tap is read.
  static vantrel::AccelerationSystem::Tuning Untaught(vantrel::AccelerationSystem::Tuning t) {
    t.timesToTutorialShow = 0;
    return t;
  }
  // A tap lands well inside its zone: the middle of the zone, or the start of the overshoot.
  static bool Due(Tap tap, float value, const vantrel::NeedleZones& z) {
    switch (tap) {
      case Tap::TooEarly:
        return value < z.firstRedZoneEndVal;
      case Tap::Early:
        return value >= 0.5f * (z.firstRedZoneEndVal + z.yellowZoneEndVal);
      case Tap::Good:
        return value >= 0.5f * (z.yellowZoneEndVal + z.orangeZoneEndVal);
      case Tap::Perfect:
        return value >= 0.5f * (z.orangeZoneEndVal + z.greenZoneEndVal);
      case Tap::TooLate:
        return value > z.greenZoneEndVal;
      case Tap::None:
        break;
    }
    return false;
  }

  vantrel::IntEventChannelAsset reachEndPoint_{"ReachEndPoint"};
  GaugeWorld world_;
  Course course_;
  vantrel::PlayerCar* car_ = nullptr;
  double start_ = 0.0;
};

// The race of a level where the player collected this share of its value.
struct Level {
  float share = 1.0f;
  std::vector<double> rivals;
  float playerSpeed = 0.0f;
};

Level LevelAt(float share) {
  const scene::RaceTuning& tuning = ShippedTuning();
  const vantrel::RaceSpeeds speeds =
      vantrel::ComputeRaceSpeeds({.minSpeed = tuning.minOfCarSpeed, .maxSpeed = tuning.maxCarSpeed},
                                 share, 1.0f, static_cast<int>(tuning.carSpawnPoints.size()) - 1);
  return Level{share, ShiftRace::RivalTimes(tuning, speeds.rivals), speeds.player};
}

// Races each sequence once per level.
class ShiftTable {
 public:
  explicit ShiftTable(Level level) : level_(std::move(level)) {}

  // Empty where the sequence cannot be played (no "Too Early!" in a gear that restarts past
  // the red zone).
  std::optional<Outcome> Race(const Taps& taps) {
    const auto found = raced_.find(taps);
    if (found != raced_.end()) return found->second;
    std::optional<Outcome> outcome;
    if (Playable(taps)) {
      ShiftRace race(ShippedTuning(), level_.playerSpeed);
      outcome = race.Run(taps);
      outcome->place = 1;
      for (double rival : level_.rivals) outcome->place += rival <= outcome->seconds;
    }
    raced_[taps] = outcome;
    return outcome;
  }

 private:
  static bool Playable(const Taps& taps) {
    // The restart value of each gear, as the gauge grows it.
    const vantrel::AccelerationSystem::Tuning& g = ShippedTuning().gauge;
    float restart = 0.125f;
    for (int gear = 0; gear < kGears; ++gear) {
      restart *= gear < 2 ? 1.6f : 1.2f;
      if (taps[static_cast<std::size_t>(gear)] == Tap::TooEarly &&
          restart >= g.zones.firstRedZoneEndVal) {
        return false;
      }
    }
    return true;
  }

  Level level_;
  std::map<Taps, std::optional<Outcome>> raced_;
};

constexpr Tap N = Tap::None, TE = Tap::TooEarly, E = Tap::Early, G = Tap::Good, P = Tap::Perfect,
              TL = Tap::TooLate;

// Every verdict alone in every gear, each verdict in every gear, and the mixes players make.
std::vector<Taps> Sequences() {
  std::vector<Taps> all;
  for (Tap tap : {N, TE, E, G, P, TL}) all.push_back({tap, tap, tap, tap, tap});
  for (int gear = 0; gear < kGears; ++gear) {
    for (Tap tap : {TE, E, G, P, TL}) {
      Taps taps{N, N, N, N, N};
      taps[static_cast<std::size_t>(gear)] = tap;
      all.push_back(taps);
    }
  }
  const std::vector<Taps> mixes = {
      {P, E, E, E, E},      {P, P, N, N, N},    {G, TE, TE, TE, N}, {N, TE, TE, TE, N},
      {P, P, P, N, TL},     {P, N, P, N, TL},   {G, G, G, G, TL},   {N, G, N, TE, N},
      {TE, TE, TE, TE, TL}, {TL, N, TL, N, TL}, {E, G, P, G, E},    {N, P, N, TE, TL},
  };
  all.insert(all.end(), mixes.begin(), mixes.end());
  return all;
}

// With every other gear played the same way: the same taps, all of them made and felt in full
// before the finish. A rewarded shift brings the next gears sooner, so a bad shift after it may
// come, or be felt in full, before the finish where without it the race would have been over:
// that loss is the bad shift's.
TEST(ShiftTableTest, ARewardedShiftIsNeverWorseThanNoTapInThatGear) {
  int compared = 0;
  for (float share : {1.0f, 0.5f}) {
    ShiftTable table(LevelAt(share));
    for (const Taps& base : Sequences()) {
      const std::optional<Outcome> without = table.Race(base);
      if (!without) continue;
      for (int gear = 0; gear < kGears; ++gear) {
        if (base[static_cast<std::size_t>(gear)] != N) continue;
        for (Tap rewarded : {G, P}) {
          Taps with = base;
          with[static_cast<std::size_t>(gear)] = rewarded;
          const std::optional<Outcome> tapped = table.Race(with);
          ASSERT_TRUE(tapped);
          if (tapped->taps != without->taps + 1 || tapped->cutStall || without->cutStall) continue;
          compared += 1;
          EXPECT_LE(tapped->seconds, without->seconds)
              << "share " << share << ": " << Name(with) << " against " << Name(base);
          EXPECT_LE(tapped->place, without->place)
              << "share " << share << ": " << Name(with) << " against " << Name(base);
        }
      }
    }
  }
  EXPECT_GT(compared, 300);
}

// The places the table gives (printed for the record), and what they must show.
TEST(ShiftTableTest, PlacesAndTimesOfTheTable) {
  for (float share : {1.0f, 0.5f}) {
    ShiftTable table(LevelAt(share));
    const auto race = [&](const Taps& taps) { return *table.Race(taps); };
    for (const Taps& taps : Sequences()) {
      if (const std::optional<Outcome> outcome = table.Race(taps)) {
        std::printf("share %.1f  %-16s  place %d  %6.2f s  top %5.1f\n", share, Name(taps).c_str(),
                    outcome->place, outcome->seconds, outcome->topSpeed);
      }
    }
    const Outcome none = race({N, N, N, N, N});
    const Outcome allPerfect = race({P, P, P, P, P});
    EXPECT_LT(allPerfect.seconds, none.seconds);
    EXPECT_EQ(allPerfect.place, 1) << "shifting perfectly wins, share " << share;
    // An "Early!" changes gear sooner but adds nothing: after a "Perfect!" it is no better than
    // leaving the gears alone.
    EXPECT_NEAR(race({P, E, E, E, E}).seconds, race({P, N, N, N, N}).seconds, 0.05);
    // A bad shift costs ground, whichever gear it is in (when it comes before the finish).
    for (int gear = 0; gear < kGears; ++gear) {
      Taps late{N, N, N, N, N};
      late[static_cast<std::size_t>(gear)] = TL;
      const Outcome outcome = race(late);
      if (outcome.taps == 0) continue;
      EXPECT_GT(outcome.seconds, none.seconds) << "too late in gear " << gear + 1;
    }
  }
}

}  // namespace
}  // namespace gauge_test
