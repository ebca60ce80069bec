// The race as a player sees it, rendered with a real GL context on SDL's offscreen driver: each
// number of the countdown reads at 4.5:1 or better on whatever is behind it, and so does every
// label the race shows over the world, at a tall and a wide screen (every size under "long").
// VANTREL_TEST_SCREENSHOTS=<folder> keeps the frames as PNGs for looking at them.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "collect/hole_parent.h"
#include "flow/hole_race.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/ui/text.h"
#include "race/car_model.h"
#include "race/player_car.h"
#include "support/race_labels.h"
#include "support/rendered_game.h"

namespace {

// Relative luminance of an sRGB pixel.
float Luminance(const std::uint8_t* p) {
  auto linear = [](std::uint8_t c) {
    const float v = static_cast<float>(c) / 255.0f;
    return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(p[0]) + 0.7152f * linear(p[1]) + 0.0722f * linear(p[2]);
}

class RaceLookTest : public test_support::RenderedGameTest {
 protected:
  // Game time in fewer drawn frames (every frame is drawn, the slow part under the sanitizers).
  void Fast(float seconds, float scale) {
    game_->runtime().time().timeScale = scale;
    game_->Frames(static_cast<int>(std::lround(seconds * 60.0f / scale)));
    game_->runtime().time().timeScale = 1.0f;
  }

  // What an object adds to the frame: the frame is drawn once more without it, the game held
  // still meanwhile; the pixels that change are its own.
  struct Own {
    engine::Bitmap with;
    std::vector<int> pixels;  // y * width + x
  };
  Own OwnPixels(engine::GameObject& object, const std::string& name) {
    engine::Runtime& rt = game_->runtime();
    rt.time().timeScale = 0.0f;
    game_->Frames(1);
    Own own{Shot(name.c_str()), {}};
    const bool active = object.activeSelf();
    object.SetActive(false);
    game_->Frames(1);
    const engine::Bitmap without = Shot("without.png");
    object.SetActive(active);
    rt.time().timeScale = 1.0f;
    for (int y = 0; y < own.with.height; ++y) {
      for (int x = 0; x < own.with.width; ++x) {
        const std::uint8_t* a = own.with.pixel(x, y);
        const std::uint8_t* b = without.pixel(x, y);
        const int d = std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
        if (d > 24) own.pixels.push_back(y * own.with.width + x);
      }
    }
    return own;
  }

  // The countdown label's fill on its edge: the brightest and the darkest tenth of its pixels.
  float LabelContrast(const std::string& name) {
    engine::GameObject* label = game_->runtime().scene().Find("Game Canvas/CountingPanel/Count");
    EXPECT_NE(label, nullptr);
    if (!label) return 0.0f;
    return LabelContrast(*label, name);
  }
  float LabelContrast(engine::GameObject& label, const std::string& name) {
    const Own own = OwnPixels(label, name);
    EXPECT_GT(own.pixels.size(), 200u) << name << ": the label is hardly there";
    if (own.pixels.size() < 20) return 0.0f;
    std::vector<float> light;
    for (int i : own.pixels)
      light.push_back(Luminance(own.with.pixel(i % own.with.width, i / own.with.width)));
    std::sort(light.begin(), light.end());
    const std::size_t tenth = light.size() / 10;
    return (light[light.size() - 1 - tenth / 2] + 0.05f) / (light[tenth / 2] + 0.05f);
  }

  // The share of the screen's width that an object covers: the run of columns around its
  // densest one where at least a few of its pixels lie (a tree swaying far off is not it).
  float WidthShare(engine::GameObject& object, const std::string& name) {
    const Own own = OwnPixels(object, name);
    const int width = own.with.width;
    std::vector<int> column(static_cast<std::size_t>(width), 0);
    for (int i : own.pixels) ++column[static_cast<std::size_t>(i % width)];
    const auto densest = std::max_element(column.begin(), column.end());
    if (*densest < 4) return 0.0f;
    const auto covered = [&](int x) {
      return x >= 0 && x < width && column[static_cast<std::size_t>(x)] >= 4;
    };
    int left = static_cast<int>(densest - column.begin()), right = left;
    while (covered(left - 1)) --left;
    while (covered(right + 1)) ++right;
    return float(right - left + 1) / float(width);
  }

  // The collect phase ended at once.
  void EndCollecting() {
    game_->TapStart();
    game_->Frames(2);
    game_->hole->OnCompleteTime();
  }
};

// While its parts are revealed the camera frames the player's car across at least two fifths of
// a 540 x 960 screen, whichever car of the table the level gives.
TEST_F(RaceLookTest, TheAssemblyFramesTheCarAcrossTwoFifthsOfTheScreen) {
  const int cars = 5;
  for (int k = 0; k < cars; ++k) {
    SCOPED_TRACE(k);
    if (k > 0)
      game_ = std::make_unique<test_support::BootedGame>(renderer_.get(), window_->QueryScreen());
    game_->prefs().SetInt("LevelCount", k);
    if (k > 0) game_->prefs().SetString("CarSelector", fmt::format("{0}-0-{0}", k - 1));
    ASSERT_TRUE(game_->StartGame());
    EndCollecting();
    Fast(0.75f + 1.3f, 4.0f);  // the race is laid out, the chassis has landed
    vantrel::PlayerCar* car = game_->handOver->GetPlayerCar();
    if (!car) continue;  // a bonus level: no race
    const float share = WidthShare(car->gameObject(), fmt::format("assembly-car-{}.png", k));
    std::printf("car %d (%s): %.0f%% of the width\n", k,
                car->carModel()->gameObject().name().c_str(), 100.0f * share);
    EXPECT_GE(share, 0.4f);
    EXPECT_LE(share, 0.95f) << "the whole car stays in view";
  }
}

TEST_F(RaceLookTest, EachCountdownStepReadsOnWhateverIsBehindIt) {
  ASSERT_TRUE(game_->StartGame());
  EndCollecting();
  // Nothing to fire: the car drives to the line and the countdown starts.
  for (int i = 0; i < 60 * 3 && game_->trace.Count("sound", "Count3", "cue") == 0; ++i) {
    Fast(1.0f / 15.0f, 4.0f);
  }
  ASSERT_EQ(game_->trace.Count("sound", "Count3", "cue"), 1);
  // Each step growing, at its fullest and shrinking away (0.2, 0.4 and 0.6 s into its 0.8 s).
  for (const char* step : {"3", "2", "1", "go"}) {
    for (int moment = 1; moment <= 3; ++moment) {
      Fast(0.2f, 2.0f);
      const std::string name = "countdown-" + std::string(step) + "-" + std::to_string(moment);
      const float contrast = LabelContrast(name + ".png");
      EXPECT_GE(contrast, 4.5f) << name;
      std::printf("%s: %.1f:1\n", name.c_str(), contrast);
    }
    Fast(0.2f, 2.0f);
  }
}

// Every label the race shows over the world (the countdown, the gauge's verdicts and tap hint,
// the finish banner with each place, the complete car's "READY!"), drawn at its fullest over the
// race lined up at the start, reads at 4.5:1 or better between its fill and its edge.
class RaceLabelLookTest : public RaceLookTest, public testing::WithParamInterface<glm::ivec2> {
 protected:
  void SetUp() override {
    windowSize_ = GetParam();
    RaceLookTest::SetUp();
  }
};

TEST_P(RaceLabelLookTest, EveryRaceLabelReadsOverTheWorld) {
  ASSERT_TRUE(game_->StartGame());
  EndCollecting();
  for (int i = 0; i < 60 * 3 && game_->trace.Count("sound", "Count3", "cue") == 0; ++i) {
    Fast(1.0f / 15.0f, 4.0f);
  }
  ASSERT_EQ(game_->trace.Count("sound", "Count3", "cue"), 1) << "the cars are at the line";
  const std::vector<test_support::RaceLabel> rows = test_support::RaceLabels();
  engine::Scene& scene = game_->runtime().scene();
  // One label at a time, the game held still: none stands in front of another.
  for (const test_support::RaceLabel& row : rows) {
    if (engine::GameObject* go = test_support::FindHidden(scene, row.path)) go->SetActive(false);
  }
  game_->runtime().time().timeScale = 0.0f;
  const glm::ivec2 size = GetParam();
  for (const test_support::RaceLabel& row : rows) {
    SCOPED_TRACE(row.path + " \"" + row.text + "\"");
    engine::Text* text = test_support::ShowAtFullest(scene, row);
    ASSERT_NE(text, nullptr);
    std::string file = fmt::format("label-{}x{}-{}.png", size.x, size.y, row.text);
    std::erase_if(file, [](char c) { return c == '!' || c == ' '; });
    const float contrast = LabelContrast(text->gameObject(), file);
    EXPECT_GE(contrast, 4.5f);
    std::printf("%dx%d \"%s\": %.1f:1\n", size.x, size.y, row.text.c_str(), contrast);
    text->gameObject().SetActive(false);
  }
}

// A tall and a wide screen by default; the smallest and the largest phone too under the "long"
// label, which sets VANTREL_RACE_LABELS_EVERY_SIZE (each large frame costs seconds under the
// sanitizers, and the labels' layout at every size is checked without rendering).
std::vector<glm::ivec2> RaceLabelSizes() {
  std::vector<glm::ivec2> sizes{{540, 960}, {960, 540}};
  if (std::getenv("VANTREL_RACE_LABELS_EVERY_SIZE")) {
    sizes.insert(sizes.end(), {{360, 640}, {1080, 1920}});
  }
  return sizes;
}

INSTANTIATE_TEST_SUITE_P(EverySize, RaceLabelLookTest, testing::ValuesIn(RaceLabelSizes()),
                         [](const testing::TestParamInfo<glm::ivec2>& p) {
                           return fmt::format("{}x{}", p.param.x, p.param.y);
                         });

}  // namespace
