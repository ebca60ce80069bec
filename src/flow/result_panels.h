#pragma once

#include "flow/result_panel.h"

namespace engine {
class Text;
}

namespace vantrel {

// After a race won: the level money, then the rank panel.
class VictoryPanel final : public ResultPanel {
 public:
  using ResultPanel::ResultPanel;
};

// After a race lost: the level money, the rank panel, and a header naming the place.
class LosePanel final : public ResultPanel {
 public:
  LosePanel(engine::Text& coinTxt, engine::Transform& coinStartPos, engine::Text& headerTxt);

  void Open() override;
  // "You're 2nd"; no suffix for a place past 5 ("You're 7").
  void OnPlayerCarReachEnd(int rank);

 private:
  engine::Text* headerTxt_;
};

// After a bonus level, which has no race: the level money only. Its own continue button, bound
// where the scene is built, sets the game up again.
class BonusPanel final : public ResultPanel {
 public:
  using ResultPanel::ResultPanel;

  void Open() override;
};

}  // namespace vantrel
