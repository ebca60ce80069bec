// The race is staged clear of the field's scenery: for every level template with a race, with
// the collect phase ended with the hole in the field's far corners (where the track's road
// starts closest to the hedge and the tree rows) and in its middle, nothing of the backdrop
// stands between the camera and the player's car while the car assembles, lines up, waits for
// "GO!" and races, until the camera has passed the last of the scenery. Each frame the lines
// from the camera to the corners of the car's drawn box are cast against the boxes of what the
// backdrop draws standing.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "collect/field_backdrop.h"
#include "collect/field_layout.h"
#include "collect/hole_parent.h"
#include "flow/hole_race.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/scene.h"
#include "race/acceleration_system.h"
#include "race/player_car.h"
#include "scene/game_content.h"
#include "scene/race_content.h"
#include "scene/track_template.h"
#include "support/booted_game.h"

namespace scene {
namespace {

struct Case {
  int templateIndex;
  glm::vec2 at;  // where the hole ends the phase, as a share of the field from its middle
};

engine::Bounds DrawnBox(const engine::GameObject& go) {
  engine::Bounds box(go.transform().position(), glm::vec3(0.0f));
  for (const auto* renderer : go.GetComponentsInChildren<engine::MeshRenderer>()) {
    box.Encapsulate(renderer->bounds());
  }
  return box;
}

// The first backdrop box a line from the camera to a corner of the box crosses, if any.
std::optional<engine::Bounds> Blocking(const glm::vec3& eye, const engine::Bounds& car,
                                       const std::vector<engine::Bounds>& standing) {
  const glm::vec3 lo = car.min(), hi = car.max();
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y,
                      (corner & 4) ? hi.z : lo.z);
    const float length = glm::distance(eye, p);
    if (length < 1e-3f) continue;
    const engine::Ray ray{eye, (p - eye) / length};
    for (const engine::Bounds& piece : standing) {
      if (const auto hit = piece.IntersectRay(ray); hit && *hit < length) return piece;
    }
  }
  return std::nullopt;
}

class RoadClearTest : public testing::TestWithParam<Case> {};

TEST_P(RoadClearTest, NothingOfTheBackdropStandsBetweenTheCameraAndTheCar) {
  const Case c = GetParam();
  test_support::BootedGame game;
  game.prefs().SetInt("LevelCount", c.templateIndex - 1);
  game.prefs().SetInt("TempLvl", c.templateIndex);
  ASSERT_TRUE(game.StartGame());
  game.TapStart();
  game.Frames(2);
  auto* backdrop = game.Find<vantrel::FieldBackdrop>();
  ASSERT_NE(backdrop, nullptr);
  // The hole ends the phase where the case puts it, its rim inside the borders.
  const vantrel::LevelField& field = game.Find<vantrel::FieldLayout>()->field();
  const glm::vec2 middle(0.5f * (field.left + field.right), 0.5f * (field.down + field.up));
  const glm::vec2 reach(0.5f * (field.right - field.left) - 1.0f,
                        0.5f * (field.up - field.down) - 1.0f);
  const glm::vec2 at = middle + c.at * reach;
  game.hole->transform().SetPosition({at.x, 0.0f, at.y});
  game.hole->OnCompleteTime();

  // Once the camera has passed the farthest of the backdrop, looking ahead at the car, nothing
  // of it can stand between them for the rest of the race.
  float farthest = -1e9f;
  for (const engine::Bounds& piece : backdrop->StandingBounds()) {
    farthest = std::max(farthest, piece.max().z);
  }
  int checked = 0;
  bool fired = false, passed = false;
  for (int frame = 0; frame < 60 * 60 && !passed; ++frame) {
    game.Frames(1);
    // The player fires what was swallowed into the car once the panel opens.
    const engine::GameObject* panel = game.runtime().scene().Find("Game Canvas/FirePanel");
    if (!fired && panel && panel->activeInHierarchy()) {
      game.TapUi("Game Canvas/FirePanel/FireButton");
      fired = true;
    }
    // And taps the gauge when its hint stops the game for a tap.
    const auto* gauge = game.Find<vantrel::AccelerationSystem>();
    if (gauge && gauge->isTapHintShowing()) {
      const engine::Screen& screen = game.frontEnd().screen();
      game.input().InjectTap({0.5f * screen.width, 0.4f * screen.height});
    }
    const vantrel::PlayerCar* car = game.handOver->GetPlayerCar();
    const engine::Camera* camera = engine::Camera::main(game.runtime().scene());
    if (!car || !camera) continue;
    ++checked;
    const engine::Bounds box = DrawnBox(car->gameObject());
    const glm::vec3 eye = camera->transform().position();
    if (const auto piece = Blocking(eye, box, backdrop->StandingBounds())) {
      FAIL() << fmt::format(
          "frame {}: a backdrop piece at ({:.1f}, {:.1f}, {:.1f}), {:.1f} high, stands between "
          "the camera at ({:.1f}, {:.1f}, {:.1f}) and the car's box ({:.1f}, {:.1f}, {:.1f}) to "
          "({:.1f}, {:.1f}, {:.1f})",
          frame, piece->center.x, piece->center.y, piece->center.z, piece->size().y, eye.x, eye.y,
          eye.z, box.min().x, box.min().y, box.min().z, box.max().x, box.max().y, box.max().z);
    }
    passed =
        game.trace.Count("phase", "race_start") + game.trace.Count("sound", "Count1", "cue") > 0 &&
        eye.z > farthest && box.min().z > eye.z;
  }
  EXPECT_TRUE(passed) << "the race never took the camera past the scenery";
  EXPECT_GT(checked, 300);
}

