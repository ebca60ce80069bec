#pragma once

#include <string>

#include "core/channels/event_channel.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/handle.h"

namespace engine {
class Analytics;
class Text;
}  // namespace engine

namespace vantrel {

// What the offer gives, chosen by what the level's recent failed attempts failed at.
enum class TooDifficultHelp {
  Boosters,   // the timer, magnet and speed boosts together, for a collect phase that fell short
  HeadStart,  // the player's car starts the next race ahead, for races lost
};

// After more than three attempts at a level, offers help for free: the timer, magnet and speed
// boosts together, or a head start in the next race. While it is open the level cannot start:
// the player claims or closes it first.
class TooDifficultPanel : public engine::Component {
 public:
  struct ClaimChannels {
    VoidEventChannelAsset* claimTimerBoosterEvent = nullptr;
    VoidEventChannelAsset* claimMagnetBoosterEvent = nullptr;
    VoidEventChannelAsset* claimSpeedBoosterEvent = nullptr;
  };
  // The words of one offer: its heading, the line saying what it does, the claim button's label.
  struct Words {
    std::string heading;
    std::string line;
    std::string claim;
  };
  struct Setup {
    engine::Analytics& analytics;
    engine::GameObject& panel;
    ClaimChannels channels;
    // The labels the offer's words go on.
    engine::Text& heading;
    engine::Text& line;
    engine::Text& claimLabel;
    Words boosters;
    Words headStart;
  };

  explicit TooDifficultPanel(Setup setup);

  // Shows the offer of help.
  void OpenPanel(TooDifficultHelp help = TooDifficultHelp::Boosters);
  // Hides the offer; nothing of it is claimed.
  void ClosePanel();
  // The claim button. For the boosters: hides the offer and sends the analytics event "Claim All
  // Boosters"; the timer, magnet and speed claims are raised in this order when play starts (at
  // once once it has), so that boosters that run for a few seconds are not spent before the level
  // begins. For the head start: hides the offer, sends "Claim Head Start" and keeps the head start
  // for the level's race (TakeHeadStart).
  void OnClickClaimButton();
  // The close button: hides the offer, nothing claimed.
  void OnClickCloseButton();
  // Response to the game-start channel: the claims made before play take effect now.
  void OnGameStart();
  // The race of the level asks once whether it starts with the claimed head start; true only for
  // the first ask after a claim, so it helps that race alone.
  bool TakeHeadStart();

  bool isOpen() const;
  TooDifficultHelp help() const { return help_; }
  bool headStartClaimed() const { return headStartClaimed_; }

 private:
  void RaiseClaims();
  void ShowWords(const Words& words);

  engine::Analytics* analytics_;
  engine::GameObject* panel_;
  ClaimChannels channels_;
  engine::Text* heading_;
  engine::Text* line_;
  engine::Text* claimLabel_;
  Words boosters_;
  Words headStart_;
  TooDifficultHelp help_ = TooDifficultHelp::Boosters;
  bool playing_ = false;           // the level on offer has started
  bool claimWaits_ = false;        // boosters claimed before play
  bool headStartClaimed_ = false;  // a head start claimed and not yet taken by a race
};

}  // namespace vantrel
