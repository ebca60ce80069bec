// The race as the camera shows it, headless with a screen: the view widens as the car gathers
// speed and is at rest before "GO!", a rival is always in the picture or marked at the screen's
// edge while the race is open (the one the camera frames in the picture itself), the camera
// stops before the finish arch and watches the car go through, and the gauge never covers the
// car, upright or sideways.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "collect/hole_parent.h"
#include "collect/obstacle.h"
#include "flow/hole_race.h"
#include "flow/level_manager.h"
#include "flow/managers.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/scene.h"
#include "platform/ui/rect_transform.h"
#include "race/acceleration_system.h"
#include "race/car.h"
#include "race/player_car.h"
#include "race/race_camera.h"
#include "race/rival_markers.h"
#include "race/track.h"
#include "scene/game_content.h"
#include "scene/race_content.h"
#include "scene/track_template.h"
#include "support/booted_game.h"

namespace race_view_test {
namespace {

using test_support::BootedGame;

// Everything on the field is counted as swallowed: the phase ends with the whole level
// collected, so the player's car starts at the top speed and overtakes.
void CollectEverything(BootedGame& game) {
  game.TapStart();
  game.Frames(2);
  vantrel::LevelManager* levels = vantrel::Managers::levelManager(game.runtime());
  for (vantrel::Obstacle* o : game.Resting()) levels->AddObstacle(o->obstacleAsset);
}

// One frame of the race's player: fires once the fire panel opens, shifts in the green (and
// taps when the hint asks).
void PlayOneFrame(BootedGame& game) {
  const engine::GameObject* panel = game.runtime().scene().Find("Game Canvas/FirePanel");
  if (panel && panel->activeInHierarchy()) {
    game.TapUi("Game Canvas/FirePanel/FireButton");
    return;
  }
  const vantrel::AccelerationSystem* gauge = game.Find<vantrel::AccelerationSystem>();
  const vantrel::NeedleZones& zones = gauge->tuning().zones;
  if (gauge->readsTaps() &&
      (gauge->isTapHintShowing() ||
       gauge->value() >= 0.5f * (zones.orangeZoneEndVal + zones.greenZoneEndVal))) {
    const engine::Screen& screen = game.frontEnd().screen();
    game.input().InjectTap({0.5f * screen.width, 0.5f * screen.height});
  }
  game.Frames(1);
}

vantrel::RaceView ViewOf(const BootedGame& game) {
  const engine::Camera* camera = engine::Camera::main(game.runtime().scene());
  vantrel::RaceView view;
  view.position = camera->transform().position();
  view.rotation = camera->transform().rotation();
  view.fieldOfView = camera->fieldOfView;
  view.aspect = game.frontEnd().screen().aspect();
  return view;
}

glm::vec3 Middle(const vantrel::Car& car) {
  return car.transform().position() + glm::vec3(0.0f, 0.6f, 0.0f);
}

TEST(RaceViewTest, TheViewFeelsTheSpeedKeepsARivalInSightAndStopsBeforeTheArch) {
  BootedGame game;
  ASSERT_TRUE(game.StartGame());
  CollectEverything(game);
  const vantrel::RaceCamera* raceCamera = game.Find<vantrel::RaceCamera>();
  const vantrel::RivalMarkers* markers = game.Find<vantrel::RivalMarkers>();
  ASSERT_NE(raceCamera, nullptr);
  ASSERT_NE(markers, nullptr);
  const vantrel::RaceCameraTuning& tuning = game.content().race->tuning.camera;

  const scene::TrackSides roadside = scene::RoadsideOf(*game.content().race);
  float widest = 0.0f;
  int open = 0, framedFrames = 0, framedSeen = 0, marked = 0;
  for (int frame = 0; frame < 60 * 90 && game.trace.Count("phase", "finish") == 0; ++frame) {
    PlayOneFrame(game);
    const engine::Camera* camera = engine::Camera::main(game.runtime().scene());
    if (game.trace.Count("phase", "race_start") == 0) {
      // Before "GO!" the view rests (no tap kicks it yet).
      ASSERT_NEAR(camera->fieldOfView, 60.0f, 1e-3f) << "frame " << frame;
      continue;
    }
    const vantrel::PlayerCar* car = game.handOver->GetPlayerCar();
    const vantrel::Track* track = game.handOver->track();
    ASSERT_NE(car, nullptr);
    ASSERT_NE(track, nullptr);
    const vantrel::RaceView view = ViewOf(game);
    EXPECT_LE(view.position.z, track->GetEndZPos() - tuning.archClearance + 1e-3f)
        << "frame " << frame << ": the camera passes the arch";
    widest = std::max(widest, camera->fieldOfView);
    // Nothing beside the road stands between the camera and the car's middle.
    const glm::vec3 middle = Middle(*car);
    const float length = glm::distance(view.position, middle);
    const engine::Ray ray{view.position, (middle - view.position) / length};
    for (const engine::Bounds& prop : roadside.props) {
      const engine::Bounds placed(track->transform().position() + prop.center, prop.size());
      const auto hit = placed.IntersectRay(ray);
      ASSERT_FALSE(hit && *hit < length)
          << "frame " << frame << ": a roadside prop at z " << placed.center.z
          << " stands between the camera and the car";
    }
    if (!raceCamera->isRaceOpen()) continue;
    ++open;
    // A rival in the picture, or one marked at the edge: the race's rivals stay in sight.
    const std::vector<vantrel::EnemyCar*> rivals = raceCamera->rivals();
    const bool seen = std::ranges::any_of(rivals, [&](const vantrel::EnemyCar* r) {
      return vantrel::InFrame(view, Middle(*r), 0.0f);
    });
    marked += !seen;
    // And a rival the screen shows has no marker.
    const auto offScreen = std::ranges::count_if(rivals, [&](const vantrel::EnemyCar* r) {
      return !vantrel::InFrame(view, Middle(*r), 0.0f);
    });
    EXPECT_LE(markers->shownCount(), offScreen) << "frame " << frame;
    if (open > 30) {
      EXPECT_TRUE(seen || markers->shownCount() > 0)
          << "frame " << frame << ": no rival in the picture and none marked";
    }
    // The framed rival, once the camera has settled on it, is in the picture with the car.
    // The framed rival is in the picture with the car, but for the moment the camera takes to
    // draw back when the framing moves on to another.
    if (const vantrel::EnemyCar* framed = raceCamera->framedRival()) {
      ++framedFrames;
      framedSeen += vantrel::InFrame(view, Middle(*framed), 0.0f) &&
                    vantrel::InFrame(view, Middle(*car), 0.0f);
    }
  }
  ASSERT_EQ(game.trace.Count("phase", "finish"), 1);
  EXPECT_GT(open, 300);
  EXPECT_GT(framedFrames, 60) << "the car passed the rivals without the camera framing one";
  EXPECT_GE(framedSeen, 0.85 * framedFrames) << framedSeen << " of " << framedFrames;
  EXPECT_GT(marked, 0) << "no rival was ever out of the picture: the markers were not tried";
  EXPECT_GT(widest, 60.0f + 0.5f * tuning.fieldOfViewGain) << "the view widens at speed";
  EXPECT_LT(widest, 60.0f + tuning.fieldOfViewGain + 1e-3f);

  // Past the finish the camera stays before the arch and the car drives on through it, in the
  // picture.
  const vantrel::PlayerCar* car = game.handOver->GetPlayerCar();
  const float archZ = game.handOver->track()->GetEndZPos();
  for (int i = 0; i < 50; ++i) {
    game.Frames(1);
    EXPECT_LE(ViewOf(game).position.z, archZ - tuning.archClearance + 1e-3f);
  }
  EXPECT_GT(car->transform().position().z, archZ);
  EXPECT_TRUE(vantrel::InFrame(ViewOf(game), Middle(*car), 0.0f));
}

struct ScreenCase {
  int width, height;
};

class GaugeClearOfTheCarTest : public testing::TestWithParam<ScreenCase> {};

// The car's drawn box on the screen, in pixels.
std::pair<glm::vec2, glm::vec2> ScreenBoxOf(const BootedGame& game, const engine::GameObject& go) {
  engine::Bounds box(go.transform().position(), glm::vec3(0.0f));
  for (const auto* renderer : go.GetComponentsInChildren<engine::MeshRenderer>()) {
    box.Encapsulate(renderer->bounds());
  }
  const engine::Camera* camera = engine::Camera::main(game.runtime().scene());
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 p((corner & 1) ? box.max().x : box.min().x,
                      (corner & 2) ? box.max().y : box.min().y,
                      (corner & 4) ? box.max().z : box.min().z);
    const glm::vec2 s(camera->WorldToScreenPoint(p, game.frontEnd().screen()));
    lo = glm::min(lo, s);
    hi = glm::max(hi, s);
  }
  return {lo, hi};
}

TEST_P(GaugeClearOfTheCarTest, TheDialNeverCoversTheCar) {
  const ScreenCase c = GetParam();
  BootedGame game(nullptr, engine::Screen{c.width, c.height, 1.0f});
  ASSERT_TRUE(game.StartGame());
  CollectEverything(game);
  const engine::GameObject* meter =
      game.Find<vantrel::AccelerationSystem>()->gameObject().FindChild("AcceleratorMeter");
  ASSERT_NE(meter, nullptr);
  int checked = 0;
  for (int frame = 0; frame < 60 * 90 && game.trace.Count("phase", "finish") == 0; ++frame) {
    PlayOneFrame(game);
    const vantrel::PlayerCar* car = game.handOver->GetPlayerCar();
    if (!car || !meter->activeInHierarchy() || frame % 10 != 0) continue;
    ++checked;
    const auto corners = meter->GetComponent<engine::RectTransform>()->screenCorners();
    glm::vec2 dialLo(1e9f), dialHi(-1e9f);
    for (const glm::vec2& p : corners) {
      dialLo = glm::min(dialLo, p);
      dialHi = glm::max(dialHi, p);
    }
    // The dial is a half disc: its drawn part is the upper half of its box.
    dialLo.y = 0.5f * (dialLo.y + dialHi.y) - 0.05f * (dialHi.y - dialLo.y);
    const auto [carLo, carHi] = ScreenBoxOf(game, car->gameObject());
    const bool overlaps =
        carLo.x < dialHi.x && dialLo.x < carHi.x && carLo.y < dialHi.y && dialLo.y < carHi.y;
    ASSERT_FALSE(overlaps) << fmt::format(
        "frame {}: the dial ({:.0f},{:.0f})-({:.0f},{:.0f}) covers the car ({:.0f},{:.0f})-"
        "({:.0f},{:.0f})",
        frame, dialLo.x, dialLo.y, dialHi.x, dialHi.y, carLo.x, carLo.y, carHi.x, carHi.y);
  }
  EXPECT_GT(checked, 30);
}

INSTANTIATE_TEST_SUITE_P(Screens, GaugeClearOfTheCarTest,
                         testing::Values(ScreenCase{360, 640}, ScreenCase{540, 960},
                                         ScreenCase{1080, 1920}, ScreenCase{960, 540}),
                         [](const testing::TestParamInfo<ScreenCase>& p) {
                           return fmt::format("{}x{}", p.param.width, p.param.height);
                         });

}  // namespace
}  // namespace race_view_test
