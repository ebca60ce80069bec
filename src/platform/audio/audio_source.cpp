/*
 * Turns play, pause and volume calls into requests on the device service, which is looked up anew
 * on each call. The source's own clip lives in one voice id, while one-shots are kept as pairs of
 * voice and scale, so a later volume change can still reach them.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/runtime/runtime.h"

namespace engine {

AudioDevice* AudioSource::device() const {
  return runtime().GetService<AudioDevice>();
}

void AudioSource::SetClip(ClipRef clip) {
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  AudioDevice* d = device();
  if (!d) return;
  if (voice_) d->SetVolume(voice_, volume_);
  // Each one-shot keeps its own scale: 0.5 under a source volume of 0.8 sounds at 0.4.
  ForgetFinishedOneShots(*d);
  for (const auto& [voice, scale] : oneShots_) d->SetVolume(voice, scale * volume_);
}

void AudioSource::Play() {
  AudioDevice* d = device();
  if (!d || !clip_) return;
  // The device counts a paused voice as playing, so this branch covers both resuming and carrying
  // on; a finished voice falls through to a fresh start.
  if (voice_ && d->IsPlaying(voice_)) {
    if (d->IsPaused(voice_)) d->Resume(voice_);
    return;
  }
  voice_ = d->Play(clip_, volume_, loop_);
}

void AudioSource::Pause() {
  if (AudioDevice* d = device(); d && voice_) d->Pause(voice_);
}

void AudioSource::Stop() {
  if (AudioDevice* d = device(); d && voice_) d->Stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const {
  AudioDevice* d = device();
  return d && voice_ && d->IsPlaying(voice_) && !d->IsPaused(voice_);
}

void AudioSource::PlayOneShot(const ClipRef& clip, float volumeScale) {
  AudioDevice* d = device();
  if (!d) return;
  volumeScale = std::clamp(volumeScale, 0.0f, 1.0f);
  ForgetFinishedOneShots(*d);
  if (VoiceId v = d->Play(clip, volumeScale * volume_, false))
    oneShots_.emplace_back(v, volumeScale);
}

void AudioSource::ForgetFinishedOneShots(AudioDevice& device) {
  std::erase_if(oneShots_, [&](const auto& shot) { return !device.IsPlaying(shot.first); });
}

void AudioSource::OnDisable() {
  AudioDevice* d = device();
  if (!d) return;
  Stop();
  for (const auto& shot : oneShots_) d->Stop(shot.first);
  oneShots_.clear();
}

}  // namespace engine
