#pragma once

#include "core/result_panel.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/signal.h"

namespace engine {
class Button;
}

namespace VANTREL {

// A plain result panel: a title and one button that starts the next level or the retry by
// running the registry's initialisation again on the live scene. It closes the loop of a level
// until the panels that pay the level money take its place.
class PlainResultPanel : public ResultPanel {
 public:
  explicit PlainResultPanel(engine::Button& button);

  // What the button does: the next level or the retry, on the live scene.
  void OnButton();

 protected:
  void Awake() override;

 private:
  engine::Handle<engine::Button> _button;
  engine::Connection _onButton;  // to the button's click, for as long as this panel lives
};

}  // namespace VANTREL
