#include "app/front_end.h"

#include "platform/input/tap_raycast.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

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
  // Taps hit colliders first; objects with no collider are found by their drawn bounds. Trigger
  // volumes are sensors with nothing to touch: they grow with what carries them (the hole's pull
  // volume reaches over the start object at the larger sizes) and must not take a tap meant for
  // what is drawn behind them.
  input_.SetRaycast([&runtime](const engine::Ray& ray, float maxDistance) -> engine::GameObject* {
    if (auto* physics = runtime.GetService<engine::PhysicsWorld>()) {
      if (auto hit = physics->Raycast(ray.origin, ray.direction, maxDistance, engine::kAllLayers,
                                      engine::TriggerQuery::Ignore)) {
        return &hit->collider->gameObject();
      }
    }
    return engine::RaycastRendererBounds(runtime.scene(), ray, maxDistance);
  });
}

FrontEnd::~FrontEnd() {
  if (runtime_->GetService<engine::Screen>() == &screen_)
    runtime_->SetService<engine::Screen>(nullptr);
}

}  // namespace app
