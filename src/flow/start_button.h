#pragma once

#include "core/channels/event_channel.h"
#include "platform/runtime/component.h"

namespace vantrel {

class GameAudio;

// The tappable start object: a tap plays the button cue, hides it, closes the upgrade panel and
// starts the level. It does nothing while the too-difficult offer is open.
class StartButton : public engine::Component {
 public:
  StartButton(VoidEventChannelAsset& onGameStart, GameAudio& audio)
      : onGameStartEvent_(&onGameStart), audio_(&audio) {}

  void OnTap() override;

 private:
  VoidEventChannelAsset* onGameStartEvent_;
  GameAudio* audio_;
};

}  // namespace vantrel
