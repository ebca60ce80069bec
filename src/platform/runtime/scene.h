#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/runtime/component_kind.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/handle.h"

namespace engine {

class Runtime;

// One loaded scene: owns its objects, calls their components' lifecycle and destroys what was
// marked for destruction at the end of the frame.
class Scene {
 public:
  Scene(Runtime& runtime, std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Runtime& runtime() const { return *runtime_; }
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }

  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Marks the object (with its children) or the component for destruction at the end of the
  // frame. From then on it gets no Update; OnDisable and OnDestroy run when it goes.
  void Destroy(GameObject& object);
  void Destroy(Component& component);

  // Objects and components created between BeginBatch and EndBatch get Awake and OnEnable only
  // at EndBatch, parent-first, so a template's hierarchy is complete before any of it wakes.
  void BeginBatch() { ++batchDepth_; }
  void EndBatch();
  bool inBatch() const { return batchDepth_ > 0; }

  const std::vector<GameObject*>& roots() const { return roots_; }
  std::size_t objectCount() const { return objects_.size(); }
  // Changes whenever a component joins or leaves an object or is marked for destruction, and
  // whenever an object changes parent: what GetComponent finds up and down a hierarchy can be
  // kept until then.
  std::uint64_t structureVersion() const { return structureVersion_; }
  // The first active object with that name (a path "A/B" searches below A).
  GameObject* Find(std::string_view nameOrPath) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

  // Frame passes, called by the runtime in its frame order.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void FlushDestroyed();

 private:
  friend class GameObject;
  friend class Component;

  void Register(Component& component);
  void Refresh(Component& component);
  void RefreshTree(GameObject& root);
  void AddRoot(GameObject& object, int index = -1);
  void RemoveRoot(GameObject& object);
  void MarkDestroying(GameObject& object);
  void DestroyNow(const std::vector<GameObject*>& roots);
  void RetireComponent(Component& component);
  // Calls phase on the live, started components of a phase's list, and drops from the list
  // those that turn out to have nothing to do in it.
  template <class Call>
  void RunPhase(ComponentList& list, std::uint8_t idleBit, Call&& call);
  void Unregister(Component& component);
  void Changed() { ++structureVersion_; }
  // The components that are a T, in the order they were added (destroying and inactive ones
  // included). Made on the first search for a T and then kept as components come and go, so
  // that per-frame searches (the main camera, the virtual cameras) walk only their matches.
  template <class T>
  const std::vector<Component*>& ComponentsOfType() const;

  struct TypeIndexEntry {
    bool (*isA)(const Component&) = nullptr;
    std::vector<Component*> matches;
  };
  // The index entries that a component of this one's dynamic type belongs to.
  const std::vector<TypeIndexEntry*>& EntriesFor(const Component& component) const;

  Runtime* runtime_;
  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  ComponentList all_{ComponentListKind::All};  // every component, in the order they were added
  ComponentList fixedUpdates_{ComponentListKind::FixedUpdate};
  ComponentList updates_{ComponentListKind::Update};
  ComponentList lateUpdates_{ComponentListKind::LateUpdate};
  std::vector<Handle<Component>> startQueue_;
  std::vector<Handle<GameObject>> batched_;
  std::vector<Handle<GameObject>> doomedObjects_;
  std::vector<Handle<Component>> doomedComponents_;
  int batchDepth_ = 0;
  int passDepth_ = 0;  // phase loops running; lists are compacted only outside them
  bool tearingDown_ = false;
  std::uint64_t structureVersion_ = 1;
  mutable std::unordered_map<std::type_index, TypeIndexEntry> typeIndex_;
  mutable std::unordered_map<const std::type_info*, std::vector<TypeIndexEntry*>> entriesByType_;
};

template <class T>
const std::vector<Component*>& Scene::ComponentsOfType() const {
  auto [it, made] = typeIndex_.try_emplace(std::type_index(typeid(T)));
  TypeIndexEntry& entry = it->second;
  if (made) {
    entry.isA = &detail::IsA<T>;
    for (Component* c : all_.items()) {
      if (c && detail::IsA<T>(*c)) entry.matches.push_back(c);
    }
    entriesByType_.clear();  // each type's entries are looked up again with this one
  }
  return entry.matches;
}

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
  for (Component* c : ComponentsOfType<T>()) {
    if (c->isDestroying()) continue;
    if (includeInactive || c->isActiveAndEnabled()) return detail::AsKnown<T>(c);
  }
  return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (Component* c : ComponentsOfType<T>()) {
    if (c->isDestroying()) continue;
    if (includeInactive || c->isActiveAndEnabled()) out.push_back(detail::AsKnown<T>(c));
  }
  return out;
}

}  // namespace engine
