#pragma once

#include <string>

namespace vantrel {

// The money settings of a level; levels may share one.
struct LevelAsset {
  std::string name;
  int baseMoneyOnGameCompletion = 0;        // fixed coins for finishing the level
  float baseMoneyMultiplicationFactor = 0;  // factor on the value-based money and rank rewards
};

}  // namespace vantrel
