#include "feedback/billboard.h"

namespace vantrel {

engine::GameObject* Billboard::MainCamera(engine::Scene& scene) {
  return scene.FindWithTag("MainCamera");
}

void Billboard::Awake() {
  cam_.Reset(MainCamera(scene()));
}

// Turned in the camera stage, after the camera has moved for the frame, so the label never lags
// one frame behind a turning camera.
void Billboard::OnEnable() {
  // The hook is the runtime's, which outlives the label.
  engine::Handle<Billboard> self(this);
  hook_ = runtime().AddHook(engine::Stage::Camera, [self] {
    if (Billboard* b = self.Get()) b->AfterCamera();
  });
}

void Billboard::OnDisable() {
  hook_.Remove();
}

void Billboard::AfterCamera() {
  if (!isActiveAndEnabled() || isDestroying()) return;
  // A camera made after this label, or a replaced one, is picked up again.
  if (!cam_) cam_.Reset(MainCamera(scene()));
  if (const engine::GameObject* camera = cam_.Get()) Face(*camera);
}

void Billboard::SetRot() {
  if (const engine::GameObject* camera = MainCamera(scene())) Face(*camera);
}

void Billboard::Face(const engine::GameObject& camera) {
  const engine::Transform& view = camera.transform();
  // The camera's own up keeps the label upright on screen and stays defined when the camera looks
  // straight down.
  transform().LookAt(transform().position() + view.forward(), view.up());
}

}  // namespace vantrel
