#pragma once

#include <string>
#include <vector>

#include "app/validate_content.h"

namespace app {

// One rule about the content. A check adds one line per problem it finds, naming the file and
// the field.
struct ContentCheck {
  const char* name;
  void (*run)(const ContentUnderTest& content, std::vector<std::string>& problems);
};

// Every check, in the order they run:
// - every data file and level template loads (obstacle kinds; the upgrade tables with their
//   prices, growth steps and thresholds; the level sequence and money; the channels; the sounds);
// - the level templates are named "Level_<N> Variant.json" and every index of the sequence has
//   one, in Bonus/ for a bonus index;
// - every obstacle kind has a level tally entry of its own.
const std::vector<ContentCheck>& ContentChecks();

}  // namespace app
