#pragma once

#include "platform/runtime/component.h"

namespace VANTREL {

// The base of the panels the game flow opens when a level is settled (victory, lose, bonus).
class ResultPanel : public engine::Component {
 public:
  // Shows the panel's own object; each kind of panel adds what it pays and opens.
  virtual void Open();
  // Hides the panel's own object.
  void Close();
};

}  // namespace VANTREL
