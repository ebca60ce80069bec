// What the race spawns from its prefabs: each car with its model, and a template that is missing
// or lacks the part the race needs stops the game with a message naming both.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "bare_model.h"
#include "core/channels/event_channel.h"
#include "feedback/game_audio.h"
#include "platform/render/particle_system.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/runtime/templates.h"
#include "platform/tween/tween_manager.h"
#include "race/car_model.h"
#include "race/player_car.h"
#include "race/prefabs_data_asset.h"
#include "race/track.h"

namespace {

using testing::HasSubstr;

// The templates a race spawns, as small as they can be, and one with nothing on its root.
class SpawnWorld {
 public:
  // Registers builders and spawns nothing; the objects appear when a test asks the prefabs for a
  // car or track. Most builders hold this object's address, so the world must not be moved.
  SpawnWorld() {
    race_test::RegisterBareModel(runtime, tweens, silent);
    engine::TemplateRegistry& templates = runtime.templates();
    // A valid template whose root lacks the parts the race looks for, used in place of a car,
    // track or model to provoke the failures below.
    templates.Register("Empty", [](engine::Scene& scene) -> engine::GameObject& {
      return scene.CreateObject("Empty");
    });
    templates.Register("PlayerCar", [this](engine::Scene& scene) -> engine::GameObject& {
      engine::GameObject& root = scene.CreateObject("PlayerCar");
      // This child is the mount for the car's model: the first test expects the spawned model to
      // hang under it.
      engine::Transform& model = scene.CreateObject("Model", &root).transform();
      auto& wind = scene.CreateObject("Wind", &root).AddComponent<engine::ParticleSystem>();
      // The car is handed references to members of this world, which therefore has to outlive the
      // scene's use of them.
      root.AddComponent<vantrel::PlayerCar>(vantrel::PlayerCar::Setup{
          tweens, silent, model, shifts, engine::tween::EaseCurve::Linear(), wind, reachEndPoint});
      return root;
    });
    templates.Register("EnemyCar", [this](engine::Scene& scene) -> engine::GameObject& {
      engine::GameObject& root = scene.CreateObject("EnemyCar");
      root.AddComponent<vantrel::EnemyCar>(tweens, scene.CreateObject("Model", &root).transform());
      return root;
    });
    // Needs nothing but the scene, hence no capture, unlike the two cars.
    templates.Register("Track", [](engine::Scene& scene) -> engine::GameObject& {
      engine::GameObject& root = scene.CreateObject("Track");
      root.AddComponent<vantrel::Track>(scene.CreateObject("EndPoint", &root).transform());
      return root;
    });
    // Plain names, resolved at spawning. That is why a test can put in a name with no template and
    // see the error from the spawn call itself.
    prefabs.playerCarPrefab = "PlayerCar";
    prefabs.enemyCarPrefab = "EnemyCar";
    prefabs.trackPrefab = "Track";
    car.modelPrefab = race_test::kBareModel;
  }

