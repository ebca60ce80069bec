#pragma once

#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/runtime.h"

namespace vantrel {

// Keeps a world-space label or icon turned the way the main camera looks (parallel to the view,
// not towards the camera's position), so it reads flat on screen wherever it is.
class Billboard : public engine::Component {
 public:
  // The same turn, with the main camera looked up afresh.
  void SetRot();

  // The first active object tagged "MainCamera", or nullptr.
  static engine::GameObject* MainCamera(engine::Scene& scene);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Face(const engine::GameObject& camera);
  void AfterCamera();

  // The main camera, looked up at creation and again once it is gone (a replaced camera).
  engine::Handle<engine::GameObject> cam_;
  engine::FrameHook hook_;
};

}  // namespace vantrel
