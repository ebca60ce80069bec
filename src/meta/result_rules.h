#pragma once

#include <string>

namespace VANTREL {

struct Level_SO;

// The numbers and texts a settled level shows: what it pays and how the place reads.

// The level money: the fixed base plus the base scaled by the share of the level's value that
// was collected and by the level's factor, truncated toward zero (B + trunc(B * (G / T) * F)).
// A level whose total base value is 0 (or less) pays the base alone.
int CalculatedMoney(const Level_SO& lvlInfo, float totalValueOfGrabbed, float totalBaseScore);

// The coin reward of a place: the level's factor times the place's base reward, truncated
// toward zero (factor 1.5 and base 25 give 37).
int RewardOfRank(float moneyFactor, int baseReward);

// "st", "nd", "rd", "th", "th" for places 1 to 5; empty for any other place.
const char* OrdinalSuffix(int place);
// The lose panel's header: "You're 2nd"; "You're 7" for a place without a suffix.
std::string PlaceHeader(int place);

}  // namespace VANTREL
