#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "scene/game_content.h"
#include "scene/game_scenes.h"

namespace collect_test {

class Trace : public engine::TraceSink {
 public:
  void Write(const nlohmann::json& event) override { events.push_back(event); }
  // Events of a kind whose field key (the phase's "name", the sound's "cue") has this value.
  int Count(const std::string& ev, const std::string& value,
            const std::string& key = "name") const {
    int n = 0;
    for (const auto& e : events) n += e["ev"] == ev && e.value(key, "") == value;
    return n;
  }
  std::vector<nlohmann::json> events;
};

// The whole game with the app's front end (drawn by the given renderer) and a physics world, on
// an in-memory save store: input goes through the same layer a player's does.
class Game {
 public:
  std::unique_ptr<scene::GameContent> content;
  Trace trace;
  engine::PreferenceStore prefs;  // in memory
  engine::Runtime runtime{1};
  engine::tween::TweenManager tweens{runtime};
  engine::PhysicsWorld physics{runtime};
  app::FrontEnd frontEnd;
  engine::Input& input = frontEnd.input();
  engine::PublisherSdk sdk{runtime};
  engine::Analytics analytics{runtime};
  engine::ResourceStore resources{std::getenv("VANTREL_ASSETS")
                                      ? std::filesystem::path(std::getenv("VANTREL_ASSETS"))
                                      : std::filesystem::path("assets")};

  Game(engine::Renderer& renderer, const engine::Screen& screen)
      : frontEnd(runtime, renderer, screen) {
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
  ~Game() { runtime.UnloadScene(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.Frame(1.0f / 60.0f);
  }
  // Boots into the game scene and waits for the level's set-up; false if it never comes.
  bool StartGame() {
    runtime.LoadScene(scene::kBootSceneIndex);
    for (int i = 0; i < 600 && trace.Count("phase", "init") == 0; ++i) Frames(1);
    Frames(2);  // the game-init raise, one frame later
    hole = runtime.scene().FindObjectOfType<VANTREL::HoleParent>(true);
    return trace.Count("phase", "init") == 1 && hole;
  }
  void TapStart() {
    engine::GameObject* start = runtime.scene().Find("StartButton");
    if (!start) return;
    const glm::vec3 p = engine::Camera::main(runtime.scene())
                            ->WorldToScreenPoint(start->transform().position(), frontEnd.screen());
    input.InjectTap({p.x, p.y});
    Frames(1);
  }
  // Taps a UI element by its path, as a finger would.
  void TapUi(const std::string& path) {
    engine::GameObject* go = runtime.scene().Find(path);
    if (!go) return;
    frontEnd.ui().Layout();  // a panel opened since the last layout has not been placed yet
    const auto corners = go->GetComponent<engine::RectTransform>()->screenCorners();
    input.InjectTap((corners[0] + corners[2]) * 0.5f);
    Frames(1);
  }
  // Steers towards the nearest object still on the field for one frame; false when none is left.
  bool SteerToNearest() {
    const glm::vec3 at = hole->transform().position();
    const auto resting = Resting();
    if (resting.empty()) return false;
    auto nearest = std::min_element(resting.begin(), resting.end(), [&](auto* a, auto* b) {
      return glm::distance(a->transform().position(), at) <
             glm::distance(b->transform().position(), at);
    });
    const glm::vec3 to = (*nearest)->transform().position() - at;
    const glm::vec2 flat(to.x, to.z);
    Steer(glm::length(flat) > 0.05f ? glm::normalize(flat) : glm::vec2(0.0f));
    Frames(1);
    return true;
  }
  // The gamepad stick: the on-screen joystick's output while nobody touches it.
  void Steer(const glm::vec2& direction) { input.Inject(engine::InputEvent::Stick(direction)); }

  VANTREL::Level* level() const { return VANTREL::Managers::LevelManager->_currentLvl.Get(); }
  void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0f))); }
  // One more obstacle of a kind in the current level, resting at a point of the ground.
  VANTREL::Obstacle* AddObstacle(const std::string& kind, const glm::vec3& at) {
    engine::GameObject* root = runtime.templates().Instantiate(
        runtime.scene(), "Obstacle/" + kind, at, glm::quat(1, 0, 0, 0), &level()->gameObject());
    return root ? root->GetComponentInChildren<VANTREL::Obstacle>() : nullptr;
  }
  template <class T>
  T* Find() {
    return runtime.scene().template FindObjectOfType<T>(true);
  }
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

// The game headless.
class GameTest : public testing::Test {
 protected:
  engine::NullRenderer renderer;
  Game game{renderer, engine::Screen{}};
};

}  // namespace collect_test
