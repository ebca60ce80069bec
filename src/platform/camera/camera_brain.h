#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/runtime/handle.h"
#include "platform/runtime/runtime.h"

namespace engine {

class VirtualCamera;

// Runs the virtual cameras at the runtime's Camera stage and poses the main camera from the live
// one (highest priority among the enabled ones). A change of live camera blends from the main
// camera's pose over blendTime seconds (eased in and out); with no live camera the main camera
// keeps its last pose.
class CameraBrain {
 public:
  explicit CameraBrain(Runtime& runtime);
  ~CameraBrain();
  CameraBrain(const CameraBrain&) = delete;
  CameraBrain& operator=(const CameraBrain&) = delete;

  float blendTime = 0.8f;  // 0 cuts

  VirtualCamera* liveCamera() const { return live_.Get(); }
  bool isBlending() const { return blending_; }
  // One step of dt game seconds (the Camera stage calls it with the frame's delta time).
  void Update(float dt);

 private:
  struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;
  };
  Runtime* runtime_;
  Handle<VirtualCamera> live_;
  bool hadLive_ = false;
  bool blending_ = false;
  float blendElapsed_ = 0.0f;
  Pose from_;
  FrameHook hook_;  // last: leaves the frame before the rest goes
};

}  // namespace engine
