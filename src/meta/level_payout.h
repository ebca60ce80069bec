#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantrel {

class BoosterInfoAsset;

// What a settled level pays, decided once when it settles and saved in the same transaction as
// the progress it pays for. The result screens only show it: the panel's level money with its
// burst, the rank panel's rows, the chest's cards, a lower place's burst.
struct LevelPayout {
  bool won = false;
  int place = 0;                 // the player car's place; 0 when the level had no race
  std::int32_t levelMoney = 0;   // the result panel's money
  std::int32_t placeReward = 0;  // the place's reward (paid by the chest for places 1 to 3)
  BoosterInfoAsset* chestBooster = nullptr;  // what a first place's chest holds, if anything
  // The rank panel's rows in place order: an opponent's name each, empty for the player's row.
  std::vector<std::string> opponentNames;

  // Places 1 to 3 are paid; a lower place's reward is shown flying back into the counter after
  // the label drops by it, so it leaves the balance as it was.
  bool RewardIsPaid() const { return place >= 1 && place <= 3; }
  // What the balance gains (a sum of two 32-bit amounts, in 64 bits).
  std::int64_t Gain() const {
    return std::int64_t{levelMoney} + (RewardIsPaid() ? std::int64_t{placeReward} : 0);
  }
};

}  // namespace vantrel
