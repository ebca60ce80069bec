#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_device.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL2_mixer: one mixer channel per voice, generators mixed in the post-mix step.
class SdlAudioDevice : public AudioDevice {
 public:
  SdlAudioDevice();
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Opens the system's sound output; with no sound card, SDL's dummy driver (silent, real time)
  // so that the game still runs. False (after a message) only when neither opens.
  bool Open(int channels = 32);
  void Close();
  bool isOpen() const { return open_; }

  VoiceId Play(const ClipRef& clip, float volume, bool loop) override;
  void SetVolume(VoiceId voice, float volume) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override { return ChannelOf(voice) >= 0; }
  bool IsPaused(VoiceId voice) const override;
  void AddGenerator(AudioGenerator* generator) override;
  void RemoveGenerator(AudioGenerator* generator) override;
  int sampleRate() const override { return frequency_; }

 private:
  struct Converted;  // a clip in the device's sample format

  Mix_Chunk* ChunkFor(const ClipRef& clip);
  int ChannelOf(VoiceId voice) const;  // -1 when the voice is over
  static void PostMix(void* self, unsigned char* stream, int length);
  void MixGenerators(unsigned char* stream, int length);

  bool open_ = false;
  int frequency_ = 44100;
  int outputChannels_ = 2;
  std::unordered_map<const AudioClip*, std::unique_ptr<Converted>> chunks_;
  std::vector<VoiceId> channelVoice_;  // which voice each mixer channel was last given
  VoiceId nextVoice_ = 1;

  std::mutex generatorsMutex_;  // shared with the audio thread
  std::vector<AudioGenerator*> generators_;
  std::vector<float> scratch_;
};

}  // namespace engine
