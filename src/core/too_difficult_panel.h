#pragma once

#include "core/channels/event_channel.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/handle.h"

namespace engine {
class Analytics;
}

namespace vantrel {

// After more than three attempts at a level, offers the timer, magnet and speed boosts together
// for free. While it is open the level cannot start: the player claims or closes it first.
class TooDifficultPanel : public engine::Component {
 public:
  struct ClaimChannels {
    VoidEventChannelAsset* claimTimerBoosterEvent = nullptr;
    VoidEventChannelAsset* claimMagnetBoosterEvent = nullptr;
    VoidEventChannelAsset* claimSpeedBoosterEvent = nullptr;
  };

  TooDifficultPanel(engine::Analytics& analytics, engine::GameObject& panel, ClaimChannels channels)
      : analytics_(&analytics), panel_(&panel), channels_(channels) {}

  void OpenPanel();
  void ClosePanel();
  // The claim button: hides the offer and sends the analytics event "Claim All Boosters". The
  // timer, magnet and speed claims are raised in this order when play starts (at once once it
  // has), so that boosters that run for a few seconds are not spent before the level begins.
  void OnClickClaimButton();
  // The close button: hides the offer, nothing claimed.
  void OnClickCloseButton();
  // Response to the game-start channel: the claims made before play take effect now.
  void OnGameStart();

  bool isOpen() const;

 private:
  void RaiseClaims();

  engine::Analytics* analytics_;
  engine::GameObject* panel_;
  ClaimChannels channels_;
  bool playing_ = false;     // the level on offer has started
  bool claimWaits_ = false;  // claimed before play
};

}  // namespace vantrel
