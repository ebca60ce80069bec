#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/transform.h"

namespace engine {

// Keeps a UI object over a point of the world as the main camera shows it (a label for something
// in the scene), placed after the camera has moved for the frame. The `shown` object (a child)
// is active only while the followed object is active in the scene. The UI object's anchors must
// be one point of its parent.
class FollowWorldPoint : public Component {
 public:
  FollowWorldPoint(Transform& target, const glm::vec3& offset, GameObject& shown);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void AfterCamera();

  Handle<Transform> target_;
  glm::vec3 offset_;
  Handle<GameObject> shown_;
  FrameHook hook_;
};

}  // namespace engine
