/*
 * Keeps the object tree and the state derived from it. SetParent moves an object between its
 * parent's children and the scene's roots. activeInHierarchy_ is a cached value, recomputed
 * downward from the object that changed; only after that is the scene told, through RefreshTree.
 * Components join through AttachComponent, which fills in their id and owner before registering
 * them.
 */
#include "platform/runtime/game_object.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {
  instanceId_ = scene.runtime().NextInstanceId();
  transform_.instanceId_ = scene.runtime().NextInstanceId();
}

// Clearing in the body, before any member goes, matters because ~Component still reaches the scene
// through this object.
GameObject::~GameObject() {
  // Children are owned by the scene and destroyed with us; only the components go here.
  components_.clear();
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    throw std::out_of_range(fmt::format("layer {} of '{}' is outside 0..31", layer, name_));
  }
  layer_ = layer;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroying_) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  scene_->RefreshTree(*this);
}

void GameObject::RefreshActiveInHierarchy() {
  // Reads the parent's cached flag, so parents must be settled before children. Under an inactive
  // parent, a child with activeSelf_ true still gets false, and so does everything below it.
  activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  for (GameObject* child : children_) child->RefreshActiveInHierarchy();
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (GameObject* child : children_) {
    if (child->name_ == name && !child->destroying_) return child;
  }
  return nullptr;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  // The walk starts at this object, so an object counts as its own child; SetParent relies on that
  // to refuse parenting an object to itself.
  for (const GameObject* p = this; p; p = p->parent_) {
    if (p == &ancestor) return true;
  }
  return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && (parent->IsChildOf(*this) || &parent->scene() != scene_)) {
    throw std::logic_error(fmt::format(
        "cannot parent '{}' under '{}'{}", name_, parent->name_,
        &parent->scene() != scene_ ? ", which is in another scene" : ", which is under it"));
  }
  // Read before the links change, since world values depend on the parent.
  const glm::vec3 worldPos = transform_.position();
  const glm::quat worldRot = transform_.rotation();
  const glm::vec3 worldScale = transform_.lossyScale();
  if (parent_) {
    std::erase(parent_->children_, this);
  } else {
    scene_->RemoveRoot(*this);
  }
  parent_ = parent;
  scene_->Changed();
  if (parent_) {
    parent_->children_.push_back(this);
  } else {
    scene_->AddRoot(*this);
  }
  if (worldPositionStays) {
    transform_.SetPosition(worldPos);
    transform_.SetRotation(worldRot);
    const glm::vec3 parentScale = parent_ ? parent_->transform_.lossyScale() : glm::vec3(1.0f);
    // A world scale of 6 under a parent scale of 2 becomes a local 3. On an axis where the
    // parent's scale is 0, the world value is kept, which avoids a division by zero.
    glm::vec3 local = worldScale;
    for (int i = 0; i < 3; ++i) {
      if (parentScale[i] != 0.0f) local[i] = worldScale[i] / parentScale[i];
    }
    transform_.SetLocalScale(local);
  } else {
    transform_.SetLocalPosition(transform_.localPosition());
  }
  const bool wasActive = activeInHierarchy_;
  RefreshActiveInHierarchy();
  if (wasActive != activeInHierarchy_) scene_->RefreshTree(*this);
}

int GameObject::GetSiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : scene_->roots();
  auto it = std::find(siblings.begin(), siblings.end(), this);
  return static_cast<int>(it - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  // The index counts places once this object is taken out: in A, B, C, moving A to 1 gives B, A,
  // C. Clamping lets SetAsLastSibling pass a huge index.
  std::erase(siblings, this);
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component) {
  component->instanceId_ = scene_->runtime().NextInstanceId();
  Component& ref = *component;
  ref.gameObject_ = this;
  components_.push_back(std::move(component));
  // GetComponent and StartRoutine then treat a late arrival like the object's other dying
  // components.
  if (destroying_) ref.destroying_ = true;
  scene_->Register(ref);
  return ref;
}

}  // namespace engine
