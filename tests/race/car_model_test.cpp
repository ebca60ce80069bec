// The car model: the drop-in of tyres and chassis, the part reveal by threshold, the revving
// shake and the tyre spin.

#include "race/car_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "feedback/game_audio.h"
#include "platform/audio/engine_sound.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/primitives.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/tween/tween_animation.h"
#include "platform/tween/tween_manager.h"
#include "race/landing_pop.h"

namespace {

using vantrel::CarModel;

constexpr float kModelFrame = 1.0f / 60.0f;

// A model with four tyres, two smoke effects and three parts, as the templates build one.
class ModelWorld {
 public:
  ModelWorld() {
    engine::Scene& scene = runtime.scene();
    engine::GameObject& root = scene.CreateObject("Model");
    engine::GameObject& chassis = scene.CreateObject("Chassis", &root);
    chassis.transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    auto& renderer = chassis.AddComponent<engine::MeshRenderer>(nullptr, nullptr);
    CarModel::Setup setup{tweens, silent, renderer};
    setup.engineSound = &root.AddComponent<engine::EngineSound>();
    // Beside the model, so that what the model holds of its own is its tyre smoke.
    dust = &scene.CreateObject("Dust").AddComponent<engine::ParticleSystem>();
    dust->main().playOnAwake = false;
    dust->main().startLifetime = 10.0f;  // every puff is still there to be counted
    dust->emission().rateOverTime = 0.0f;
    setup.landingDust = dust;
    engine::tween::TweenAnimationSettings spin;
    spin.property = engine::tween::TweenAnimationSettings::Property::LocalRotate;
    spin.end = {360.0f, 0.0f, 0.0f};
    spin.duration = 0.25f;
    spin.loops = -1;
    spin.relative = true;
    spin.rotateMode = engine::tween::RotateMode::FastBeyond360;
    spin.autoPlay = false;
    for (int i = 0; i < 4; ++i) {
      engine::GameObject& tyre = scene.CreateObject("Tyre", &root);
      tyre.transform().SetLocalPosition({i % 2 ? 0.8f : -0.8f, 0.35f, i < 2 ? 1.1f : -1.1f});
      setup.tyres.push_back(&tyre.transform());
      setup.tyresAnim.push_back(&tyre.AddComponent<engine::tween::TweenAnimation>(spin));
    }
    for (int i = 0; i < 2; ++i) {
      auto& smoke = scene.CreateObject("Smoke", &root).AddComponent<engine::ParticleSystem>();
      smoke.main().playOnAwake = false;
      setup.tyreSmoke.push_back(&smoke);
    }
    for (int i = 0; i < 3; ++i) {
      engine::GameObject& part = scene.CreateObject("Part " + std::to_string(i), &root);
      part.transform().SetLocalPosition({0.0f, 0.0f, static_cast<float>(i)});
      setup.carParts.push_back(&part.transform());
    }
    model = &root.AddComponent<CarModel>(std::move(setup));
    model->HideAllParts();
    Frames(1);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      runtime.Frame(kModelFrame);
      for (int p = 0; p < model->partCount(); ++p) {
        if (model->carParts()[p]->gameObject().activeSelf() && shownAt.count(p) == 0) {
          shownAt[p] = runtime.time().time;
        }
      }
    }
  }
  void Reveal(float percentage, const std::vector<float>& thresholds) {
    revealedAt_ = runtime.time().time;
    model->AnimatePart(0.7f, percentage, thresholds, engine::tween::EaseCurve::Linear());
  }
  // When each part showed, in seconds after the last Reveal call that showed it.
  double ShownAfter(int part) const { return shownAt.at(part) - revealedAt_; }

  vantrel::SilentAudio silent;
  engine::Runtime runtime{1};
  engine::tween::TweenManager tweens{runtime};
  CarModel* model = nullptr;
  engine::ParticleSystem* dust = nullptr;
  std::map<int, double> shownAt;

