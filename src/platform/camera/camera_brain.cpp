/*
 * Moves the rigs, picks one and writes its pose to the main camera once a frame. Update moves
 * every rig found before using the winner's pose, so rigs that aren't live keep tracking their
 * targets. A change of winner freezes the main camera's pose in from_, and later frames mix from
 * it towards the new rig, which may itself be moving.
 */
#include "platform/camera/camera_brain.h"

#include "platform/camera/virtual_camera.h"
#include "platform/render/camera.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/scene.h"

namespace engine {

CameraBrain::CameraBrain(Runtime& runtime) : runtime_(&runtime) {
  hook_ = runtime.AddHook(Stage::Camera, [this] { Update(runtime_->time().deltaTime); });
  runtime.SetService<CameraBrain>(this);
}

CameraBrain::~CameraBrain() {
  // Another brain may have registered since, and its registration must stay.
  if (runtime_->GetService<CameraBrain>() == this) runtime_->SetService<CameraBrain>(nullptr);
}

void CameraBrain::Update(float dt) {
  Scene& scene = runtime_->scene();
  VirtualCamera* best = nullptr;
  for (VirtualCamera* v : scene.FindObjectsOfType<VirtualCamera>()) {
    v->UpdateState(dt);
    if (!best || v->priority() > best->priority() ||
        (v->priority() == best->priority() && v->activation() > best->activation())) {
      best = v;
    }
  }
  Camera* camera = Camera::main(scene);
  if (!best) {
    live_.Reset();
    return;
  }
  if (best != live_.Get()) {
    // Blend only from a camera that was already being driven; the first one cuts in.
    if (hadLive_ && camera && blendTime > 0.0f) {
      // Taken from the main camera, not the old rig, so a change in mid-blend goes on from the
      // pose on screen.
      from_ = {camera->transform().position(), camera->transform().rotation(), camera->fieldOfView};
      blending_ = true;
      blendElapsed_ = 0.0f;
    }
    live_.Reset(best);
    hadLive_ = true;
  }
  if (!camera) return;
  glm::vec3 position = best->position();
  glm::quat rotation = best->rotation();
  float fov = best->fieldOfView();
  if (blending_) {
    blendElapsed_ += dt;
    const float t = std::clamp(blendElapsed_ / blendTime, 0.0f, 1.0f);
    // Smoothstep: 0.2 s into a 0.8 s blend, t is 0.25 and eased about 0.16.
    const float eased = t * t * (3.0f - 2.0f * t);
    position = glm::mix(from_.position, position, eased);
    rotation = glm::slerp(from_.rotation, rotation, eased);
    fov = from_.fieldOfView + (fov - from_.fieldOfView) * eased;
    if (t >= 1.0f) blending_ = false;
  }
  camera->transform().SetPositionAndRotation(position, rotation);
  camera->fieldOfView = fov;
}

}  // namespace engine
