#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_device.h"

namespace engine {

// A device with no sound: keeps track of voices so sources behave as with a sound card. No time
// passes for it, so a voice that does not loop is over as soon as it starts.
class NullAudioDevice : public AudioDevice {
 public:
  VoiceId Play(const ClipRef& clip, float volume, bool loop) override;
  void SetVolume(VoiceId voice, float volume) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override { return voices_.count(voice) > 0; }
  bool IsPaused(VoiceId voice) const override;
  void AddGenerator(AudioGenerator* generator) override;
  void RemoveGenerator(AudioGenerator* generator) override;
  int sampleRate() const override { return 22050; }

  const std::vector<AudioGenerator*>& generators() const { return generators_; }

 private:
  struct Voice {
    float volume;
    bool paused;
  };
  std::unordered_map<VoiceId, Voice> voices_;
  std::vector<AudioGenerator*> generators_;
  VoiceId nextVoice_ = 1;
};

// A null device that also writes down every request, for tests.
class RecordingAudioDevice : public NullAudioDevice {
 public:
  enum class Op { Play, SetVolume, Pause, Resume, Stop };
  struct Request {
    Op op;
    VoiceId voice;
    std::string clip;  // Play only; "" for a missing clip
    float volume = 0.0f;
    bool loop = false;
  };

  VoiceId Play(const ClipRef& clip, float volume, bool loop) override;
  void SetVolume(VoiceId voice, float volume) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Stop(VoiceId voice) override;

  const std::vector<Request>& requests() const { return requests_; }
  // The Play requests only.
  std::vector<Request> plays() const;
  void Clear() { requests_.clear(); }

 private:
  std::vector<Request> requests_;
};

}  // namespace engine
