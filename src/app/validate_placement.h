#pragma once

// The checks on where a level template places its obstacles.

#include <string>
#include <vector>

#include "app/validate_content.h"

namespace app {

// Every obstacle at least its own half-size inside the borders of its template's field (else
// the hole's rim, which stops at the border, cannot bring the opening over it).
void ObstaclesInsideTheirField(const ContentUnderTest& content, std::vector<std::string>& problems);

// The template the first level plays (index 1) holds only obstacles that drop through the
// starting hole (collect/hole_opening.h): that level has no timer and ends only when everything is
// swallowed.
void FirstLevelFitsTheStartingHole(const ContentUnderTest& content,
                                   std::vector<std::string>& problems);

// No obstacle is too big for the hole at its last growth step: it could never be swallowed.
void EveryObstacleFitsTheGrownHole(const ContentUnderTest& content,
                                   std::vector<std::string>& problems);

}  // namespace app
