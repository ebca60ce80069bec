/*
 * Owns a scene's objects, tells their components when to wake, start, update and stop, and frees
 * them late. A new component goes through Register into the phase lists, and Refresh then brings
 * its live state in line with its enabled flag and its object's activity. On first going live it
 * is queued for RunStarts, and RunPhase calls only started components. Destroy merely marks and
 * queues; FlushDestroyed runs the last callbacks and frees the memory. Callbacks may re-enter this
 * code, so lifecycle flags change before the callback they guard and queues are swapped out before
 * they are walked.
 */
#include "platform/runtime/scene.h"

#include <algorithm>
#include <unordered_set>

#include "platform/runtime/runtime.h"

namespace engine {

Scene::Scene(Runtime& runtime, std::string name, int buildIndex)
    : runtime_(&runtime), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  tearingDown_ = true;
  batchDepth_ = 0;
  const std::vector<GameObject*> roots = roots_;
  // A scene may go while a load is still building it; components that never woke then get no
  // OnDisable or OnDestroy.
  for (GameObject* root : roots) Destroy(*root);
  FlushDestroyed();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& object = *objects_.back();
  AddRoot(object);
  if (parent) object.SetParent(parent, false);
  if (batchDepth_ > 0) batched_.emplace_back(object);
  return object;
}

void Scene::AddRoot(GameObject& object, int index) {
  // With three roots, index 1 inserts before the second, while -1 or 3 appends.
  if (index < 0 || index >= static_cast<int>(roots_.size())) {
    roots_.push_back(&object);
  } else {
    roots_.insert(roots_.begin() + index, &object);
  }
}

void Scene::RemoveRoot(GameObject& object) {
  std::erase(roots_, &object);
}

void Scene::Register(Component& component) {
  all_.Add(component);
  fixedUpdates_.Add(component);
  updates_.Add(component);
  lateUpdates_.Add(component);
  // Before the first search by type there is nothing to keep up, as that search scans all_. The
  // component must be fully constructed, because its dynamic type picks the entries.
  if (!typeIndex_.empty()) {
    for (TypeIndexEntry* entry : EntriesFor(component)) entry->matches.push_back(&component);
  }
  Changed();
  if (batchDepth_ > 0) {
    batched_.emplace_back(component.gameObject());
    return;
  }
  Refresh(component);
}

