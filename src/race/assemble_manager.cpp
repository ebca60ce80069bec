#include "race/assemble_manager.h"

#include "core/not_built_yet.h"

namespace VANTREL {

void AssembleManager::Init() {}

void AssembleManager::Open(std::vector<GrabbedItem> /*grabbedItems*/) {
  NotBuiltYet(runtime(), "the fire panel: collected objects are not fired into the car");
}

}  // namespace VANTREL
