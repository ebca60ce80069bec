#pragma once

#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"

namespace engine {
class Text;
}

namespace vantrel {

// A label that shows how much of the level has been swallowed, from the level's tally: "12 of 38"
// (objects swallowed of the level's objects). It follows the tally while it is shown, so it
// serves the HUD during the collect phase and a result panel once the level is settled.
class CollectedCountText : public engine::Component {
 public:
  explicit CollectedCountText(engine::Text& text) : text_(&text) {}

  // "{0} of {1}".
  static std::string Format(int swallowed, int objects);

 protected:
  void OnEnable() override { Refresh(); }
  void LateUpdate() override { Refresh(); }

 private:
  void Refresh();

  engine::Text* text_;
  int shownSwallowed_ = -1;
  int shownObjects_ = -1;
};

}  // namespace vantrel
