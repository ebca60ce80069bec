#pragma once

#include "core/channels/event_channel.h"
#include "platform/runtime/component.h"

namespace VANTREL {

// The tappable start object: a tap hides it, closes the upgrade panel and starts the level.
class StartButton : public engine::Component {
 public:
  explicit StartButton(VoidEventChannel_SO& onGameStart) : _OnGameStartEvent(&onGameStart) {}

  void OnTap() override;

 private:
  VoidEventChannel_SO* _OnGameStartEvent;
};

}  // namespace VANTREL
