#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/runtime.h"

namespace engine {
class BoxCollider;
class RectTransform;
}  // namespace engine

namespace vantrel {

// The start object's tap area: the pad's own box, reaching under its label wherever the label
// stands out past the pad. The label keeps its size on the screen while the pad gets smaller as
// the camera draws back (a grown hole, a wide screen), so after the camera has moved each frame
// the box is widened to cover what the label covers, and a press on any of its letters starts
// play as a press on the pad does.
class StartTapArea : public engine::Component {
 public:
  // labelPoint: where the label stands, relative to the start object (the label follows it).
  StartTapArea(engine::BoxCollider& area, engine::RectTransform& label,
               const glm::vec3& labelPoint);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void AfterCamera();

  engine::BoxCollider* area_;
  engine::RectTransform* label_;
  glm::vec3 labelPoint_;
  glm::vec3 padSize_;
  glm::vec3 padCentre_;
  engine::FrameHook hook_;
};

}  // namespace vantrel
