#pragma once

#include <string>
#include <vector>

#include "platform/store/resource_store.h"

namespace scene {

struct GameContent;
struct LoadedParts;

// One rule between the game's loaded files. A check adds one line per problem it finds, naming
// the file and the field, and checks nothing whose files did not load.
struct ContentCheck {
  const char* name;
  void (*run)(const engine::ResourceStore& resources, const GameContent& content,
              const LoadedParts& loaded, std::vector<std::string>& problems);
};

// Every rule, in the order they run; the game's loading runs them all (scene/game_content.h):
// - the level templates are named "Level_<N> Variant.json" and every index of the sequence has
//   one, in Bonus/ for a bonus index;
// - every obstacle kind has a level tally entry of its own, and its template gives the body
//   exactly one collider that can reach the score trigger;
// - every obstacle kind's ProjectilePrefab names a template that gives a Projectile and no
//   collider;
// - every obstacle of the first level drops through the starting hole (that level has no
//   timer: it ends only when everything is swallowed), and every obstacle of any level fits
//   through the hole at its last growth step;
// - the start screen's camera shows the start pad at every size the hole can be bought to.
const std::vector<ContentCheck>& ContentChecks();

}  // namespace scene
