#pragma once

#include "core/channels/event_channel.h"
#include "platform/runtime/component.h"

namespace vantrel {

// The trigger volume below the hole's opening: every obstacle that falls into it is counted by
// kind, once, and its value goes to the hole. The obstacle keeps falling.
class ScoreTrigger : public engine::Component {
 public:
  explicit ScoreTrigger(FloatEventChannelAsset* onIncHoleScale) : onIncHoleScale_(onIncHoleScale) {}

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  FloatEventChannelAsset* onIncHoleScale_;
};

}  // namespace vantrel
