#pragma once

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../platform/store/store_test_util.h"
#include "app/headless_session.h"
#include "platform/runtime/trace.h"

namespace engine {
class Input;
class PreferenceStore;
class Renderer;
struct Screen;
}  // namespace engine

namespace vantrel {
class HoleParent;
class HoleRace;
class Level;
class Obstacle;
class PlayerCar;
}  // namespace vantrel

namespace test_support {

// What left the game, in order, with counts by kind.
class Trace : public engine::TraceSink {
 public:
  void Write(const nlohmann::json& event) override { events.push_back(event); }
  // Events of a kind whose field key (the phase's "name", the sound's "cue") has this value.
  int Count(const std::string& ev, const std::string& value, const std::string& key = "name") const;
  std::vector<nlohmann::json> Of(const std::string& ev) const;
  std::vector<nlohmann::json> events;
};

// The whole game assembled as the app assembles it (its engine services on a fresh save folder,
// the shipped content and scenes, a front end drawing with the given renderer or nothing), for
// tests that play it through the same input layer a player's does. Every test gets a new run:
// nothing is left over from another one.
class BootedGame {
 public:
  explicit BootedGame(engine::Renderer* renderer = nullptr);
  BootedGame(engine::Renderer* renderer, const engine::Screen& screen, std::uint64_t seed = 1);
  ~BootedGame();

  engine::Runtime& runtime() const { return session_->runtime(); }
  app::FrontEnd& frontEnd() const { return session_->frontEnd(); }
  engine::Input& input() const;
  engine::PreferenceStore& prefs() const;
  scene::GameContent& content() const { return session_->content(); }
  const std::filesystem::path& saveFolder() const { return dir_.path(); }

  // Loads the boot scene, which loads the game scene, as the app does.
  void Boot();
  void Frames(int n);
  void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0f))); }
  // Loads the boot scene and waits for the first level's set-up; false if it never comes.
  bool StartGame();
  // Taps the start object where the camera shows it.
  void TapStart();
  // Taps a UI element by its path, as a finger would.
  void TapUi(const std::string& path);
  // The gamepad stick: the on-screen joystick's output while nobody touches it.
  void Steer(const glm::vec2& direction);
  // Steers towards the nearest object still on the field for one frame; false when none is left.
  bool SteerToNearest();
  // Runs frames (at most 300) until the race's cars are spawned after the collect phase ended,
  // and returns the player's car; null if it never comes.
  vantrel::PlayerCar* WaitForPlayerCar();
  // Taps the start object, ends the collect phase at once (nothing swallowed) and waits for the
  // race's cars: the player's car, or null if it never comes.
  vantrel::PlayerCar* SkipToRace();

  vantrel::Level* level() const;
  // One more obstacle of a kind in the current level, resting at a point of the ground.
  vantrel::Obstacle* AddObstacle(const std::string& kind, const glm::vec3& at);
  // The level's obstacles still resting on the field.
  std::vector<vantrel::Obstacle*> Resting() const;
  template <class T>
  T* Find() const {
    return runtime().scene().template FindObjectOfType<T>(true);
  }

  Trace trace;
  vantrel::HoleParent* hole = nullptr;    // set by StartGame
  vantrel::HoleRace* handOver = nullptr;  // the hole's race half, set by StartGame

 private:
  store_test::TempDir dir_;
  std::unique_ptr<app::HeadlessSession> session_;
};

}  // namespace test_support