 private:
  double revealedAt_ = 0.0;
};

TEST(CarModelTest, PartsShowOneAfterAnotherAsTheShareReachesTheirThresholds) {
  const std::vector<float> thresholds = {10.0f, 30.0f, 60.0f};
  ModelWorld world;
  world.Reveal(5.0f, thresholds);
  world.Frames(30);
  EXPECT_TRUE(world.shownAt.empty()) << "5% is below every threshold";
  EXPECT_EQ(world.model->partNo(), 0);

  world.Reveal(35.0f, thresholds);
  world.Frames(30);
  ASSERT_EQ(world.shownAt.size(), 2u);
  EXPECT_NEAR(world.ShownAfter(0), 0.0, 1.5 * kModelFrame);
  EXPECT_NEAR(world.ShownAfter(1), 0.07, 1.5 * kModelFrame);
  EXPECT_EQ(world.model->partNo(), 2);

  world.Reveal(100.0f, thresholds);
  world.Frames(80);  // the last lands 0.84 s after the call, and springs back from its squash
  ASSERT_EQ(world.shownAt.size(), 3u);
  EXPECT_NEAR(world.ShownAfter(2), 0.14, 1.5 * kModelFrame)
      << "the delay follows the threshold's place";
  // Every part ends in place under the model, full size.
  for (const auto& part : world.model->carParts()) {
    EXPECT_NEAR(part->localPosition().y, 0.0f, 1e-4f);
    EXPECT_NEAR(part->localScale().x, 1.0f, 1e-4f);
  }
  // Nothing is left to reveal: later calls change nothing.
  world.Reveal(100.0f, thresholds);
  EXPECT_EQ(world.model->partNo(), 3);
}

TEST(CarModelTest, RevealEdges) {
  struct Case {
    const char* name;
    std::vector<float> thresholds;
    float percentage;
    std::vector<double> delays;  // of the parts shown, in order
  };
  const std::vector<Case> cases = {
      {"a jump past every threshold", {10.0f, 30.0f, 60.0f}, 100.0f, {0.0, 0.07, 0.14}},
      {"a threshold equal to the share counts", {10.0f, 30.0f, 60.0f}, 30.0f, {0.0, 0.07}},
      {"a level worth nothing shows only what needs nothing", {0.0f, 10.0f, 20.0f}, 0.0f, {0.0}},
      {"more thresholds than parts", {1.0f, 2.0f, 3.0f, 4.0f, 5.0f}, 100.0f, {0.0, 0.07, 0.14}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModelWorld world;
    world.Reveal(c.percentage, c.thresholds);
    world.Frames(60);
    ASSERT_EQ(world.shownAt.size(), c.delays.size());
    for (std::size_t i = 0; i < c.delays.size(); ++i) {
      EXPECT_NEAR(world.ShownAfter(static_cast<int>(i)), c.delays[i], 1.5 * kModelFrame) << i;
    }
  }
}

TEST(CarModelTest, TyresThenTheChassisDropInFromAbove) {
  ModelWorld world;
  std::vector<float> rest;
  for (const auto& tyre : world.model->tyres()) rest.push_back(tyre->position().y);
  const float chassisRest = world.model->chassis().position().y;
  world.model->AnimatePartsOnSpawn();
  EXPECT_NEAR(world.model->chassis().position().y, chassisRest + CarModel::kDropHeight, 1e-4f)
      << "the start height applies at once";
  // Tyre k lands at (k + 1) x 0.1 + 0.5 s; the chassis at 0.5 + 0.7 s with four tyres.
  const double start = world.runtime.time().time;
  std::vector<double> landed(4, -1.0);
  double chassisLanded = -1.0;
  for (int frame = 0; frame < 90; ++frame) {
    world.Frames(1);
    const double t = world.runtime.time().time - start;
    for (std::size_t k = 0; k < 4; ++k) {
      if (landed[k] < 0.0 && std::abs(world.model->tyres()[k]->position().y - rest[k]) < 1e-4f)
        landed[k] = t;
    }
    if (chassisLanded < 0.0 && std::abs(world.model->chassis().position().y - chassisRest) < 1e-4f)
      chassisLanded = t;
  }
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_NEAR(landed[k], 0.1 * static_cast<double>(k + 1) + 0.5, 1.5 * kModelFrame) << k;
  }
  EXPECT_NEAR(chassisLanded, 1.2, 1.5 * kModelFrame);
}

