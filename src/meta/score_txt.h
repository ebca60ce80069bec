#pragma once

#include "platform/runtime/component.h"

namespace engine {
class Text;
}

namespace vantrel {

// A label that shows the hole's total score as it changes.
class ScoreTxt : public engine::Component {
 public:
  explicit ScoreTxt(engine::Text& textMesh);

  // Response to the hole's total-score channel.
  void SetText(float score);

 private:
  engine::Text* textMesh_;
};

}  // namespace vantrel
