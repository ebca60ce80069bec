#pragma once

// The checks on how the obstacles a level template places fit the hole. Where they stand is
// checked as each template loads (scene/level_placement.h).

#include <string>
#include <vector>

#include "app/validate_content.h"

namespace app {

// The template the first level plays (index 1) holds only obstacles that drop through the
// starting hole (collect/hole_opening.h): that level has no timer and ends only when everything is
// swallowed.
void FirstLevelFitsTheStartingHole(const ContentUnderTest& content,
                                   std::vector<std::string>& problems);

// No obstacle is too big for the hole at its last growth step: it could never be swallowed.
void EveryObstacleFitsTheGrownHole(const ContentUnderTest& content,
                                   std::vector<std::string>& problems);

}  // namespace app
