#pragma once

#include "core/channels/event_channel.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/handle.h"

namespace engine {
class Analytics;
}

namespace VANTREL {

// After more than three attempts at a level, offers the timer, magnet and speed boosts together
// for free.
class TooDifficultPanel : public engine::Component {
 public:
  struct ClaimChannels {
    VoidEventChannel_SO* _ClaimTimerBoosterEvent = nullptr;
    VoidEventChannel_SO* _ClaimMagnetBoosterEvent = nullptr;
    VoidEventChannel_SO* _ClaimSpeedBoosterEvent = nullptr;
  };

  TooDifficultPanel(engine::Analytics& analytics, engine::GameObject& panel, ClaimChannels channels)
      : analytics_(&analytics), _panel(panel), channels_(channels) {}

  void OpenPanel();
  void ClosePanel();
  // The claim button: hides the offer, raises the timer, magnet and speed claims in this order
  // and sends the analytics event "Claim All Boosters".
  void OnClickClaimButton();

  bool isOpen() const;

 private:
  engine::Analytics* analytics_;
  engine::Handle<engine::GameObject> _panel;
  ClaimChannels channels_;
};

}  // namespace VANTREL
