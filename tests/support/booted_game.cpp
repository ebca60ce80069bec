/*
 * Runs a whole game headless for tests and plays it by injecting input and stepping frames. Input
 * goes in through the front end's input layer, the session advances one frame at a time, and what
 * the game reports collects in the trace, which the waiting loops and the tests read back.
 * StartGame has to come before the helpers that use the hole, the race or the level, since it
 * fills the pointers they follow.
 */
#include "booted_game.h"

#include <algorithm>
#include <stdexcept>

#include "collect/hole_parent.h"
#include "collect/level.h"
#include "collect/obstacle.h"
#include "flow/hole_race.h"
#include "flow/level_manager.h"
#include "flow/managers.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/store/preference_store.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace test_support {

int Trace::Count(const std::string& ev, const std::string& value, const std::string& key) const {
  int n = 0;
  // Each match adds 1. An event without the key reads as an empty string, so it is skipped unless
  // the value asked for is empty too.
  for (const auto& e : events) n += e["ev"] == ev && e.value(key, "") == value;
  return n;
}

std::vector<nlohmann::json> Trace::Of(const std::string& ev) const {
  std::vector<nlohmann::json> out;
  for (const auto& e : events) {
    if (e["ev"] == ev) out.push_back(e);
  }
  return out;
}

BootedGame::BootedGame(engine::Renderer* renderer) : BootedGame(renderer, engine::Screen{}) {}

BootedGame::BootedGame(engine::Renderer* renderer, const engine::Screen& screen,
                       std::uint64_t seed) {
  app::Options options;
  options.headless = true;
  options.seed = seed;
  options.dataDir = dir_.path().string();
  session_ = std::make_unique<app::HeadlessSession>(options, &trace, renderer, screen);
  if (!session_->ok()) throw std::runtime_error("the game did not assemble; see the log");
}

// Members go in reverse order of declaration: the session ends first, while the trace it was given
// and its save folder still exist.
BootedGame::~BootedGame() = default;

engine::Input& BootedGame::input() const {
  return frontEnd().input();
}

engine::PreferenceStore& BootedGame::prefs() const {
  return runtime().RequireService<engine::PreferenceStore>("the test");
}

void BootedGame::Frames(int n) {
  for (int i = 0; i < n; ++i) session_->Frame();
}

void BootedGame::Boot() {
  session_->Boot();
}

bool BootedGame::StartGame() {
  Boot();
  // The trace is checked before each frame, so the wait stops as soon as the init phase is
  // recorded, or after 600 frames.
  for (int i = 0; i < 600 && trace.Count("phase", "init") == 0; ++i) Frames(1);
  Frames(2);  // the game-init raise, one frame later
  hole = Find<vantrel::HoleParent>();
  handOver = Find<vantrel::HoleRace>();
  // Exactly one init: a second set-up during the two extra frames also fails the start.
  return trace.Count("phase", "init") == 1 && hole;
}

vantrel::PlayerCar* BootedGame::WaitForPlayerCar() {
  for (int i = 0; i < 300 && !handOver->GetPlayerCar(); ++i) Frames(1);
  return handOver->GetPlayerCar();
}

vantrel::PlayerCar* BootedGame::SkipToRace() {
  TapStart();
  hole->OnCompleteTime();
  return WaitForPlayerCar();
}

void BootedGame::TapStart() {
  engine::GameObject* start = runtime().scene().Find("StartButton");
  if (!start) return;
  const glm::vec3 p = engine::Camera::main(runtime().scene())
                          ->WorldToScreenPoint(start->transform().position(), frontEnd().screen());
  input().InjectTap({p.x, p.y});
  Frames(1);
}

void BootedGame::TapUi(const std::string& path) {
  engine::GameObject* go = runtime().scene().Find(path);
  if (!go) return;
  // Without this, the corners read below could be stale.
  frontEnd().ui().Layout();  // a panel opened since the last layout has not been placed yet
  const auto corners = go->GetComponent<engine::RectTransform>()->screenCorners();
  // Corners 0 and 2 are opposite, so their mean is the centre: (100, 40) and (300, 80) give (200,
  // 60).
  input().InjectTap((corners[0] + corners[2]) * 0.5f);
  Frames(1);
}

void BootedGame::Steer(const glm::vec2& direction) {
  input().Inject(engine::InputEvent::Stick(direction));
}

bool BootedGame::SteerToNearest() {
  const glm::vec3 at = hole->transform().position();
  const auto resting = Resting();
  if (resting.empty()) return false;
  auto nearest = std::min_element(resting.begin(), resting.end(), [&](auto* a, auto* b) {
    return glm::distance(a->transform().position(), at) <
           glm::distance(b->transform().position(), at);
  });
  const glm::vec3 to = (*nearest)->transform().position() - at;
  const glm::vec2 flat(to.x, to.z);
  // Only the direction counts: an offset of 3 in x and 4 in z steers (0.6, 0.8). Within 0.05 the
  // stick is centred, which also avoids normalizing a zero vector.
  Steer(glm::length(flat) > 0.05f ? glm::normalize(flat) : glm::vec2(0.0f));
  Frames(1);
  return true;
}

vantrel::Level* BootedGame::level() const {
  return vantrel::Managers::levelManager(runtime())->currentLvl.Get();
}

vantrel::Obstacle* BootedGame::AddObstacle(const std::string& kind, const glm::vec3& at) {
  // Parented to the level, so Resting, which searches the level's children, can find it.
  engine::GameObject* root = runtime().templates().Instantiate(
      runtime().scene(), "Obstacle/" + kind, at, glm::quat(1, 0, 0, 0), &level()->gameObject());
  return root ? root->GetComponentInChildren<vantrel::Obstacle>() : nullptr;
}

std::vector<vantrel::Obstacle*> BootedGame::Resting() const {
  std::vector<vantrel::Obstacle*> out;
  for (vantrel::Obstacle* o : level()->gameObject().GetComponentsInChildren<vantrel::Obstacle>()) {
    if (o->transform().position().y > -0.3f) out.push_back(o);
  }
  return out;
}

}  // namespace test_support
