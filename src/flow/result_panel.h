#pragma once

#include "meta/level_payout.h"
#include "platform/runtime/component.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace vantrel {

// The base of the panels the game flow opens when a level is settled (victory, lose, bonus).
// Each shows the level money that the settled level paid, with a burst of coins into the
// counter; the race's panels then open the rank panel for the player's place.
class ResultPanel : public engine::Component {
 public:
  // coinTxt shows the money paid; the burst starts at coinStartPos.
  ResultPanel(engine::Text& coinTxt, engine::Transform& coinStartPos);

  // Shows the panel, shows the level money and opens the rank panel for the player's place.
  virtual void Open();
  // Hides the panel's own object.
  void Close();
  // Shows the level money the settled level paid (already in the balance) with a coin burst.
  void GiveCalculatedMoney();

 protected:
  // The player car's finishing place; 0 when the level had no race.
  int PlayerPlace();
  // What the settled level paid.
  const LevelPayout& Payout();

  engine::Text* coinTxt_;
  engine::Transform* coinStartPos_;
};

}  // namespace vantrel
