#include "meta/result_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/helper.h"
#include "core/list_helpers.h"
#include "data/level_asset.h"
#include "platform/runtime/int_range.h"

namespace vantrel {

namespace {

// A payout: never negative, never past what a balance can hold.
constexpr engine::IntRange kPayout{0, std::numeric_limits<std::int32_t>::max()};
constexpr engine::IntRange kWholeInt{std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()};

}  // namespace

std::int32_t CalculatedMoney(const LevelAsset& lvlInfo, float totalValueOfGrabbed,
                             float totalBaseScore) {
  const int base = lvlInfo.baseMoneyOnGameCompletion;
  if (!(totalBaseScore > 0.0f)) return kPayout.Clamp(base);
  // In this order, in single precision, as the money has always been computed; a share too
  // large for an int (a huge factor or value, an infinity) pays the most a balance holds, and
  // one that is not a number pays nothing beyond the base.
  const float scaled = totalValueOfGrabbed * static_cast<float>(base) / totalBaseScore *
                       lvlInfo.baseMoneyMultiplicationFactor;
  const std::int32_t share = engine::SaturatingTrunc(scaled, kWholeInt);
  return kPayout.Clamp(static_cast<std::int64_t>(share) + base);
}

std::int32_t RewardOfRank(float moneyFactor, int baseReward) {
  return engine::SaturatingTrunc(moneyFactor * static_cast<float>(baseReward), kPayout);
}

const char* OrdinalSuffix(int place) {
  switch (place) {
    case 1:
      return "st";
    case 2:
      return "nd";
    case 3:
      return "rd";
    case 4:
    case 5:
      return "th";
    default:
      return "";
  }
}

std::string PlaceHeader(int place) {
  return fmt::format("You're {}{}", place, OrdinalSuffix(place));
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
