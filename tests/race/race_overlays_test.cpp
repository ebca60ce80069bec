// What the race lays over the world, in the whole game headless with a screen. The rival markers
// on a crowded edge: with rivals set out of the picture behind the car, beside it and ahead, the
// markers cover neither each other nor the gauge or the HUD's top plates, one shows for every
// rival out of the picture, and each tip still points at its own rival. The tap hint's hand
// covers neither its "TAP!" nor the dial's gear digit.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "collect/obstacle.h"
#include "flow/hole_race.h"
#include "flow/level_manager.h"
#include "flow/managers.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/scene.h"
#include "platform/runtime/time.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "race/acceleration_system.h"
#include "race/car.h"
#include "race/player_car.h"
#include "race/race_camera.h"
#include "race/rival_markers.h"
#include "support/booted_game.h"

namespace race_overlays_test {
namespace {

using test_support::BootedGame;

struct Box {
  glm::vec2 lo{1e9f}, hi{-1e9f};
  void Add(const engine::RectTransform& rect) {
    for (const glm::vec2& p : rect.screenCorners()) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
  }
  bool Overlaps(const Box& o) const {
    return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y;
  }
  std::string Describe() const {
    return fmt::format("({:.0f},{:.0f})-({:.0f},{:.0f})", lo.x, lo.y, hi.x, hi.y);
  }
};

const engine::RectTransform& RectAt(const BootedGame& game, const char* path) {
  const engine::GameObject* go = game.runtime().scene().Find(path);
  if (!go) throw std::logic_error(std::string(path) + " is not in the scene");
  return *go->GetComponent<engine::RectTransform>();
}

// Into the race, with everything collected, until it has been open a while and no hint stops it
// (or, with toTheHint, until the tap hint shows).
void DriveIntoTheRace(BootedGame& game, bool toTheHint = false) {
  game.TapStart();
  game.Frames(2);
  vantrel::LevelManager* levels = vantrel::Managers::levelManager(game.runtime());
  for (vantrel::Obstacle* o : game.Resting()) levels->AddObstacle(o->obstacleAsset);
  const vantrel::RaceCamera* raceCamera = game.Find<vantrel::RaceCamera>();
  int openFrames = 0;
  for (int frame = 0; frame < 60 * 90 && openFrames < 90; ++frame) {
    const vantrel::AccelerationSystem* gauge = game.Find<vantrel::AccelerationSystem>();
    if (toTheHint && gauge->isTapHintShowing()) return;
    const engine::GameObject* panel = game.runtime().scene().Find("Game Canvas/FirePanel");
    if (panel && panel->activeInHierarchy()) {
      game.TapUi("Game Canvas/FirePanel/FireButton");
    } else {
      const bool tap =
          toTheHint ? gauge->value() > 0.8f : gauge->isTapHintShowing() || gauge->value() > 0.8f;
      if (gauge->readsTaps() && tap) {
        const engine::Screen& screen = game.frontEnd().screen();
        game.input().InjectTap({0.5f * screen.width, 0.5f * screen.height});
      }
      game.Frames(1);
    }
    openFrames += raceCamera->isRaceOpen() && !gauge->isTapHintShowing();
  }
}

struct ScreenCase {
  int width, height;
};

// Where the rivals stand from the player's car (across, along the road): more places than
// rivals, the first ones used.
struct Layout {
  const char* what;
  std::vector<glm::vec2> from;
};

class RivalMarkersLayoutTest : public testing::TestWithParam<ScreenCase> {};

TEST_P(RivalMarkersLayoutTest, MarkersKeepClearOfEachOtherTheGaugeAndTheTopPlates) {
  const ScreenCase c = GetParam();
  BootedGame game(nullptr, engine::Screen{c.width, c.height, 1.0f});
  ASSERT_TRUE(game.StartGame());
  DriveIntoTheRace(game);
  const vantrel::RaceCamera* raceCamera = game.Find<vantrel::RaceCamera>();
  const vantrel::RivalMarkers* markers = game.Find<vantrel::RivalMarkers>();
  ASSERT_TRUE(raceCamera->isRaceOpen());
  ASSERT_NE(markers, nullptr);
  std::vector<vantrel::EnemyCar*> rivals = raceCamera->rivals();
  ASSERT_GE(rivals.size(), 3u);
  // The rivals stand where each case puts them: their race moves stop.
  auto& tweens = game.runtime().RequireService<engine::tween::TweenManager>("the test");
  for (vantrel::EnemyCar* rival : rivals) tweens.KillTarget(rival->transform());
  // And the race stands still, so that the camera has settled when the markers are placed.
  game.runtime().time().timeScale = 0.0f;

  const std::vector<Layout> layouts = {
      {"several behind, close together",
       {{-2.5f, -9.0f}, {0.0f, -12.0f}, {2.5f, -15.0f}, {-2.5f, -18.0f}, {2.5f, -21.0f}}},
      {"one ahead beside the road, the rest behind",
       {{-16.0f, 8.0f}, {0.0f, -11.0f}, {2.5f, -27.0f}, {-2.5f, -49.0f}, {0.0f, -60.0f}}},
      {"all behind in one lane",
       {{0.0f, -8.0f}, {0.0f, -13.0f}, {0.0f, -19.0f}, {0.0f, -26.0f}, {0.0f, -34.0f}}},
      {"all behind, far",
       {{-2.5f, -40.0f}, {2.5f, -45.0f}, {0.0f, -52.0f}, {-2.5f, -61.0f}, {2.5f, -70.0f}}},
      {"beside the car on both sides",
       {{-14.0f, 1.0f}, {14.0f, -1.0f}, {-15.0f, -4.0f}, {15.0f, -6.0f}, {0.0f, -10.0f}}}};
  ASSERT_LE(rivals.size(), layouts.front().from.size());

  const engine::Screen& screen = game.frontEnd().screen();
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.what);
    const glm::vec3 player = game.handOver->GetPlayerCar()->transform().position();
    for (std::size_t i = 0; i < rivals.size(); ++i) {
      rivals[i]->transform().SetPosition(
          {player.x + layout.from[i].x, player.y, player.z + layout.from[i].y});
    }
    game.Frames(2);
    ASSERT_TRUE(raceCamera->isRaceOpen());

