#include "meta/result_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/helper.h"
#include "core/list_helpers.h"
#include "core/place_ordinal.h"
#include "data/level_asset.h"
#include "platform/runtime/int_range.h"

namespace vantrel {

namespace {

// A payout: never negative, never past what a balance can hold.
constexpr engine::IntRange kPayout{0, std::numeric_limits<std::int32_t>::max()};
// The money rises with the level up to this one, and stays there after it.
constexpr int kLastRisingLevel = 50;
constexpr engine::IntRange kWholeInt{std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()};

}  // namespace

float MoneyRiseOfLevel(const LevelAsset& lvlInfo, int levelNumber) {
  const int levelsAfterFirst = std::clamp(levelNumber, 1, kLastRisingLevel) - 1;
  return 1.0f + lvlInfo.moneyRisePerLevel * static_cast<float>(levelsAfterFirst);
}

std::int32_t RisenAmount(const LevelAsset& lvlInfo, int amount, int levelNumber) {
  // To the nearest coin: 100 coins risen by 5% are 105, never 104.99 truncated.
  return engine::SaturatingTrunc(
      std::round(static_cast<double>(amount) *
                 static_cast<double>(MoneyRiseOfLevel(lvlInfo, levelNumber))),
      kPayout);
}

std::int32_t CalculatedMoney(const LevelAsset& lvlInfo, float totalValueOfGrabbed,
                             float totalBaseScore, int levelNumber) {
  const int base = RisenAmount(lvlInfo, lvlInfo.baseMoneyOnGameCompletion, levelNumber);
  if (!(totalBaseScore > 0.0f)) return kPayout.Clamp(base);
  // In this order, in single precision, as the money has always been computed; a share that is
  // not a number pays nothing beyond the base.
  const float grabbed = std::min(totalValueOfGrabbed, totalBaseScore);
  const float scaled =
      grabbed * static_cast<float>(base) / totalBaseScore * lvlInfo.baseMoneyMultiplicationFactor;
  const std::int32_t share = engine::SaturatingTrunc(scaled, kWholeInt);
  return kPayout.Clamp(static_cast<std::int64_t>(share) + base);
}

std::int32_t RewardOfRank(float moneyFactor, int baseReward) {
  return engine::SaturatingTrunc(moneyFactor * static_cast<float>(baseReward), kPayout);
}

std::string PlaceHeader(int place) {
  // Only the places a race gives have their suffix.
  const bool ranked = place >= 1 && place <= 5;
  return fmt::format("You're {}{}", place, ranked ? OrdinalSuffix(place) : "");
}

int ChestBoosterChoice(engine::Random& random, int place, int lvlCount, int boosterCount) {
  if (place != 1 || boosterCount <= 0) return -1;
  if (lvlCount == 1 && boosterCount > 1) return 1;
  static constexpr float kChances[] = {0.4f, 0.6f};
  if (Helper::ChooseProbability(random, kChances) != 0) return -1;
  return Helper::RandomInt(random, 0, boosterCount);
}

std::string DrawOpponentName(engine::Random& random, const std::vector<std::string>& names,
                             std::vector<std::string>& used) {
  std::vector<std::string> unused;
  for (const std::string& name : names) {
    if (std::find(used.begin(), used.end(), name) == used.end()) unused.push_back(name);
  }
  // Once the list is used up, names come round again rather than never.
  std::string pick = ListHelpers::RandomEle(unused.empty() ? names : unused, random);
  if (pick.empty()) pick = "Player";
  used.push_back(pick);
  return pick;
}

}  // namespace vantrel
