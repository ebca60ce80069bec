/*
 * Reaches everything a component needs through gameObject_: the object leads to its scene, and the
 * scene to the runtime and its routines. That pointer is null until AttachComponent sets it, so a
 * component's constructor cannot use these calls.
 */
#include "platform/runtime/component.h"

#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"

namespace engine {

Component::~Component() {
  // A component that was not attached has no object through which to reach a runtime.
  if (gameObject_) runtime().routines().StopAll(this);
}

Transform& Component::transform() const {
  return gameObject_->transform();
}
Scene& Component::scene() const {
  return gameObject_->scene();
}
Runtime& Component::runtime() const {
  return gameObject_->scene().runtime();
}
const std::string& Component::name() const {
  return gameObject_->name();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_->activeInHierarchy() && !destroying_;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is already set here, so isActiveAndEnabled gives the new answer during Refresh.
  scene().Refresh(*this);
}

RoutineId Component::StartRoutine(Routine body) {
  if (!gameObject_->activeInHierarchy() || destroying_) {
    log::Warning("routine not started: '{}' is inactive", name());
    return 0;
  }
  return runtime().routines().Start(this, std::move(body), runtime().time());
}

void Component::StopRoutine(RoutineId id) {
  runtime().routines().Stop(id);
}
void Component::StopAllRoutines() {
  runtime().routines().StopAll(this);
}

}  // namespace engine
