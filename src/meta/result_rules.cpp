#include "meta/result_rules.h"

#include <fmt/format.h>

#include "data/level_so.h"

namespace VANTREL {

int CalculatedMoney(const Level_SO& lvlInfo, float totalValueOfGrabbed, float totalBaseScore) {
  const int base = lvlInfo._baseMoneyOnGameCompletion;
  if (!(totalBaseScore > 0.0f)) return base;
  // In this order, in single precision, as the money has always been computed.
  const float scaled = totalValueOfGrabbed * static_cast<float>(base) / totalBaseScore *
                       lvlInfo._baseMoneymultiplicationFactor;
  return static_cast<int>(scaled) + base;
}

int RewardOfRank(float moneyFactor, int baseReward) {
  return static_cast<int>(moneyFactor * static_cast<float>(baseReward));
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

}  // namespace VANTREL
