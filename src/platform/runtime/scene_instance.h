#pragma once

#include "platform/runtime/handle.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"

namespace engine {

// Where a runtime keeps the one component of type T that the game reaches from anywhere.
template <class T>
struct SceneInstanceCache {
  Handle<T> instance;
};

// The one component of type T in a runtime's scene (such as the game's sound manager), looked up
// once and kept until it is destroyed, then looked up again. Each runtime keeps its own.
template <class T>
T* SceneInstance(Runtime& runtime) {
  Handle<T>& cached = runtime.State<SceneInstanceCache<T>>().instance;
  if (T* found = cached.Get()) return found;
  cached.Reset(runtime.scene().template FindObjectOfType<T>());
  return cached.Get();
}

// Makes instance the one that SceneInstance<T> returns from now on (a component that registers
// itself when it is made).
template <class T>
void SetSceneInstance(Runtime& runtime, T* instance) {
  runtime.State<SceneInstanceCache<T>>().instance.Reset(instance);
}

}  // namespace engine
