#pragma once

#include <utility>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/runtime/component.h"

namespace engine {

// A sound source on a scene object: holds a clip it plays, pauses and stops (music), and fires
// one-shots of other clips that overlap freely. The source volume scales its own clip and every
// one-shot, including those already playing. Plays on the AudioDevice service; without one it is
// silent.
class AudioSource : public Component {
 public:
  const ClipRef& clip() const { return clip_; }
  // A new clip stops the old one; it sounds from the next Play.
  void SetClip(ClipRef clip);
  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  // Starts the clip; a paused clip resumes where it was, a playing one carries on.
  void Play();
  void Pause();
  void Stop();
  bool isPlaying() const;

  // A one-shot at volumeScale (0..1) times the source volume.
  void PlayOneShot(const ClipRef& clip, float volumeScale = 1.0f);

 protected:
  void OnDisable() override;

 private:
  AudioDevice* device() const;
  void ForgetFinishedOneShots(AudioDevice& device);

  ClipRef clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  VoiceId voice_ = 0;
  std::vector<std::pair<VoiceId, float>> oneShots_;  // live one-shots and their volume scale
};

}  // namespace engine
