#pragma once

#include "platform/camera/camera_brain.h"
#include "platform/input/input.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/ui_system.h"

namespace app {

// The services the game is seen and played through, registered on the runtime for one run:
// the screen, rendering (through the given back end), the UI, input and the camera brain.
class FrontEnd {
 public:
  FrontEnd(engine::Runtime& runtime, engine::Renderer& renderer, const engine::Screen& screen);
  ~FrontEnd();
  FrontEnd(const FrontEnd&) = delete;
  FrontEnd& operator=(const FrontEnd&) = delete;

  engine::Screen& screen() { return screen_; }
  engine::RenderSystem& render() { return render_; }
  engine::UiSystem& ui() { return ui_; }
  engine::Input& input() { return input_; }
  engine::CameraBrain& cameras() { return cameras_; }

 private:
  engine::Runtime* runtime_;
  engine::Screen screen_;
  engine::RenderSystem render_;
  engine::UiSystem ui_;
  engine::Input input_;
  engine::CameraBrain cameras_;
};

}  // namespace app
