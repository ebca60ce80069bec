#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>

#include "engine_demo/demo_scene.h"
#include "platform/camera/camera_brain.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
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
    std::string error;
    window_ = GlWindow::Create(settings, error);
    if (!window_) GTEST_SKIP() << "no offscreen GL 3.3 core context can be made here: " << error;
    renderer_ = GlRenderer::Create(error);
    ASSERT_TRUE(renderer_) << error;
    screen_ = window_->QueryScreen();
  }
  // Keeps a frame as a PNG when VANTREL_TEST_SCREENSHOTS names a folder (for looking at it).
  void Keep(const Bitmap& frame, const char* name) {
    const char* dir = std::getenv("VANTREL_TEST_SCREENSHOTS");
    if (!dir) return;
    std::string error;
    EXPECT_TRUE(WritePng(std::string(dir) + "/" + name, frame, error)) << error;
  }
  void TearDown() override { SDL_Quit(); }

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
  RenderSystem render(runtime_, screen_, *renderer_);
  UiSystem ui(runtime_, screen_, &render);
  Input input(runtime_, screen_, &ui);
  CameraBrain cameras(runtime_);
  runtime_.RegisterScene(0, "Demo", {[](Scene& s) { vantrel::BuildDemoScene(s); }});
  ASSERT_TRUE(runtime_.LoadScene(0));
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
  RenderSystem render(runtime_, screen_, *renderer_);
  UiSystem ui(runtime_, screen_, &render);
  Input input(runtime_, screen_, &ui);
  CameraBrain cameras(runtime_);
  runtime_.RegisterScene(0, "Demo", {[](Scene& s) { vantrel::BuildDemoScene(s); }});
  ASSERT_TRUE(runtime_.LoadScene(0));
  runtime_.Frame(1.0f / 60.0f);
  GameObject* ball = runtime_.scene().Find(vantrel::kDemoPlayer);
  ASSERT_NE(ball, nullptr);
  const glm::vec3 start = ball->transform().position();

  // Drag up and to the right in the lower half of the screen for half a second.
  const glm::vec2 press(screen_.width * 0.5f, screen_.height * 0.25f);
  input.Inject(InputEvent::PointerDown(press));
  input.Inject(InputEvent::PointerMove(press + glm::vec2(200, 200)));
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
  input.Inject(InputEvent::PointerUp(press + glm::vec2(200, 200)));
  input.InjectTap(centre);
  for (int i = 0; i < 12; ++i) runtime_.Frame(1.0f / 60.0f);
  const auto* confetti = runtime_.scene().FindObjectOfType<ParticleSystem>();
  ASSERT_NE(confetti, nullptr);
  EXPECT_GT(confetti->particleCount(), 0);
  ASSERT_TRUE(renderer_->ReadPixels(frame));
  Keep(frame, "demo-burst.png");
}

}  // namespace
}  // namespace engine
