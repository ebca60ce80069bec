#pragma once

#include "platform/runtime/component.h"

namespace VANTREL {

class Obstacle_SO;

// The body of one obstacle in a level. The level counts its obstacles by kind through this
// component; the collect phase gives it its physics behaviour.
class Obstacle : public engine::Component {
 public:
  explicit Obstacle(VANTREL::Obstacle_SO* kind = nullptr) : Obstacle_SO(kind) {}

  VANTREL::Obstacle_SO* Obstacle_SO;  // the obstacle's kind
};

}  // namespace VANTREL
