#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "platform/render/bitmap.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/gl_window.h"
#include "support/booted_game.h"

namespace test_support {

// Pixels of the coins' and the gold chest's gold in a frame.
inline int GoldPixels(const engine::Bitmap& frame) {
  int gold = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const std::uint8_t* p = frame.pixel(x, y);
      gold += p[0] > 200 && p[1] > 140 && p[1] < 235 && p[2] < 110;
    }
  }
  return gold;
}

// The whole game drawn with a real GL context on SDL's offscreen driver, for tests that look at
// what a player sees; skipped where there is no such context. VANTREL_TEST_SCREENSHOTS=<folder>
// keeps each Shot as a PNG there for looking at it.
class RenderedGameTest : public testing::Test {
 protected:
  // The window's size in points; 540 x 960 unless a test sets another before SetUp.
  glm::ivec2 windowSize_{540, 960};

  void SetUp() override {
    if (SDL_Init(SDL_INIT_EVENTS) != 0) GTEST_SKIP() << "SDL cannot start: " << SDL_GetError();
    engine::WindowSettings settings;
    settings.offscreen = true;
    settings.width = windowSize_.x;
    settings.height = windowSize_.y;
    auto window = engine::GlWindow::Create(settings);
    if (!window) GTEST_SKIP() << "no offscreen GL context here: " << window.error();
    window_ = std::move(window.value());
    auto renderer = engine::GlRenderer::Create();
    ASSERT_TRUE(renderer) << renderer.error();
    renderer_ = std::move(renderer.value());
    game_ = std::make_unique<BootedGame>(renderer_.get(), window_->QueryScreen());
  }
  void TearDown() override {
    game_.reset();
    renderer_.reset();
    window_.reset();
    SDL_Quit();
  }
  // The last frame drawn.
  engine::Bitmap Shot(const char* name) {
    engine::Bitmap frame;
    EXPECT_TRUE(renderer_->ReadPixels(frame));
    if (const char* dir = std::getenv("VANTREL_TEST_SCREENSHOTS")) {
      const auto written = engine::WritePng(std::string(dir) + "/" + name, frame);
      EXPECT_TRUE(written) << written.error();
    }
    return frame;
  }

  std::unique_ptr<engine::GlWindow> window_;
  std::unique_ptr<engine::GlRenderer> renderer_;
  std::unique_ptr<BootedGame> game_;
};

}  // namespace test_support
