#include "core/spawned_objects_parent.h"

#include "core/game_session.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/scene.h"
#include "platform/runtime/transform.h"

namespace vantrel {

void SpawnedObjectsParent::Awake() {
  GameSession::Of(runtime()).spawnedObjectsTransform.Reset(&transform());
}

void SpawnedObjectsParent::Init() {
  // Copied: the children stay listed until the frame ends, but keep the walk independent.
  const std::vector<engine::GameObject*> children = gameObject().children();
  for (engine::GameObject* child : children) scene().Destroy(*child);
}

}  // namespace vantrel
