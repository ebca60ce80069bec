/*
 * Keeps a copy of the parameters for main-thread readers and passes them on to the synth, which
 * the device renders on the audio thread. The device holds a raw pointer to the synth, so it has
 * to be removed before the synth is destroyed.
 */
#include "platform/audio/engine_sound.h"

#include "platform/runtime/runtime.h"

namespace engine {

EngineSound::~EngineSound() {
  Unregister();
}

void EngineSound::SetCurrentRpm(float rpm) {
  rpm_ = rpm;
  synth_.SetRpm(rpm);
}

void EngineSound::SetCurrentCarSpeed(float speed) {
  carSpeed_ = speed;
  synth_.SetCarSpeed(speed);
}

void EngineSound::SetPitchMultiplier(float pitch) {
  pitch_ = pitch;
  synth_.SetPitch(pitch);
}

void EngineSound::OnEnable() {
  synth_.SetRunning(true);
  if (registeredWith_) return;
  // Stays registered while disabled so that the sound fades out instead of clicking off.
  if (AudioDevice* device = runtime().GetService<AudioDevice>()) {
    device->AddGenerator(&synth_);
    registeredWith_ = device;
  }
}

void EngineSound::OnDisable() {
  synth_.SetRunning(false);
}

void EngineSound::OnDestroy() {
  Unregister();
}

// Runs from both OnDestroy and the destructor; clearing the pointer makes the second call do
// nothing.
void EngineSound::Unregister() {
  if (registeredWith_) registeredWith_->RemoveGenerator(&synth_);
  registeredWith_ = nullptr;
}

}  // namespace engine
