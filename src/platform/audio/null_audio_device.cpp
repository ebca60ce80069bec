/*
 * Keeps just enough voice state for callers to see consistent answers without any sound. Looping
 * voices stay in a map until stopped, and requests for an id that is not in the map change
 * nothing. The recording device runs the same logic first and then appends the request to a log,
 * so its answers match those of the null device.
 */
#include "platform/audio/null_audio_device.h"

#include <algorithm>

namespace engine {

VoiceId NullAudioDevice::Play(const ClipRef& clip, float volume, bool loop) {
  if (!clip) return 0;
  const VoiceId id = nextVoice_++;
  // A voice that does not loop gets a valid id but no entry, so IsPlaying is false for it at once.
  if (loop) voices_[id] = Voice{volume, false};
  return id;
}

void NullAudioDevice::SetVolume(VoiceId voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void NullAudioDevice::Pause(VoiceId voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
}

void NullAudioDevice::Resume(VoiceId voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
}

void NullAudioDevice::Stop(VoiceId voice) {
  voices_.erase(voice);
}

bool NullAudioDevice::IsPaused(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && it->second.paused;
}

void NullAudioDevice::AddGenerator(AudioGenerator* generator) {
  // Adding a generator twice keeps one entry, so a single removal is enough.
  if (std::find(generators_.begin(), generators_.end(), generator) == generators_.end())
    generators_.push_back(generator);
}

void NullAudioDevice::RemoveGenerator(AudioGenerator* generator) {
  std::erase(generators_, generator);
}

VoiceId RecordingAudioDevice::Play(const ClipRef& clip, float volume, bool loop) {
  // The base call comes first because the record needs the id it returns; a missing clip is
  // recorded too, with id 0.
  const VoiceId id = NullAudioDevice::Play(clip, volume, loop);
  // The name is copied, so the record stays readable after the clip is gone.
  requests_.push_back({Op::Play, id, clip ? clip->name : std::string(), volume, loop});
  return id;
}

void RecordingAudioDevice::SetVolume(VoiceId voice, float volume) {
  NullAudioDevice::SetVolume(voice, volume);
  requests_.push_back({Op::SetVolume, voice, {}, volume, false});
}

void RecordingAudioDevice::Pause(VoiceId voice) {
  NullAudioDevice::Pause(voice);
  requests_.push_back({Op::Pause, voice, {}, 0.0f, false});
}

void RecordingAudioDevice::Resume(VoiceId voice) {
  NullAudioDevice::Resume(voice);
  requests_.push_back({Op::Resume, voice, {}, 0.0f, false});
}

void RecordingAudioDevice::Stop(VoiceId voice) {
  NullAudioDevice::Stop(voice);
  requests_.push_back({Op::Stop, voice, {}, 0.0f, false});
}

// Returns copies in request order, which a later Clear does not affect.
std::vector<RecordingAudioDevice::Request> RecordingAudioDevice::plays() const {
  std::vector<Request> out;
  std::copy_if(requests_.begin(), requests_.end(), std::back_inserter(out),
               [](const Request& r) { return r.op == Op::Play; });
  return out;
}

}  // namespace engine
