#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <utility>

#include "engine_demo/demo_scene.h"
#include "platform/camera/camera_brain.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/gl_program.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/gl_window.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_system.h"
#include "platform/runtime/runtime.h"
#include "platform/services/haptics.h"
#include "platform/store/preference_store.h"
#include "platform/store/resource_store.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace engine {
namespace {

// How far one frame lies from another of the same size: the mean difference of the colour
// channels (0 to 255), and the share of pixels where some channel differs by more than 8.
struct Difference {
  double mean = 0.0;
  double share = 0.0;
};

Difference Compare(const Bitmap& a, const Bitmap& b) {
  Difference d;
  const std::size_t pixels = static_cast<std::size_t>(a.width) * a.height;
  std::size_t over = 0;
  for (std::size_t i = 0; i < pixels; ++i) {
    int most = 0;
    for (std::size_t c = 0; c < 3; ++c) {
      const int delta = std::abs(a.rgba[i * 4 + c] - b.rgba[i * 4 + c]);
      d.mean += delta;
      most = std::max(most, delta);
    }
    over += most > 8;
  }
  d.mean /= 3.0 * static_cast<double>(pixels);
  d.share = static_cast<double>(over) / static_cast<double>(pixels);
  return d;
}

// Renders the demo scene with a real GL context on SDL's offscreen driver.
class OffscreenRender : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime_.SetService(&prefs_);
    runtime_.SetService(&resources_);
    runtime_.SetService(&haptics_);
    if (SDL_Init(SDL_INIT_EVENTS) != 0) GTEST_SKIP() << "SDL cannot start: " << SDL_GetError();
    WindowSettings settings;
    settings.offscreen = true;
    auto window = GlWindow::Create(settings);
    if (!window)
      GTEST_SKIP() << "no offscreen GL 3.3 core context can be made here: " << window.error();
    window_ = std::move(window.value());
    auto renderer = GlRenderer::Create();
    ASSERT_TRUE(renderer) << renderer.error();
    renderer_ = std::move(renderer.value());
    screen_ = window_->QueryScreen();
  }
  // Keeps a frame as a PNG when VANTREL_TEST_SCREENSHOTS names a folder (for looking at it).
  void Keep(const Bitmap& frame, const char* name) {
    const char* dir = std::getenv("VANTREL_TEST_SCREENSHOTS");
    if (!dir) return;
    const auto written = WritePng(std::string(dir) + "/" + name, frame);
    EXPECT_TRUE(written) << written.error();
  }
  void TearDown() override { SDL_Quit(); }

  // The systems the demo runs with, as the app makes them.
  struct Systems {
    Systems(Runtime& runtime, Screen& screen, Renderer& renderer)
        : render(runtime, screen, renderer),
          ui(runtime, screen, &render),
          input(runtime, screen, &ui),
          cameras(runtime) {}
    RenderSystem render;
    UiSystem ui;
    Input input;
    CameraBrain cameras;
  };
  // Makes the systems and loads the demo scene.
  void StartDemo(std::unique_ptr<Systems>& systems) {
    systems = std::make_unique<Systems>(runtime_, screen_, *renderer_);
    runtime_.RegisterScene(0, "Demo", {[](Scene& s) { vantrel::BuildDemoScene(s); }});
    runtime_.LoadScene(0);
  }

  // Declared first so the scene goes last, after the GL objects.
  Runtime runtime_;
  // What the demo's sound and haptics take, as the app gives them.
  PreferenceStore prefs_;  // in memory
  ResourceStore resources_{std::getenv("VANTREL_ASSETS") ? std::getenv("VANTREL_ASSETS")
                                                         : "assets"};
  Haptics haptics_{runtime_, nullptr, false};
  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<GlRenderer> renderer_;
  Screen screen_;
};

