#pragma once

#include <vector>

#include "data/grabbed_item.h"
#include "platform/runtime/component.h"

namespace engine {
class Transform;
}

namespace vantrel {

class AssembleButton;

// The fire panel, through which the collected objects are fired into the player's car: hidden
// from each level's initialisation until the car has landed, then open with its fire button.
class AssembleManager : public engine::Component {
 public:
  AssembleManager(AssembleButton& btn, engine::Transform* buttonGridParent = nullptr);

  // Sixth step of the registry's initialisation: the panel hides and the button starts over.
  void Init();
  // Hands the button a copy of the level's tally, then shows the panel.
  void Open(std::vector<GrabbedItem> grabbedItems);

  AssembleButton& button() const { return *btn_; }

 private:
  [[maybe_unused]] engine::Transform* buttonGridParent_;  // layout parent; nothing reads it
  AssembleButton* btn_;                                   // on a child of the panel
};

}  // namespace vantrel
