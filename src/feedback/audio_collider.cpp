#include "feedback/audio_collider.h"

#include "feedback/audio_manager.h"
#include "feedback/custom_haptic.h"

namespace VANTREL {

void AudioCollider::OnTriggerEnter(engine::Collider& /*other*/) {
  if (AudioManager* audio = AudioManager::instance()) audio->FallInHole();
  if (CustomHaptic* haptic = CustomHaptic::instance()) haptic->SoftButton();
}

}  // namespace VANTREL
