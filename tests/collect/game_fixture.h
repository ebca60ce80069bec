#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "collect/hole_controller.h"
#include "collect/hole_parent.h"
#include "collect/obstacle.h"
#include "core/game_manager.h"
#include "core/level.h"
#include "core/level_manager.h"
#include "core/managers.h"
#include "platform/input/input.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/trace.h"
#include "platform/services/analytics.h"
#include "platform/services/sdk.h"
#include "platform/store/preference_store.h"
#include "platform/tween/tween_manager.h"
#include "scene/game_content.h"
#include "scene/game_scenes.h"

namespace collect_test {

class Trace : public engine::TraceSink {
 public:
  void Write(const nlohmann::json& event) override { events.push_back(event); }
  int Count(const std::string& ev, const std::string& name) const {
    int n = 0;
    for (const auto& e : events) n += e["ev"] == ev && e.value("name", "") == name;
    return n;
  }
  std::vector<nlohmann::json> events;
};

// The whole game, headless, with the app's front end and a physics world, on an in-memory save
// store: input goes through the same layer a player's does.
class GameTest : public testing::Test {
 protected:
  std::unique_ptr<scene::GameContent> content;
  Trace trace;
  engine::PreferenceStore prefs;  // in memory
  engine::Runtime runtime{1};
  engine::tween::TweenManager tweens{runtime};
  engine::PhysicsWorld physics{runtime};
  engine::NullRenderer renderer;
  app::FrontEnd frontEnd{runtime, renderer, engine::Screen{}};
  engine::Input& input = frontEnd.input();
  engine::PublisherSdk sdk{runtime};
  engine::Analytics analytics{runtime};
  engine::ResourceStore resources{std::getenv("VANTREL_ASSETS")
                                      ? std::filesystem::path(std::getenv("VANTREL_ASSETS"))
                                      : std::filesystem::path("assets")};

  GameTest() {
    VANTREL::LevelManager::s_lvlCount = 0;
    VANTREL::GameManager::s_isGameOver = false;
    prefs.AttachRuntime(&runtime);
    runtime.SetTraceSink(&trace);
    runtime.SetService(&prefs);
    runtime.SetService(&resources);
    runtime.SetService(&sdk);
    runtime.SetService(&analytics);
    auto loaded = scene::LoadGameContent(resources);
    if (!loaded) throw std::runtime_error(loaded.error());
    content = std::move(loaded.value());
    scene::RegisterGameScenes(runtime, *content);
  }
  ~GameTest() override { runtime.UnloadScene(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.Frame(1.0f / 60.0f);
  }
  // Boots into the game scene and waits for the level's set-up.
  void StartGame() {
    runtime.LoadScene(scene::kBootSceneIndex);
    for (int i = 0; i < 600 && trace.Count("phase", "init") == 0; ++i) Frames(1);
    ASSERT_EQ(trace.Count("phase", "init"), 1);
    Frames(2);  // the game-init raise, one frame later
    hole = runtime.scene().FindObjectOfType<VANTREL::HoleParent>(true);
    ASSERT_NE(hole, nullptr);
  }
  void TapStart() {
    engine::GameObject* start = runtime.scene().Find("StartButton");
    ASSERT_NE(start, nullptr);
    const glm::vec3 p = engine::Camera::main(runtime.scene())
                            ->WorldToScreenPoint(start->transform().position(), frontEnd.screen());
    input.InjectTap({p.x, p.y});
    Frames(1);
  }
  // The gamepad stick: the on-screen joystick's output while nobody touches it.
  void Steer(const glm::vec2& direction) { input.Inject(engine::InputEvent::Stick(direction)); }

  VANTREL::Level* level() const { return VANTREL::Managers::LevelManager->_currentLvl.Get(); }
  // The level's obstacles still resting on the field.
  std::vector<VANTREL::Obstacle*> Resting() const {
    std::vector<VANTREL::Obstacle*> out;
    for (VANTREL::Obstacle* o :
         level()->gameObject().GetComponentsInChildren<VANTREL::Obstacle>()) {
      if (o->transform().position().y > -0.3f) out.push_back(o);
    }
    return out;
  }

  VANTREL::HoleParent* hole = nullptr;
};

}  // namespace collect_test
