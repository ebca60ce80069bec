/*
 * Ties the fire panel's visibility to its button's state: hiding goes with clearing the fire list,
 * showing with filling it.
 */
#include "race/assemble_manager.h"

#include "core/object_helpers.h"
#include "platform/runtime/game_object.h"
#include "race/assemble_button.h"

namespace vantrel {

AssembleManager::AssembleManager(AssembleButton& button, engine::Transform* buttonGridParent)
    : buttonGridParent_(buttonGridParent), btn_(&button) {}

void AssembleManager::Init() {
  ObjectHelpers::Hide(gameObject());
  btn_->OnInit();
}

void AssembleManager::Open(std::vector<GrabbedItem> grabbedItems) {
  // An empty list raises the bullets-over channel here, before the panel shows.
  btn_->SetGrabbedItems(std::move(grabbedItems));
  ObjectHelpers::Show(gameObject());
}

}  // namespace vantrel
