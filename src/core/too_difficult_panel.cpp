#include "core/too_difficult_panel.h"

#include "core/object_helpers.h"
#include "platform/runtime/runtime.h"
#include "platform/services/analytics.h"

namespace vantrel {

void TooDifficultPanel::OpenPanel() {
  playing_ = false;
  claimWaits_ = false;
  ObjectHelpers::Show(*panel_);
}

void TooDifficultPanel::ClosePanel() {
  ObjectHelpers::Hide(*panel_);
}

bool TooDifficultPanel::isOpen() const {
  return panel_->activeSelf();
}

void TooDifficultPanel::OnClickCloseButton() {
  ClosePanel();
}

void TooDifficultPanel::OnGameStart() {
  playing_ = true;
  if (!claimWaits_) return;
  claimWaits_ = false;
  RaiseClaims();
}

void TooDifficultPanel::RaiseClaims() {
  for (VoidEventChannelAsset* claim :
       {channels_.claimTimerBoosterEvent, channels_.claimMagnetBoosterEvent,
        channels_.claimSpeedBoosterEvent}) {
    if (claim) claim->Raise();
  }
}

void TooDifficultPanel::OnClickClaimButton() {
  if (!isOpen()) return;  // one claim per offer
  ClosePanel();
  if (playing_) {
    RaiseClaims();
  } else {
    claimWaits_ = true;
  }
  analytics_->DesignEvent("Claim All Boosters");
}

}  // namespace vantrel
