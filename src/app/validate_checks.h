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
// - every obstacle kind has a level tally entry of its own, and its template gives the body
//   exactly one collider that can reach the score trigger;
// - every obstacle kind's ProjectilePrefab names a template that gives a Projectile and no
//   collider;
// - every obstacle of a template stands inside the template's field by its own half-size;
// - every obstacle of the first level drops through the starting hole (that level has no
//   timer: it ends only when everything is swallowed), and every obstacle of any level fits
//   through the hole at its last growth step.
const std::vector<ContentCheck>& ContentChecks();

}  // namespace app
