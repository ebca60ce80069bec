#include "race/assemble_manager.h"

#include "core/object_helpers.h"
#include "platform/runtime/game_object.h"
#include "race/assemble_button.h"

namespace vantrel {

AssembleManager::AssembleManager(AssembleButton& button, engine::Transform* buttonGridParent)
    : _buttonGridParent(buttonGridParent), btn(button) {}

void AssembleManager::Init() {
  ObjectHelpers::Hide(gameObject());
  if (AssembleButton* button = btn.Get()) button->OnInit();
}

void AssembleManager::Open(std::vector<GrabbedItem> grabbedItems) {
  if (AssembleButton* button = btn.Get()) button->SetGrabbedItems(std::move(grabbedItems));
  ObjectHelpers::Show(gameObject());
}

}  // namespace vantrel
