#pragma once

#include <cstdint>

#include "platform/audio/audio_clip.h"

namespace engine {

// A playing instance of a clip on a device; 0 is no voice.
using VoiceId = std::uint64_t;

// Sound made on the fly (the engine sound). Render runs on the audio thread: it must not block,
// allocate or touch the scene; exchange parameters through atomics.
class AudioGenerator {
 public:
  virtual ~AudioGenerator() = default;
  // Adds `frames` mono samples (nominal range -1..1) into `mono`.
  virtual void Render(float* mono, int frames, int sampleRate) = 0;
};

// Where sound goes: SDL_mixer with a window, a null device headless, a recording one in tests.
// All calls come from the main thread.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Starts a voice of clip at volume (0..1). Returns 0 when nothing could play (no clip, no free
  // channel). Voices overlap freely.
  virtual VoiceId Play(const ClipRef& clip, float volume, bool loop) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  virtual void Stop(VoiceId voice) = 0;
  // A paused voice is still playing; a finished or stopped one is not.
  virtual bool IsPlaying(VoiceId voice) const = 0;
  virtual bool IsPaused(VoiceId voice) const = 0;

  // Generators are mixed over everything else until removed. Not owned.
  virtual void AddGenerator(AudioGenerator* generator) = 0;
  virtual void RemoveGenerator(AudioGenerator* generator) = 0;

  virtual int sampleRate() const = 0;
};

}  // namespace engine