// Every piece that lands (each tyre, the chassis, each revealed part) squashes wide and flat
// the moment it lands and springs back to its rest size, with a puff of dust where it sits.
TEST(CarModelTest, EveryPieceLandsWithASquashAndAPuffOfDust) {
  ModelWorld world;
  CarModel& model = *world.model;
  struct Landing {
    const engine::Transform* piece;
    double at;  // seconds after the spawn
    double squashedAt = -1.0;
  };
  std::vector<Landing> landings;
  for (std::size_t k = 0; k < model.tyres().size(); ++k) {
    landings.push_back({model.tyres()[k], 0.1 * static_cast<double>(k + 1) + 0.5});
  }
  landings.push_back({&model.chassis(), 1.2});
  for (std::size_t i = 0; i < model.carParts().size(); ++i) {
    landings.push_back({model.carParts()[i], 0.7 + 0.07 * static_cast<double>(i)});
  }
  model.AnimatePartsOnSpawn();
  model.AnimatePart(0.7f, 100.0f, {10.0f, 30.0f, 60.0f}, engine::tween::EaseCurve::Linear());
  EXPECT_TRUE(model.isPartFalling());
  const double start = world.runtime.time().time;
  int puffsBeforeLastPart = -1;
  for (int frame = 0; frame < 120; ++frame) {
    world.Frames(1);
    const double t = world.runtime.time().time - start;
    for (Landing& l : landings) {
      // A piece growing as it falls keeps its proportions; a squash does not.
      const glm::vec3 s = l.piece->localScale();
      if (l.squashedAt < 0.0 && s.x > 1.2f * s.y) l.squashedAt = t;
    }
    if (puffsBeforeLastPart < 0 && t > 0.8) {
      puffsBeforeLastPart = world.dust->particleCount();
      EXPECT_EQ(model.partsLanded(), 2);
      EXPECT_TRUE(model.isPartFalling()) << "the last part is still on its way";
    }
  }
  for (std::size_t i = 0; i < landings.size(); ++i) {
    const Landing& l = landings[i];
    SCOPED_TRACE(l.piece->gameObject().name() + " " + std::to_string(i));
    EXPECT_GE(l.squashedAt, l.at - 0.5 * kModelFrame) << "squashed before it landed";
    EXPECT_LE(l.squashedAt, l.at + 0.1) << "no squash at its landing";
    EXPECT_NEAR(l.piece->localScale().x, 1.0f, 1e-4f) << "back to its rest size";
    EXPECT_NEAR(l.piece->localScale().y, 1.0f, 1e-4f) << "back to its rest size";
  }
  // Tyres 0 to 2 and parts 0 and 1 had landed by 0.8 s; all eight pieces at the end.
  EXPECT_EQ(puffsBeforeLastPart, 5 * vantrel::LandingPop::kDustCount);
  EXPECT_EQ(world.dust->particleCount(),
            static_cast<int>(landings.size()) * vantrel::LandingPop::kDustCount);
  EXPECT_EQ(model.partsLanded(), 3);
  EXPECT_FALSE(model.isPartFalling());
}

