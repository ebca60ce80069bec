#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/component_list.h"
#include "platform/runtime/object.h"
#include "platform/runtime/routine.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Runtime;
class Collider;    // defined by the physics module
struct Collision;  // defined by the physics module

// Base of every behaviour. The scene calls the lifecycle functions in this order:
// Awake (once, when the object is first active) → OnEnable → Start (once, before the first
// Update) → FixedUpdate / Update / LateUpdate each frame → OnDisable → OnDestroy.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  Scene& scene() const;
  Runtime& runtime() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool isDestroying() const { return destroying_; }

  // Runs body until its first wait now, then resumes it after each frame's Update as its waits
  // finish. Stopped when this object is deactivated or destroyed. Returns an id for StopRoutine.
  RoutineId StartRoutine(Routine body);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Defined in game_object.h, which users of the object API include.
  template <class T>
  T* GetComponent() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The defaults do nothing and tell the scene so, which then leaves the component out of that
  // phase from the next frame on: only components with work in a phase cost anything in it. An
  // override must not call these.
  virtual void Update() { idlePhases_ |= kIdleUpdate; }
  virtual void FixedUpdate() { idlePhases_ |= kIdleFixedUpdate; }
  virtual void LateUpdate() { idlePhases_ |= kIdleLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 public:
  // Contact and input callbacks, called by the physics and input modules.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnTap() {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class ComponentList;

  static constexpr std::uint8_t kIdleFixedUpdate = 1;
  static constexpr std::uint8_t kIdleUpdate = 2;
  static constexpr std::uint8_t kIdleLateUpdate = 4;

  GameObject* gameObject_ = nullptr;
  std::uint32_t listSlots_[static_cast<int>(ComponentListKind::Count)] = {
      ComponentList::kNotListed, ComponentList::kNotListed, ComponentList::kNotListed,
      ComponentList::kNotListed};
  std::uint8_t idlePhases_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // between OnEnable and OnDisable
  bool startQueued_ = false;
  bool started_ = false;
  bool destroying_ = false;
};

std::uint32_t& ComponentList::SlotOf(Component& component) const {
  return component.listSlots_[static_cast<int>(kind_)];
}

void ComponentList::Add(Component& component) {
  SlotOf(component) = static_cast<std::uint32_t>(items_.size());
  items_.push_back(&component);
}

void ComponentList::Remove(Component& component) {
  std::uint32_t& slot = SlotOf(component);
  if (slot == kNotListed) return;
  items_[slot] = nullptr;
  slot = kNotListed;
  ++holes_;
}

void ComponentList::Compact() {
  std::size_t kept = 0;
  for (Component* c : items_) {
    if (!c) continue;
    SlotOf(*c) = static_cast<std::uint32_t>(kept);
    items_[kept++] = c;
  }
  items_.resize(kept);
  holes_ = 0;
}

}  // namespace engine