    // The rivals out of the picture now, with their gaps as the markers write them.
    const engine::Camera* camera = engine::Camera::main(game.runtime().scene());
    const float playerZ = game.handOver->GetPlayerCar()->transform().position().z;
    struct OutOfPicture {
      std::string gap;
      glm::vec3 at;  // on the screen, z the depth
    };
    std::vector<OutOfPicture> out;
    for (const vantrel::EnemyCar* rival : rivals) {
      const glm::vec3 at = rival->transform().position() + glm::vec3(0.0f, 0.6f, 0.0f);
      const glm::vec3 p = camera->WorldToScreenPoint(at, screen);
      const bool shown =
          p.z > 0.0f && p.x >= 0.0f && p.y >= 0.0f && p.x <= screen.width && p.y <= screen.height;
      if (shown) continue;
      const std::string text =
          vantrel::RivalMarkerText(1, rival->transform().position().z - playerZ);
      out.push_back({text.substr(text.find(' ')), p});
    }
    EXPECT_EQ(markers->shownCount(), static_cast<int>(out.size()))
        << "a rival out of the picture has no marker";

    std::vector<std::pair<std::string, Box>> clear = {
        {"the gauge", {}}, {"the level plate", {}}, {"the coin counter", {}}};
    clear[0].second.Add(RectAt(game, "Game Canvas/AccelerationSystem/AcceleratorMeter"));
    clear[1].second.Add(RectAt(game, "Game Canvas/Level Plate"));
    clear[2].second.Add(RectAt(game, "CoinCanvas/CoinCounter"));
    if (game.runtime().scene().Find("Game Canvas/Growth")) {
      clear.push_back({"the growth ring", {}});
      clear.back().second.Add(RectAt(game, "Game Canvas/Growth"));
    }

