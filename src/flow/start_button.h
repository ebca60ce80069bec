#pragma once

#include "core/channels/event_channel.h"
#include "platform/runtime/component.h"

namespace vantrel {

// The tappable start object: a tap plays the button cue, hides it, closes the upgrade panel and
// starts the level. It does nothing while the too-difficult offer is open.
class StartButton : public engine::Component {
 public:
  explicit StartButton(VoidEventChannelAsset& onGameStart) : onGameStartEvent_(&onGameStart) {}

  void OnTap() override;

 private:
  VoidEventChannelAsset* onGameStartEvent_;
};

}  // namespace vantrel
