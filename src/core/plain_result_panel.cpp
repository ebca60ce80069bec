/*
 * Connects the button's click to a fresh run of Managers::Initialize, looking the registry up at
 * each press and logging an error if the scene has none.
 */
#include "core/plain_result_panel.h"

#include "core/managers.h"
#include "platform/runtime/log.h"
#include "platform/runtime/scene.h"
#include "platform/ui/button.h"

namespace VANTREL {

PlainResultPanel::PlainResultPanel(engine::Button& button) : _button(button) {}

void PlainResultPanel::Awake() {
  if (engine::Button* button = _button.Get()) {
    // The callback holds a handle instead of a bare this, so it does nothing once the panel is
    // gone.
    _onButton = button->onClick.Connect([self = engine::Handle<PlainResultPanel>(this)] {
      if (self) self->OnButton();
    });
  }
}

void PlainResultPanel::OnButton() {
  if (Managers* managers = scene().FindObjectOfType<Managers>()) {
    managers->Initialize();
  } else {
    engine::log::Error("result panel '{}': no Managers in the scene to start the next level",
                       name());
  }
}

}  // namespace VANTREL