    std::vector<Box> shown;
    const engine::GameObject* canvas = game.runtime().scene().Find("Game Canvas");
    for (const engine::GameObject* child : canvas->children()) {
      if (child->name() != "Rival Marker" || !child->activeSelf()) continue;
      const engine::GameObject* plate = child->FindChild("Plate");
      const engine::GameObject* tip = child->FindChild("Tip");
      ASSERT_TRUE(plate && tip);
      Box box;
      box.Add(*plate->GetComponent<engine::RectTransform>());
      box.Add(*tip->GetComponent<engine::RectTransform>());
      const std::string text = plate->FindChild("Text")->GetComponent<engine::Text>()->text();
      EXPECT_GE(box.lo.x, 0.0f) << text << " " << box.Describe();
      EXPECT_GE(box.lo.y, 0.0f) << text << " " << box.Describe();
      EXPECT_LE(box.hi.x, static_cast<float>(screen.width)) << text << " " << box.Describe();
      EXPECT_LE(box.hi.y, static_cast<float>(screen.height)) << text << " " << box.Describe();
      for (const auto& [name, part] : clear) {
        EXPECT_FALSE(box.Overlaps(part))
            << text << " " << box.Describe() << " covers " << name << " " << part.Describe();
      }
      for (const Box& other : shown) {
        EXPECT_FALSE(box.Overlaps(other))
            << text << " " << box.Describe() << " covers another marker " << other.Describe();
      }
      shown.push_back(box);

      // Its tip points at its rival: at the rival's point on the screen, or, for one behind the
      // camera (whose point is mirrored), away from the screen's middle past the mirrored point.
      const auto own =
          std::ranges::find_if(out, [&](const OutOfPicture& o) { return text.ends_with(o.gap); });
      ASSERT_NE(own, out.end()) << text << " names no rival out of the picture";
      const glm::vec2 middle(0.5f * screen.width, 0.5f * screen.height);
      const glm::vec2 plateMiddle = plate->GetComponent<engine::RectTransform>()->screenCenter();
      const glm::vec2 tipWay =
          tip->GetComponent<engine::RectTransform>()->screenCenter() - plateMiddle;
      const glm::vec2 rivalWay =
          own->at.z > 0.0f ? glm::vec2(own->at) - plateMiddle : middle - glm::vec2(own->at);
      // The tip stands on the rival's side of the plate, its point (a quarter turn before its
      // square's turn) along the way to the rival.
      EXPECT_GT(glm::dot(tipWay, rivalWay), 0.0f) << text << ": its tip is on the far side";
      const float turn = glm::radians(tip->transform().localEulerAngles().z - 45.0f);
      const float cosine =
          glm::dot(glm::vec2(std::cos(turn), std::sin(turn)), glm::normalize(rivalWay));
      EXPECT_GT(cosine, std::cos(glm::radians(2.0f))) << text << ": its tip points elsewhere";
    }
  }
}

class TapHintTest : public testing::TestWithParam<ScreenCase> {};

TEST_P(TapHintTest, TheHandCoversNeitherTheLabelNorTheGearDigit) {
  const ScreenCase c = GetParam();
  BootedGame game(nullptr, engine::Screen{c.width, c.height, 1.0f});
  ASSERT_TRUE(game.StartGame());
  DriveIntoTheRace(game, true);
  ASSERT_TRUE(game.Find<vantrel::AccelerationSystem>()->isTapHintShowing());
  game.frontEnd().ui().Layout();
  const engine::GameObject* hand = game.runtime().scene().Find("Game Canvas/TapHint/Finger");
  ASSERT_NE(hand, nullptr);
  ASSERT_TRUE(hand->activeInHierarchy());
  EXPECT_GT(hand->GetComponentsInChildren<engine::Text>().size() +
                hand->GetComponentsInChildren<engine::Image>().size(),
            0u)
      << "the hand draws nothing";
  // Over the pulse's frames: it shrinks the hand towards its fingertip and back.
  for (int frame = 0; frame < 40; ++frame) {
    Box box;
    box.Add(*hand->GetComponent<engine::RectTransform>());
    for (const char* part : {"Game Canvas/TapHint/TapTap/Text",
                             "Game Canvas/AccelerationSystem/AcceleratorMeter/Gear"}) {
      Box other;
      other.Add(RectAt(game, part));
      EXPECT_FALSE(box.Overlaps(other)) << "frame " << frame << ": the hand " << box.Describe()
                                        << " covers " << part << " " << other.Describe();
    }
    EXPECT_GE(box.lo.x, 0.0f) << box.Describe();
    EXPECT_LE(box.hi.x, static_cast<float>(c.width)) << box.Describe();
    game.Frames(1);
  }
}

const auto kScreens = testing::Values(ScreenCase{360, 640}, ScreenCase{540, 960},
                                      ScreenCase{1080, 1920}, ScreenCase{960, 540});
std::string ScreenName(const testing::TestParamInfo<ScreenCase>& p) {
  return fmt::format("{}x{}", p.param.width, p.param.height);
}
INSTANTIATE_TEST_SUITE_P(Screens, RivalMarkersLayoutTest, kScreens, ScreenName);
INSTANTIATE_TEST_SUITE_P(Screens, TapHintTest, kScreens, ScreenName);

}  // namespace
}  // namespace race_overlays_test
