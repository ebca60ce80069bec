#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace vantrel {

struct LevelAsset;

// The numbers and texts a settled level shows: what it pays and how the place reads.

// Every payout lies in 0 to the 32-bit maximum: one the rule puts higher (a huge factor, base or
// value) pays that maximum, and none takes coins.

// How much more than the first level's money the level numbered levelNumber (from 1) pays:
// 1 + rise x (levelNumber - 1), the rise stopping at the fiftieth level.
float MoneyRiseOfLevel(const LevelAsset& lvlInfo, int levelNumber);
// An amount of coins risen for that level, to the nearest coin (never below 0).
std::int32_t RisenAmount(const LevelAsset& lvlInfo, int amount, int levelNumber);

// The level money: the fixed base plus the base scaled by the share of the level's value that
// was collected and by the level's factor, truncated toward zero (B + trunc(B * (G / T) * F)),
// with B the base times the level's rise. The share counts up to 1: car power, which adds to
// what is collected, speeds the car in the race instead of paying more. A level whose total
// base value is 0 (or less) pays the base alone.
std::int32_t CalculatedMoney(const LevelAsset& lvlInfo, float totalValueOfGrabbed,
                             float totalBaseScore, int levelNumber = 1);

// The coin reward of a place: the level's factor times the place's base reward, truncated
// toward zero (factor 1.5 and base 25 give 37).
std::int32_t RewardOfRank(float moneyFactor, int baseReward);

// The lose panel's header: "You're 2nd"; "You're 7" for a place without a suffix.
std::string PlaceHeader(int place);

// Which booster a chest holds, as an index into the boosters a chest can hold, or -1 for none:
// none for places 2 and 3; for first place the second booster when lvlCount is 1 (the very
// first level was just won), otherwise a random one four times in ten.
int ChestBoosterChoice(engine::Random& random, int place, int lvlCount, int boosterCount);

// An opponent name from names that is not in used yet, uniformly; once every name is used, any
// name again; "Player" for an empty list. The name is added to used.
std::string DrawOpponentName(engine::Random& random, const std::vector<std::string>& names,
                             std::vector<std::string>& used);

}  // namespace vantrel
