#include "feedback/audio_collider.h"

#include "feedback/audio_manager.h"
#include "feedback/custom_haptic.h"

namespace vantrel {

void AudioCollider::OnTriggerEnter(engine::Collider& /*other*/) {
  if (AudioManager* audio = AudioManager::instance(runtime())) audio->FallInHole();
  if (CustomHaptic* haptic = CustomHaptic::instance(runtime())) haptic->SoftButton();
}

}  // namespace vantrel
