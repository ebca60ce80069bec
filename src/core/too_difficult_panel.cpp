/*
 * Runs one offer of free help from opening to claim. OpenPanel clears what the previous offer left
 * and picks the words; a claim then either raises the booster channels or sets a flag for later.
 * Waiting boosters are released by OnGameStart, while a head start stays until TakeHeadStart
 * collects it or the panel is closed or opened again.
 */
#include "core/too_difficult_panel.h"

#include <nlohmann/json.hpp>

#include "core/object_helpers.h"
#include "platform/runtime/runtime.h"
#include "platform/services/analytics.h"
#include "platform/ui/text.h"

namespace vantrel {

TooDifficultPanel::TooDifficultPanel(Setup setup)
    : analytics_(&setup.analytics),
      panel_(&setup.panel),
      channels_(setup.channels),
      heading_(&setup.heading),
      line_(&setup.line),
      claimLabel_(&setup.claimLabel),
      boosters_(std::move(setup.boosters)),
      headStart_(std::move(setup.headStart)) {}

void TooDifficultPanel::ShowWords(const Words& words) {
  heading_->SetText(words.heading);
  line_->SetText(words.line);
  claimLabel_->SetText(words.claim);
}

void TooDifficultPanel::OpenPanel(TooDifficultHelp help) {
  help_ = help;
  // Nothing else sets this back to false; left true from the last level, a booster claim would be
  // raised before play.
  playing_ = false;
  claimWaits_ = false;
  headStartClaimed_ = false;
  ShowWords(help == TooDifficultHelp::HeadStart ? headStart_ : boosters_);
  ObjectHelpers::Show(*panel_);
}

void TooDifficultPanel::ClosePanel() {
  // A head start is for the race of the level it was offered for, never a later one.
  headStartClaimed_ = false;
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
  // Cleared before raising, so another game start does not raise the same claim twice.
  claimWaits_ = false;
  RaiseClaims();
}

bool TooDifficultPanel::TakeHeadStart() {
  // Read before it is cleared, so the first ask gets the claim and the next one gets false.
  const bool claimed = headStartClaimed_;
  headStartClaimed_ = false;
  return claimed;
}

void TooDifficultPanel::RaiseClaims() {
  for (VoidEventChannelAsset* claim :
       {channels_.claimTimerBoosterEvent, channels_.claimMagnetBoosterEvent,
        channels_.claimSpeedBoosterEvent}) {
    // A channel that was not set is skipped and the others are still raised.
    if (claim) claim->Raise();
  }
}

void TooDifficultPanel::OnClickClaimButton() {
  if (!isOpen()) return;  // one claim per offer
  ObjectHelpers::Hide(*panel_);
  if (help_ == TooDifficultHelp::HeadStart) {
    headStartClaimed_ = true;
    analytics_->DesignEvent("Claim Head Start");
    runtime().Trace({{"ev", "help"}, {"kind", "head_start"}});
    return;
  }
  if (playing_) {
    RaiseClaims();
  } else {
    claimWaits_ = true;
  }
  analytics_->DesignEvent("Claim All Boosters");
  runtime().Trace({{"ev", "help"}, {"kind", "boosters"}});
}

}  // namespace vantrel
