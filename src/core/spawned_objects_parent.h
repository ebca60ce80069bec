#pragma once

#include "core/game_session.h"
#include "platform/runtime/component.h"

namespace engine {
class Runtime;
class Transform;
}  // namespace engine

namespace vantrel {

// Marks where the race track and the cars are created, and clears them for the next level.
class SpawnedObjectsParent : public engine::Component {
 public:
  // The parent of the spawned race objects in this run.
  static engine::Transform* trans(engine::Runtime& runtime) {
    return GameSession::Of(runtime).spawnedObjectsTransform.Get();
  }

  // Destroys every direct child (removed at the end of the frame).
  void Init();

 protected:
  void Awake() override;
};

}  // namespace vantrel