TEST_F(OffscreenRender, DemoSceneShowsItsObjectsWhereTheCameraPutsThem) {
  std::unique_ptr<Systems> systems;
  StartDemo(systems);
  for (int i = 0; i < 10; ++i) runtime_.Frame(1.0f / 60.0f);

  Bitmap frame;
  ASSERT_TRUE(renderer_->ReadPixels(frame));
  ASSERT_EQ(frame.width, screen_.width);
  ASSERT_EQ(frame.height, screen_.height);

  // Not blank: plenty of distinct colours.
  std::set<std::uint32_t> colours;
  for (int y = 0; y < frame.height; y += 7) {
    for (int x = 0; x < frame.width; x += 7) {
      const std::uint8_t* p = frame.pixel(x, y);
      colours.insert(static_cast<std::uint32_t>(p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
    }
  }
  EXPECT_GT(colours.size(), 40u);
  Keep(frame, "demo.png");

  // The coral box shows coral at the pixel the camera projects its centre to.
  GameObject* box = runtime_.scene().Find(vantrel::kDemoMarkerBox);
  ASSERT_NE(box, nullptr);
  const Camera* camera = Camera::main(runtime_.scene());
  ASSERT_NE(camera, nullptr);
  const glm::vec3 at = camera->WorldToScreenPoint(box->transform().position(), screen_);
  ASSERT_GT(at.z, 0.0f);
  const int px = static_cast<int>(at.x), py = frame.height - 1 - static_cast<int>(at.y);
  ASSERT_TRUE(px >= 0 && px < frame.width && py >= 0 && py < frame.height);
  const std::uint8_t* p = frame.pixel(px, py);
  EXPECT_GT(p[0], p[1] + 40) << "rgb " << int(p[0]) << " " << int(p[1]) << " " << int(p[2]);
  EXPECT_GT(p[0], p[2] + 40) << "rgb " << int(p[0]) << " " << int(p[1]) << " " << int(p[2]);

  // The white player ball sits where the camera's follow rig puts it.
  GameObject* ball = runtime_.scene().Find(vantrel::kDemoPlayer);
  ASSERT_NE(ball, nullptr);
  const glm::vec3 b = camera->WorldToScreenPoint(ball->transform().position(), screen_);
  const std::uint8_t* q =
      frame.pixel(static_cast<int>(b.x), frame.height - 1 - static_cast<int>(b.y));
  EXPECT_GT(std::min({q[0], q[1], q[2]}), 200)
      << "rgb " << int(q[0]) << " " << int(q[1]) << " " << int(q[2]);

  // Hiding the box brings the ground back at that pixel.
  box->SetActive(false);
  runtime_.Frame(1.0f / 60.0f);
  ASSERT_TRUE(renderer_->ReadPixels(frame));
  const std::uint8_t* g = frame.pixel(px, py);
  EXPECT_GT(g[1], g[0]) << "rgb " << int(g[0]) << " " << int(g[1]) << " " << int(g[2]);
}

TEST_F(OffscreenRender, DemoIsPlayedThroughTheInputLayer) {
  std::unique_ptr<Systems> systems;
  StartDemo(systems);
  runtime_.Frame(1.0f / 60.0f);
  GameObject* ball = runtime_.scene().Find(vantrel::kDemoPlayer);
  ASSERT_NE(ball, nullptr);
  const glm::vec3 start = ball->transform().position();

  // Drag up and to the right in the lower half of the screen for half a second.
  const glm::vec2 press(screen_.width * 0.5f, screen_.height * 0.25f);
  systems->input.Inject(InputEvent::PointerDown(press));
  systems->input.Inject(InputEvent::PointerMove(press + glm::vec2(200, 200)));
  for (int i = 0; i < 30; ++i) runtime_.Frame(1.0f / 60.0f);
  const glm::vec3 moved = ball->transform().position() - start;
  EXPECT_GT(moved.x, 1.0f);
  EXPECT_GT(moved.z, 1.0f);
  EXPECT_NEAR(moved.x, moved.z, 0.05f);  // a diagonal drag rolls diagonally

  // Click the button in the panel: confetti flies.
  Button* button = runtime_.scene().FindObjectOfType<Button>();
  ASSERT_NE(button, nullptr);
  const auto corners = button->GetComponent<RectTransform>()->screenCorners();
  const glm::vec2 centre = (corners[0] + corners[2]) * 0.5f;
  Bitmap frame;
  runtime_.Frame(1.0f / 60.0f);
  ASSERT_TRUE(renderer_->ReadPixels(frame));
  Keep(frame, "demo-joystick.png");
  systems->input.Inject(InputEvent::PointerUp(press + glm::vec2(200, 200)));
  systems->input.InjectTap(centre);
  for (int i = 0; i < 12; ++i) runtime_.Frame(1.0f / 60.0f);
  const auto* confetti = runtime_.scene().FindObjectOfType<ParticleSystem>();
  ASSERT_NE(confetti, nullptr);
  EXPECT_GT(confetti->particleCount(), 0);
  ASSERT_TRUE(renderer_->ReadPixels(frame));
  Keep(frame, "demo-burst.png");
}

// Each quality level draws the same frame as the highest, within what its smoothing, its shadow
// taps and its scale change: edges and shadow rims, never what is where.
TEST_F(OffscreenRender, EveryQualityShowsTheHighestQualitysFrame) {
  std::unique_ptr<Systems> systems;
  StartDemo(systems);
  for (int i = 0; i < 10; ++i) runtime_.Frame(1.0f / 60.0f);
  // Frames of no time: the scene stands still while the levels change.
  const auto frameAt = [&](int level) {
    renderer_->SetQuality(level);
    runtime_.Frame(0.0f);
    Bitmap frame;
    EXPECT_TRUE(renderer_->ReadPixels(frame));
    return frame;
  };
  const Bitmap highest = frameAt(kHighestQuality);
  Keep(highest, "quality-ultra.png");

  struct Case {
    int level;
    double mean, share;  // at most
  };
  const Case cases[] = {
      {kHighestQuality, 0.0, 0.0},  // the same frame again
      {1, 0.4, 0.015},
      {2, 0.6, 0.03},
      {3, 0.8, 0.04},
      {kLowestQuality, 1.0, 0.05},
  };
  for (const Case& c : cases) {
    const auto name = kRenderQualities[static_cast<std::size_t>(c.level)].name;
    SCOPED_TRACE(std::string(name));
    const Bitmap frame = frameAt(c.level);
    ASSERT_EQ(frame.width, highest.width);
    ASSERT_EQ(frame.height, highest.height);
    Keep(frame, ("quality-" + std::string(name) + ".png").c_str());
    const Difference d = Compare(frame, highest);
    EXPECT_LE(d.mean, c.mean);
    EXPECT_LE(d.share, c.share);
    std::printf("%s: mean difference %.3f, %.2f%% of pixels over 8\n", std::string(name).c_str(),
                d.mean, 100.0 * d.share);
  }
}

// Where a caster moves, the shadow map is drawn again only around it: the frame is the one a
// map drawn whole gives, and a frame where nothing moved draws none of it.
TEST_F(OffscreenRender, ShadowMapDrawnAgainAroundWhatMovedMatchesOneDrawnWhole) {
  std::unique_ptr<Systems> systems;
  StartDemo(systems);
  for (int i = 0; i < 10; ++i) runtime_.Frame(1.0f / 60.0f);
  const auto frameNow = [&] {
    runtime_.Frame(0.0f);
    Bitmap frame;
    EXPECT_TRUE(renderer_->ReadPixels(frame));
    return frame;
  };
  frameNow();
  frameNow();
  EXPECT_EQ(renderer_->lastShadowRedraw(), ShadowRedraw::Nothing);

  GameObject* box = runtime_.scene().Find(vantrel::kDemoMarkerBox);
  ASSERT_NE(box, nullptr);
  box->transform().SetPosition(box->transform().position() + glm::vec3(0.6f, 0.0f, 0.4f));
  const Bitmap moved = frameNow();
  EXPECT_EQ(renderer_->lastShadowRedraw(), ShadowRedraw::Region);
  Keep(moved, "shadow-region.png");

  // Another map size draws it whole, and so does going back.
  renderer_->SetQuality(kLowestQuality);
  frameNow();
  renderer_->SetQuality(kHighestQuality);
  const Bitmap whole = frameNow();
  EXPECT_EQ(renderer_->lastShadowRedraw(), ShadowRedraw::Whole);
  const Difference d = Compare(moved, whole);
  EXPECT_EQ(d.mean, 0.0);
  EXPECT_EQ(d.share, 0.0);
}

// A shader the driver rejects fails with its log, under the program's and the shader's name.
TEST_F(OffscreenRender, RejectedShaderFailsNamingTheProgram) {
  const char* vertex = "void main() { gl_Position = vec4(0.0); }\n";
  const char* fragment = "out vec4 c;\nvoid main() { c = vec4(1.0); }\n";
  ASSERT_TRUE(GlProgram::Build("plain", vertex, fragment));

  struct Case {
    const char* vertex;
    const char* fragment;
    const char* part;
  };
  const Case cases[] = {
      {"void main() { gl_Position = nothing; }\n", fragment, "broken vertex shader: "},
      {vertex, "void main() { this is not a shader }\n", "broken fragment shader: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    const auto program = GlProgram::Build("broken", c.vertex, c.fragment);
    ASSERT_FALSE(program);
    EXPECT_EQ(program.error().rfind(c.part, 0), 0u) << program.error();
    EXPECT_GT(program.error().size(), std::string(c.part).size());  // the driver's own words
  }
}

// Without a display SDL offers only a video driver that shows nothing: a window there fails
// with a message that says so, instead of a game no one can see.
TEST(GlWindowWithoutDisplay, FailsSayingThereIsNoDisplay) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const auto window = GlWindow::Create(WindowSettings{});
  SDL_Quit();  // also forgets the hint
  ASSERT_FALSE(window);
  EXPECT_NE(window.error().find("there is no display"), std::string::npos) << window.error();
}

}  // namespace
}  // namespace engine