// What stands beside the road streams past the race: along the whole race, on either side,
// something stands by the kerb at least every few metres, and nothing stands over the road, above
// which the camera looks at the car (a lamp's head may hang over a kerb, high up).
TEST(RoadsideTest, PostsAndFlagsStreamPastBesideTheRoadAndNoneStandsOnIt) {
  test_support::BootedGame game;
  const scene::TrackSides sides = scene::RoadsideOf(*game.content().race);
  constexpr float kKerb = 0.55f;      // the kerbs' width outside the road's edges
  constexpr float kByTheKerb = 2.0f;  // near enough the kerb to stream past the camera
  constexpr float kLongestGap = 6.0f;
  ASSERT_FALSE(sides.props.empty());
  for (int side = 0; side < 2; ++side) {
    std::vector<float> along;
    for (const engine::Bounds& prop : sides.props) {
      const bool left = prop.center.x < 0.5f * (sides.left + sides.right);
      if (left != (side == 0)) continue;
      if (left) {
        ASSERT_LE(prop.max().x, sides.left)
            << "a prop at z " << prop.center.z << " stands on the road";
      } else {
        ASSERT_GE(prop.min().x, sides.right)
            << "a prop at z " << prop.center.z << " stands on the road";
      }
      const float fromKerb =
          left ? sides.left - kKerb - prop.max().x : prop.min().x - sides.right - kKerb;
      if (fromKerb <= kByTheKerb) along.push_back(prop.center.z);
    }
    std::ranges::sort(along);
    ASSERT_FALSE(along.empty());
    EXPECT_LE(along.front(), sides.start + kLongestGap);
    EXPECT_GE(along.back(), sides.finish - kLongestGap);
    for (std::size_t i = 1; i < along.size(); ++i) {
      EXPECT_LE(along[i] - along[i - 1], kLongestGap)
          << (side == 0 ? "left" : "right") << " side, after z " << along[i - 1];
    }
  }
}

// Every template with a race under the "long" label (VANTREL_ROAD_EVERY_LEVEL=1); by default the
// first one, levels 3 and 9 (where a tree once stood in front of the countdown) and the largest
// field, in both far corners.
std::vector<Case> Cases() {
  const bool every = std::getenv("VANTREL_ROAD_EVERY_LEVEL") != nullptr;
  std::vector<Case> cases;
  for (int index = 1; index <= 20; ++index) {
    if (index == 6 || index == 12) continue;  // the bonus levels have no race
    const bool picked = index == 1 || index == 3 || index == 9 || index == 20;
    if (!every && !picked) continue;
    for (glm::vec2 at : {glm::vec2(-1.0f, 1.0f), glm::vec2(1.0f, 1.0f), glm::vec2(0.0f)}) {
      if (every || at.x != 0.0f) cases.push_back({index, at});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, RoadClearTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& p) {
                           return fmt::format("Level{}_{}", p.param.templateIndex,
                                              p.param.at.x < 0   ? "FarLeft"
                                              : p.param.at.x > 0 ? "FarRight"
                                                                 : "Middle");
                         });

}  // namespace
}  // namespace scene
