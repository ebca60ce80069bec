/*
 * Answers each trigger entry with a sound and a separate haptic tap.
 */
#include "feedback/audio_collider.h"

#include "feedback/game_audio.h"
#include "feedback/game_haptics.h"

namespace vantrel {

void AudioCollider::OnTriggerEnter(engine::Collider& /*other*/) {
  audio_->FallInHole();
  haptics_->SoftButton();
}

}  // namespace vantrel
