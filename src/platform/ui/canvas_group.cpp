/*
 * Walks from an object up its parents, folding the enabled groups it meets into a state that
 * starts opaque and unlocked.
 */
#include "platform/ui/canvas_group.h"

#include "platform/runtime/game_object.h"

namespace engine {

GroupState ResolveGroups(const GameObject& object) {
  GroupState s;
  for (const GameObject* go = &object; go; go = go->parent()) {
    const CanvasGroup* g = go->GetComponent<CanvasGroup>();
    // A disabled group is skipped whole, so its ignoreParentGroups does not end the walk.
    if (!g || !g->enabled()) continue;
    s.alpha *= g->alpha();
    s.interactable = s.interactable && g->interactable;
    s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
    if (g->ignoreParentGroups) break;
  }
  return s;
}

}  // namespace engine
