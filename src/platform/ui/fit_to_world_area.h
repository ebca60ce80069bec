#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/transform.h"

namespace engine {

class Text;

// Keeps a label that stands over the world inside a flat area of the world it lies on (a label
// on a pad that gets smaller on the screen as the camera draws back): the label is drawn at its
// own size while that fits, and scaled down to the area's size on the screen when it does not.
// The area is a rectangle of the ground (x across, z along) round a point of a transform.
class FitToWorldArea : public Component {
 public:
  FitToWorldArea(Transform& target, const glm::vec3& centre, const glm::vec2& size, Text& text);

 protected:
  void LateUpdate() override;

 private:
  Handle<Transform> target_;
  glm::vec3 centre_;
  glm::vec2 size_;
  Handle<Text> text_;
};

}  // namespace engine
