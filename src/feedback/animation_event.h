#pragma once

#include <functional>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/runtime/component.h"

namespace vantrel {

// Lets animation clips call editor-configured callbacks by index: a clip event "InvokeEvent" with
// an int parameter on this object's state machine runs InvokeEvent(parameter).
class AnimationEvent : public engine::Component, public engine::AnimationEventReceiver {
 public:
  using CallbackList = std::vector<std::function<void()>>;
  std::vector<CallbackList> events;  // editor-set; an empty list is an unset entry

  // Runs the callbacks at index in order; an empty entry does nothing.
  void InvokeEvent(int index);

  void OnAnimationEvent(const engine::AnimationClipEvent& event) override;
};

}  // namespace vantrel
