#pragma once

#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/transform.h"

namespace vantrel {

// An overlay that darkens the screen behind a highlighted object.
class BlackScreenCanvas : public engine::Component {
 public:
  explicit BlackScreenCanvas(engine::Transform& parent) : parent_(&parent) {}

  // Puts obj under the overlay's container, keeping its world pose.
  void SetBlackImgAsParentOf(engine::Transform& obj);
  void Open();
  void Close();

 private:
  engine::Transform* parent_;
};

}  // namespace vantrel