  vantrel::SilentAudio silent;
  vantrel::IntEventChannelAsset reachEndPoint{"ReachEndPoint"};
  const vantrel::ShiftLead::Tuning shifts{engine::tween::EaseCurve::Linear(), 2.0f, 1.0f, 1.0f};
  engine::Runtime runtime{1};
  // Built from the runtime, so it must stay declared after it.
  engine::tween::TweenManager tweens{runtime};
  vantrel::PrefabsDataAsset prefabs;
  vantrel::CarData car;
};

// Checks that spawning does two things in one call: it creates the car from its own template and
// fits it with the model named in the car data.
TEST(PrefabsTest, EveryCarIsSpawnedWithItsModel) {
  SpawnWorld world;
  engine::Scene& scene = world.runtime.scene();
  vantrel::PlayerCar& player =
      world.prefabs.GetAndSetPlayerCar(scene, {0.0f, 0.0f, 2.0f}, world.car, 0);
  // Stops here if there is no model, because the following lines dereference it.
  ASSERT_NE(player.carModel(), nullptr);
  // Compares addresses: the car has to use the sound that belongs to its model, not another one.
  EXPECT_EQ(player.engineSound(), &player.carModel()->engineSound());
  EXPECT_EQ(player.transform().position(), glm::vec3(0.0f, 0.0f, 2.0f));
  EXPECT_EQ(player.carModel()->transform().parent()->gameObject().name(), "Model");
  vantrel::EnemyCar& rival = world.prefabs.GetAndSetEnemyCar(scene, glm::vec3(0.0f), world.car);
  ASSERT_NE(rival.carModel(), nullptr);
  // Both cars come from the same car data, yet each must get a model of its own.
  EXPECT_NE(rival.carModel(), player.carModel());
  EXPECT_EQ(world.prefabs.GetTrack(scene, glm::vec3(0.0f)).gameObject().name(), "Track");
}

// Tells the test which of the three spawn calls to make for a case.
enum class Spawned { PlayerCar, Rival, Track };

// Each case names all four templates but gets just one wrong, so the error can have a single
// cause.
struct MisassembledCase {
  const char* name;
  Spawned spawned;
  const char* playerCar;
  const char* enemyCar;
  const char* track;
  const char* model;
  // Entries in single quotes are template names as the message prints them; the others are the
  // missing part or the reason.
  std::vector<std::string> named;  // what the message must name
};

// Two failures are told apart: a template that exists but lacks its component, and a name with no
// template behind it. When the model is at fault, the message has to name the car's prefab as well
// as the model, so that the bad entry can be found.
TEST(PrefabsTest, AMissingPartStopsTheSpawnNamingThePrefabAndThePart) {
  const char* const bare = race_test::kBareModel;
  const std::vector<MisassembledCase> cases = {
      {"a player car template without its PlayerCar",
       Spawned::PlayerCar,
       "Empty",
       "EnemyCar",
       "Track",
       bare,
       {"'Empty'", "PlayerCar"}},
      {"a rival template without its EnemyCar",
       Spawned::Rival,
       "PlayerCar",
       "Empty",
       "Track",
       bare,
       {"'Empty'", "EnemyCar"}},
      {"a track template without its Track",
       Spawned::Track,
       "PlayerCar",
       "EnemyCar",
       "Empty",
       bare,
       {"'Empty'", "Track"}},
      {"a track that is no template",
       Spawned::Track,
       "PlayerCar",
       "EnemyCar",
       "Gone",
       bare,
       {"'Gone'", "no template"}},
      {"the player's model without its CarModel",
       Spawned::PlayerCar,
       "PlayerCar",
       "EnemyCar",
       "Track",
       "Empty",
       {"'PlayerCar'", "'Empty'", "CarModel"}},
      {"a rival's model that is no template",
       Spawned::Rival,
       "PlayerCar",
       "EnemyCar",
       "Track",
       "CarModel/Gone",
       {"'EnemyCar'", "'CarModel/Gone'", "no template"}},
  };
  for (const MisassembledCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world per case, so the names replaced below do not carry over to the next one.
    SpawnWorld world;
    world.prefabs.playerCarPrefab = c.playerCar;
    world.prefabs.enemyCarPrefab = c.enemyCar;
    world.prefabs.trackPrefab = c.track;
    world.car.modelPrefab = c.model;
    engine::Scene& scene = world.runtime.scene();
    // Only a logic_error counts as the expected stop; an exception of another kind leaves this
    // block and fails the test.
    try {
      switch (c.spawned) {
        case Spawned::PlayerCar:
          world.prefabs.GetAndSetPlayerCar(scene, glm::vec3(0.0f), world.car, 0);
          break;
        case Spawned::Rival:
          world.prefabs.GetAndSetEnemyCar(scene, glm::vec3(0.0f), world.car);
          break;
        case Spawned::Track:
          world.prefabs.GetTrack(scene, glm::vec3(0.0f));
          break;
      }
      // Reached only if the spawn returned normally, which means the bad template went unnoticed.
      // It records a failure and lets the remaining cases run.
      ADD_FAILURE() << "spawned";
    } catch (const std::logic_error& e) {
      // Looks for fragments, so the message may be reworded as long as it still names these parts.
      for (const std::string& part : c.named) EXPECT_THAT(e.what(), HasSubstr(part));
    }
  }
}

}  // namespace
