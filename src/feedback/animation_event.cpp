/*
 * Turns a clip event into callbacks: OnAnimationEvent passes on events whose function is
 * "InvokeEvent" and ignores others, and InvokeEvent runs the list at that index.
 */
#include "feedback/animation_event.h"

#include "platform/runtime/log.h"

namespace vantrel {

void AnimationEvent::InvokeEvent(int index) {
  // With 3 entries, -1 and 3 both warn and return.
  if (index < 0 || index >= static_cast<int>(events.size())) {
    engine::log::Warning("{}: animation event {} is not configured ({} entries)", name(), index,
                         events.size());
    return;
  }
  // A copy: a callback may change the list.
  const CallbackList callbacks = events[static_cast<std::size_t>(index)];
  for (const auto& callback : callbacks) {
    if (callback) callback();
  }
}

void AnimationEvent::OnAnimationEvent(const engine::AnimationClipEvent& event) {
  if (event.function == "InvokeEvent") InvokeEvent(event.intParameter);
}

}  // namespace vantrel
