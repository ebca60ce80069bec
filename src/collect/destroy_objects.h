#pragma once

#include "platform/runtime/component.h"

namespace vantrel {

// The solid surface below the score trigger that fallen obstacles land on: it destroys them.
class DestroyObjects : public engine::Component {
 public:
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace vantrel
