#pragma once

#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/transform.h"

namespace VANTREL {

// Marks where the race track and the cars are created, and clears them for the next level.
class SpawnedObjectsParent : public engine::Component {
 public:
  static inline engine::Handle<engine::Transform> _trans;

  // Destroys every direct child (removed at the end of the frame).
  void Init();

 protected:
  void Awake() override { _trans.Reset(&transform()); }
};

}  // namespace VANTREL
