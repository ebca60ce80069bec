#pragma once

#include <string>

namespace vantrel {

// The money settings of a level; levels may share one.
struct LevelAsset {
  std::string name;
  int baseMoneyOnGameCompletion = 0;        // fixed coins for finishing the level
  float baseMoneyMultiplicationFactor = 0;  // factor on the value-based money and rank rewards
  // The level's money and its places' rewards grow by this share of the first level's with every
  // level after the first, up to the fiftieth ("moneyRisePerLevel", default 0: the same
  // everywhere).
  float moneyRisePerLevel = 0;
};

}  // namespace vantrel
