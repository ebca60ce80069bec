#include "app/front_end.h"

#include "scene/demo_scene.h"

namespace app {

FrontEnd::FrontEnd(engine::Runtime& runtime, engine::Renderer& renderer,
                   const engine::Screen& screen)
    : runtime_(&runtime),
      screen_(screen),
      render_(runtime, screen_, renderer),
      ui_(runtime, screen_, &render_),
      input_(runtime, screen_, &ui_),
      cameras_(runtime) {
  runtime.SetService<engine::Screen>(&screen_);
}

FrontEnd::~FrontEnd() {
  if (runtime_->GetService<engine::Screen>() == &screen_)
    runtime_->SetService<engine::Screen>(nullptr);
}

void LoadDemoScene(engine::Runtime& runtime) {
  runtime.RegisterScene(kDemoSceneIndex, "Demo",
                        {[](engine::Scene& scene) { VANTREL::BuildDemoScene(scene); }});
  runtime.LoadScene(kDemoSceneIndex);
}

}  // namespace app
