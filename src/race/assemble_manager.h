#pragma once

#include <vector>

#include "data/grabbed_item.h"
#include "platform/runtime/component.h"

namespace VANTREL {

// The fire panel, through which the collected objects are fired into the player's car. It is not
// built yet: opening it says so once.
class AssembleManager : public engine::Component {
 public:
  // Sixth step of the registry's initialisation: the panel starts hidden.
  void Init();
  // Receives a copy of the level's tally when the player's car has landed.
  void Open(std::vector<GrabbedItem> grabbedItems);
};

}  // namespace VANTREL
