#pragma once

#include <string>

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
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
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

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // between OnEnable and OnDisable
  bool startQueued_ = false;
  bool started_ = false;
  bool destroying_ = false;
};

}  // namespace engine