void Scene::Refresh(Component& c) {
  if (batchDepth_ > 0 || c.destroying_) return;
  GameObject& go = c.gameObject();
  if (go.activeInHierarchy() && !c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  // Worked out after Awake, which may have disabled the component or its object, or marked it for
  // destruction.
  const bool shouldLive = c.enabled_ && go.activeInHierarchy() && !c.destroying_;
  if (shouldLive && !c.live_) {
    c.live_ = true;
    c.OnEnable();
    if (!c.started_ && !c.startQueued_ && c.live_) {
      c.startQueued_ = true;
      startQueue_.emplace_back(c);
    }
  } else if (!shouldLive && c.live_) {
    c.live_ = false;
    c.OnDisable();
  }
  // Disabling just the component leaves its routines running; here only an inactive object stops
  // them.
  if (!go.activeInHierarchy()) runtime_->routines().StopAll(&c);
}

void Scene::RefreshTree(GameObject& root) {
  Handle<GameObject> guard(root);
  // Index loops: callbacks may add components or children while we walk.
  for (std::size_t i = 0; i < root.components_.size() && guard; ++i) Refresh(*root.components_[i]);
  for (std::size_t i = 0; guard && i < root.children_.size(); ++i) RefreshTree(*root.children_[i]);
}

void Scene::EndBatch() {
  // Only the outermost EndBatch wakes anything; one without an open batch does nothing.
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  std::vector<Handle<GameObject>> batched;
  batched.swap(batched_);
  std::unordered_set<const GameObject*> inBatch;
  for (auto& h : batched) {
    if (h) inBatch.insert(h.Get());
  }
  // Walk each batched subtree once, from its topmost batched object, parent-first.
  std::unordered_set<const GameObject*> walked;
  for (auto& h : batched) {
    GameObject* go = h.Get();
    if (!go || walked.count(go)) continue;
    GameObject* top = go;
    // Goes on past parents outside the batch: with C under B under A and only A and C batched, the
    // top for C is still A, so C wakes after A.
    for (GameObject* p = go->parent(); p; p = p->parent()) {
      if (inBatch.count(p)) top = p;
    }
    if (!walked.insert(top).second) continue;
    walked.insert(go);
    RefreshTree(*top);
  }
}

// Without a slash the whole text is one name, sought through each root's tree. "A/B/C" needs a
// root called A, then its child B, then C below that; a dead end moves on to the next root of that
// name.
GameObject* Scene::Find(std::string_view nameOrPath) const {
  const auto slash = nameOrPath.find('/');
  const std::string_view first = nameOrPath.substr(0, slash);
  for (GameObject* root : roots_) {
    if (!root->activeInHierarchy() || root->isDestroying()) continue;
    if (slash == std::string_view::npos) {
      GameObject* found = nullptr;
      root->VisitPreOrder(
          [&](const GameObject& go) {
            // The visit goes on after a match, so the first one found has to be kept.
            if (!found && go.name() == first && !go.isDestroying())
              found = const_cast<GameObject*>(&go);
          },
          false);
      if (found) return found;
    } else if (root->name() == first) {
      GameObject* at = root;
      std::string_view rest = nameOrPath.substr(slash + 1);
      while (at && !rest.empty()) {
        const auto next = rest.find('/');
        at = at->FindChild(rest.substr(0, next));
        rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
      }
      if (at && at->activeInHierarchy()) return at;
    }
  }
  return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (GameObject* root : roots_) {
    root->VisitPreOrder(
        [&](const GameObject& go) {
          if (go.CompareTag(tag) && !go.isDestroying()) out.push_back(const_cast<GameObject*>(&go));
        },
        false);
  }
  return out;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  auto all = FindGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

// The cached pointers stay valid because an unordered_map does not move its elements when it
// grows; ComponentsOfType clears this cache when it adds an entry.
const std::vector<Scene::TypeIndexEntry*>& Scene::EntriesFor(const Component& component) const {
  // Whether a component is a T depends only on its dynamic type: decided once per type.
  auto [it, made] = entriesByType_.try_emplace(&typeid(component));
  if (made) {
    for (auto& [type, entry] : typeIndex_) {
      if (entry.isA(component)) it->second.push_back(&entry);
    }
  }
  return it->second;
}

template <class Call>
void Scene::RunPhase(ComponentList& list, std::uint8_t idleBit, Call&& call) {
  // Counts nested passes, and its destructor restores the count even when a callback throws. While
  // it is above zero FlushDestroyed does not compact the lists, whose indexes the loop below
  // relies on.
  struct Pass {
    int& depth;
    explicit Pass(int& d) : depth(d) { ++depth; }
    ~Pass() { --depth; }
  } pass(passDepth_);
  // Components added during the pass wait for their Start; removed ones leave holes.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (!c || !c->live_ || !c->started_ || c->destroying_) continue;
    call(*c);
    // Remove leaves a hole, so dropping the current item does not shift the ones still to come.
    if (c->idlePhases_ & idleBit) list.Remove(*c);
  }
}

void Scene::RunStarts() {
  // A Start may enable or create components that need theirs, so this repeats until no more are
  // queued.
  while (!startQueue_.empty()) {
    std::vector<Handle<Component>> queue;
    queue.swap(startQueue_);
    for (auto& h : queue) {
      Component* c = h.Get();
      if (!c) continue;
      c->startQueued_ = false;
      if (c->started_ || c->destroying_) continue;
      if (!c->live_) continue;  // queued again the next time it is enabled
      c->started_ = true;
      c->Start();
    }
  }
}

void Scene::RunFixedUpdate() {
  RunPhase(fixedUpdates_, Component::kIdleFixedUpdate, [](Component& c) { c.FixedUpdate(); });
}
void Scene::RunUpdate() {
  RunPhase(updates_, Component::kIdleUpdate, [](Component& c) { c.Update(); });
}
void Scene::RunLateUpdate() {
  RunPhase(lateUpdates_, Component::kIdleLateUpdate, [](Component& c) { c.LateUpdate(); });
}

// Must run while the component is whole: once its destructor has begun, typeid may no longer give
// the dynamic type that EntriesFor looks up.
void Scene::Unregister(Component& component) {
  for (ComponentList* list : {&all_, &fixedUpdates_, &updates_, &lateUpdates_})
    list->Remove(component);
  if (!typeIndex_.empty()) {
    for (TypeIndexEntry* entry : EntriesFor(component)) {
      // Erased in place rather than swapped with the last, since searches go through the matches
      // in the order they were added.
      auto it = std::find(entry->matches.begin(), entry->matches.end(), &component);
      if (it != entry->matches.end()) entry->matches.erase(it);
    }
  }
  Changed();
}

void Scene::MarkDestroying(GameObject& object) {
  Changed();
  object.destroying_ = true;
  // Flagged at once all the way down, so no later pass calls them although they are freed only at
  // the flush.
  for (auto& c : object.components_) c->destroying_ = true;
  for (GameObject* child : object.children_) MarkDestroying(*child);
}

void Scene::Destroy(GameObject& object) {
  if (object.destroying_) return;
  MarkDestroying(object);
  doomedObjects_.emplace_back(object);
}

void Scene::Destroy(Component& component) {
  if (component.destroying_) return;
  component.destroying_ = true;
  Changed();
  doomedComponents_.emplace_back(component);
}

// Clearing each flag before its callback keeps a second call from repeating either one, and a
// component that never woke gets neither.
void Scene::RetireComponent(Component& c) {
  if (c.live_) {
    c.live_ = false;
    c.OnDisable();
  }
  runtime_->routines().StopAll(&c);
  if (c.awoken_) {
    c.awoken_ = false;
    c.OnDestroy();
  }
  runtime_->routines().StopAll(&c);  // OnDestroy may not start new ones, but be sure
}

void Scene::DestroyNow(const std::vector<GameObject*>& roots) {
  // Callbacks first, each subtree parent-first, while every subtree still exists.
  std::vector<GameObject*> subtrees;
  std::unordered_set<GameObject*> parents;
  bool anyRoot = false;
  for (GameObject* object : roots) {
    if (object->retired_) continue;  // inside a subtree destroyed in the same pass
    const std::size_t first = subtrees.size();
    object->VisitPreOrder(
        [&](const GameObject& go) { subtrees.push_back(const_cast<GameObject*>(&go)); }, true);
    // Covers only this root's part of the list: for A with child B, then C, the parts are [A, B]
    // and [C].
    for (std::size_t i = first; i < subtrees.size(); ++i) {
      GameObject* go = subtrees[i];
      go->retired_ = true;
      // An index loop, as OnDisable or OnDestroy may add components to the object.
      for (std::size_t c = 0; c < go->components_.size(); ++c) RetireComponent(*go->components_[c]);
    }
    if (object->parent_) {
      parents.insert(object->parent_);
    } else {
      anyRoot = true;
    }
  }
  if (subtrees.empty()) return;
  // One pass over each list for all of them: destroying many objects in a frame costs in
  // proportion to the scene, not to the scene times the objects.
  const auto retired = [](const GameObject* go) { return go->retired_; };
  for (GameObject* parent : parents) std::erase_if(parent->children_, retired);
  if (anyRoot) std::erase_if(roots_, retired);
  for (GameObject* go : subtrees) {
    // The erase from objects_ may free a parent before its child, so the child must not keep a
    // link to it.
    go->parent_ = nullptr;
    for (auto& c : go->components_) Unregister(*c);
  }
  std::erase_if(objects_, [](const auto& o) { return o->retired_; });
}

void Scene::FlushDestroyed() {
  // Destruction callbacks may destroy more; keep going until nothing is left.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    std::vector<Handle<Component>> components;
    components.swap(doomedComponents_);
    for (auto& h : components) {
      Component* c = h.Get();
      if (!c) continue;
      GameObject& owner = c->gameObject();
      if (owner.destroying_) continue;  // goes with its object
      RetireComponent(*c);
      Unregister(*c);
      // Frees the component, so it must come after the callbacks and Unregister.
      std::erase_if(owner.components_, [&](const auto& p) { return p.get() == c; });
    }
    std::vector<Handle<GameObject>> objects;
    objects.swap(doomedObjects_);
    std::vector<GameObject*> roots;
    for (auto& h : objects) {
      if (GameObject* go = h.Get()) roots.push_back(go);
    }
    DestroyNow(roots);
  }
  if (passDepth_ == 0) {
    for (ComponentList* list : {&all_, &fixedUpdates_, &updates_, &lateUpdates_})
      list->CompactIfSparse();
  }
}

}  // namespace engine