// A part flattens onto what it lands on: its lowest point stays put through the squash and the
// spring back, so a part standing high on the body never sinks into it.
TEST(CarModelTest, ALandingPartSquashesOntoItsSeat) {
  ModelWorld world;
  engine::Transform& part = *world.model->carParts()[1];
  auto& drawn = part.gameObject().AddComponent<engine::MeshRenderer>(
      engine::PrimitiveMesh(engine::PrimitiveType::Box), nullptr);
  world.model->AnimatePart(0.7f, 100.0f, {10.0f, 30.0f, 60.0f}, engine::tween::EaseCurve::Linear());
  world.Frames(47);  // it lands 0.77 s after the call, at local height 0
  const float seat = world.model->transform().position().y - 0.5f;
  float flattest = 1.0f;
  for (int frame = 0; frame < 20; ++frame) {
    world.Frames(1);
    EXPECT_NEAR(drawn.bounds().min().y, seat, 2e-3f) << frame;
    flattest = std::min(flattest, part.localScale().y);
  }
  EXPECT_LT(flattest, 0.8f) << "it squashed";
  EXPECT_NEAR(part.localPosition().y, 0.0f, 1e-4f);
}

TEST(CarModelTest, TheRevvingShakeEndsAtTheStartWithTheSmokeAtRaceSpeed) {
  ModelWorld world;
  world.model->StartTyreRotation();
  world.Frames(5);
  engine::Transform& tyre = *world.model->tyres()[0];
  EXPECT_GT(std::abs(tyre.localEulerAngles().x), 1.0f) << "spinning";
  world.model->ShakeCar();
  world.Frames(20);
  EXPECT_TRUE(world.tweens.IsTweening(world.model->vibrateId()));
  world.model->OnStartRace();
  EXPECT_FALSE(world.tweens.IsTweening(world.model->vibrateId()));
  EXPECT_EQ(world.model->transform().localEulerAngles(), glm::vec3(0.0f));
  for (auto* smoke : world.model->gameObject().GetComponentsInChildren<engine::ParticleSystem>()) {
    EXPECT_FLOAT_EQ(smoke->velocityOverLifetime().velocity.z, -5.0f);
  }
  world.model->StopTyres();
  world.Frames(2);
  EXPECT_EQ(tyre.localEulerAngles(), glm::vec3(0.0f)) << "stopped tyres stand upright";
}

}  // namespace

namespace {

// A model whose template left out its engine sound or one of its pieces is built wrong: it is
// refused when it is made, naming what is missing.
TEST(CarModelTest, AModelMissingAPieceIsRefused) {
  struct Case {
    const char* name;
    void (*misassemble)(CarModel::Setup&);
    const char* named;
  };
  const Case cases[] = {
      {"no engine sound", [](CarModel::Setup& s) { s.engineSound = nullptr; }, "engine sound"},
      {"no landing dust", [](CarModel::Setup& s) { s.landingDust = nullptr; }, "landing dust"},
      {"a tyre left out", [](CarModel::Setup& s) { s.tyres.push_back(nullptr); }, "tyres"},
      {"a part left out", [](CarModel::Setup& s) { s.carParts.push_back(nullptr); }, "parts"},
      {"a smoke left out", [](CarModel::Setup& s) { s.tyreSmoke.push_back(nullptr); }, "smoke"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vantrel::SilentAudio silent;
    engine::Runtime runtime{1};
    engine::tween::TweenManager tweens{runtime};
    engine::GameObject& root = runtime.scene().CreateObject("Model");
    auto& renderer = runtime.scene()
                         .CreateObject("Chassis", &root)
                         .AddComponent<engine::MeshRenderer>(nullptr, nullptr);
    CarModel::Setup setup{tweens, silent, renderer};
    setup.engineSound = &root.AddComponent<engine::EngineSound>();
    setup.landingDust = &root.AddComponent<engine::ParticleSystem>();
    c.misassemble(setup);
    try {
      root.AddComponent<CarModel>(std::move(setup));
      ADD_FAILURE() << "made";
    } catch (const std::logic_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    }
  }
}

}  // namespace
