#pragma once

#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"

namespace vantrel {

// Keeps the hole's visible pieces on its opening: the dark well below the cut ground and the
// rim around it follow the hole across the field and match the opening's radius, while the
// well keeps its depth whatever the hole's scale.
class HoleLook : public engine::Component {
 public:
  HoleLook(engine::Transform& well, engine::Transform& rim) : well_(&well), rim_(&rim) {}

 protected:
  void LateUpdate() override;

 private:
  engine::Transform* well_;
  engine::Transform* rim_;
};

}  // namespace vantrel
