// The race as a player sees it, rendered with a real GL context on SDL's offscreen driver: each
// number of the countdown reads at 4.5:1 or better on whatever is behind it.
// VANTREL_TEST_SCREENSHOTS=<folder> keeps the frames as PNGs for looking at them.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "collect/hole_parent.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/ui/text.h"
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

  // The countdown label's own pixels, told apart by drawing the frame once without it (the game
  // held still meanwhile), and the contrast of its fill on its edge: the brightest and the
  // darkest tenth of them.
  float LabelContrast(const char* name) {
    engine::Runtime& rt = game_->runtime();
    engine::GameObject* label = rt.scene().Find("Game Canvas/CountingPanel/Count");
    EXPECT_NE(label, nullptr);
    if (!label) return 0.0f;
    rt.time().timeScale = 0.0f;
    game_->Frames(1);
    const engine::Bitmap with = Shot(name);
    label->SetActive(false);
    game_->Frames(1);
    const engine::Bitmap without = Shot("countdown-behind.png");
    label->SetActive(true);
    rt.time().timeScale = 1.0f;
    std::vector<float> own;
    for (int y = 0; y < with.height; ++y) {
      for (int x = 0; x < with.width; ++x) {
        const std::uint8_t* a = with.pixel(x, y);
        const std::uint8_t* b = without.pixel(x, y);
        const int d = std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
        if (d > 24) own.push_back(Luminance(a));
      }
    }
    EXPECT_GT(own.size(), 200u) << name << ": the label is hardly there";
    if (own.size() < 20) return 0.0f;
    std::sort(own.begin(), own.end());
    const std::size_t tenth = own.size() / 10;
    const float dark = own[tenth / 2];
    const float light = own[own.size() - 1 - tenth / 2];
    return (light + 0.05f) / (dark + 0.05f);
  }
};

TEST_F(RaceLookTest, EachCountdownStepReadsOnWhateverIsBehindIt) {
  ASSERT_TRUE(game_->StartGame());
  game_->TapStart();
  game_->Frames(2);
  game_->hole->OnCompleteTime();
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
      const float contrast = LabelContrast((name + ".png").c_str());
      EXPECT_GE(contrast, 4.5f) << name;
      std::printf("%s: %.1f:1\n", name.c_str(), contrast);
    }
    Fast(0.2f, 2.0f);
  }
}

}  // namespace
