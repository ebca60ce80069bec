/*
 * Plays clips on SDL_mixer channels and adds generators to the finished mix. Play converts a clip
 * to the output format on first use, caches the result and notes which voice its channel now
 * carries; the other voice calls look up the channel through that note. The mixer calls PostMix on
 * the audio thread, so the generator list is guarded by a mutex. Open must succeed before Play can
 * start a voice, and Close takes things down in the reverse order of use.
 */
#include "platform/audio/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/runtime/clamp_to_int.h"
#include "platform/runtime/log.h"

namespace engine {

namespace {
constexpr int kScratchFrames = 4096;

// Maps 0..1 to the mixer's 0..128, so 0.5 becomes 64; values outside the range are clamped.
int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// On failure the audio subsystem is shut down again, so that a second attempt initialises it
// afresh and picks its driver anew.
bool OpenMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}
}  // namespace

// Owns the sample data that a mixer chunk points to, so it has to live as long as the chunk may be
// played.
struct SdlAudioDevice::Converted {
  ClipRef clip;  // kept alive while its chunk exists
  std::vector<Uint8> pcm;
  Mix_Chunk* chunk = nullptr;
  ~Converted() {
    if (chunk) Mix_FreeChunk(chunk);  // the chunk does not own pcm
  }
};

SdlAudioDevice::SdlAudioDevice() = default;

SdlAudioDevice::~SdlAudioDevice() {
  Close();
}

bool SdlAudioDevice::Open(int channels) {
  if (open_) return true;
  if (!OpenMixer()) {
    log::Warning("no sound output ({}); continuing with the silent dummy driver", Mix_GetError());
    // The override priority makes the hint win even over a driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!OpenMixer()) {
      log::Error("cannot open any sound output: {}", Mix_GetError());
      return false;
    }
  }
  Uint16 format = 0;
  Mix_QuerySpec(&frequency_, &format, &outputChannels_);
  // MixGenerators edits the stream in place as native 16-bit samples, so no other format can be
  // accepted.
  if (format != AUDIO_S16SYS) {
    log::Error("sound output opened with an unexpected sample format {:#x}", format);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Sized by what the mixer actually allocated; 0 marks a channel that has not carried a voice
  // yet.
  channelVoice_.assign(static_cast<std::size_t>(Mix_AllocateChannels(channels)), 0);
  scratch_.assign(kScratchFrames, 0.0f);
  // Set last, because the audio thread may call back at once and needs the scratch buffer and
  // output layout ready.
  Mix_SetPostMix(&SdlAudioDevice::PostMix, this);
  open_ = true;
  log::Info("sound: {} at {} Hz, {} channels", SDL_GetCurrentAudioDriver(), frequency_,
            outputChannels_);
  return true;
}

void SdlAudioDevice::Close() {
  if (!open_) return;
  // Channels are halted and the callback removed before the chunks are freed, so the audio thread
  // no longer reads them. Chunks go before the mixer closes.
  Mix_HaltChannel(-1);
  Mix_SetPostMix(nullptr, nullptr);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

// The cache is keyed by the clip's address. Each entry also holds a reference to the clip, so the
// address cannot be reused by another clip while the entry exists.
Mix_Chunk* SdlAudioDevice::ChunkFor(const ClipRef& clip) {
  if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second->chunk;
  auto converted = std::make_unique<Converted>();
  converted->clip = clip;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip->sampleRate, AUDIO_S16SYS,
                        static_cast<Uint8>(outputChannels_), frequency_) < 0) {
    log::Error("sound clip {}: cannot convert: {}", clip->name, SDL_GetError());
    // The entry has a null chunk, so later plays return no voice without converting or logging
    // again.
    chunks_[clip.get()] = std::move(converted);  // remembered as silent
    return nullptr;
  }
  const int inBytes = static_cast<int>(clip->samples.size() * sizeof(std::int16_t));
  // SDL converts in place and may need len_mult times the input size on the way, so the buffer is
  // enlarged before the samples are copied in.
  converted->pcm.resize(static_cast<std::size_t>(inBytes) * static_cast<std::size_t>(cvt.len_mult));
  if (inBytes > 0) std::memcpy(converted->pcm.data(), clip->samples.data(), inBytes);
  cvt.buf = converted->pcm.data();
  cvt.len = inBytes;
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    log::Error("sound clip {}: cannot convert: {}", clip->name, SDL_GetError());
    chunks_[clip.get()] = std::move(converted);
    return nullptr;
  }
  const auto length = static_cast<Uint32>(cvt.needed ? cvt.len_cvt : inBytes);
  converted->chunk = Mix_QuickLoad_RAW(converted->pcm.data(), length);
  Mix_Chunk* chunk = converted->chunk;
  chunks_[clip.get()] = std::move(converted);
  return chunk;
}

VoiceId SdlAudioDevice::Play(const ClipRef& clip, float volume, bool loop) {
  if (!open_ || !clip || clip->samples.empty()) return 0;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return 0;
  // Channel -1 asks for the first free one; a loop count of -1 repeats without end and 0 plays
  // once.
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(channelVoice_.size())) return 0;  // all busy
  // A mixer channel keeps the volume of its previous sound, so it is set for each new voice.
  Mix_Volume(channel, MixerVolume(volume));
  const VoiceId id = nextVoice_++;
  channelVoice_[static_cast<std::size_t>(channel)] = id;
  return id;
}

// A voice is found only while its channel still carries its id and has not finished. Reusing a
// channel overwrites the id, so an old handle cannot touch the new sound. Mix_Playing is also true
// for paused channels.
int SdlAudioDevice::ChannelOf(VoiceId voice) const {
  if (!open_ || voice == 0) return -1;
  for (std::size_t c = 0; c < channelVoice_.size(); ++c) {
    if (channelVoice_[c] == voice)
      return Mix_Playing(static_cast<int>(c)) ? static_cast<int>(c) : -1;
  }
  return -1;
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
  if (int c = ChannelOf(voice); c >= 0) Mix_Volume(c, MixerVolume(volume));
}

void SdlAudioDevice::Pause(VoiceId voice) {
  if (int c = ChannelOf(voice); c >= 0) Mix_Pause(c);
}

void SdlAudioDevice::Resume(VoiceId voice) {
  if (int c = ChannelOf(voice); c >= 0) Mix_Resume(c);
}

void SdlAudioDevice::Stop(VoiceId voice) {
  if (int c = ChannelOf(voice); c >= 0) Mix_HaltChannel(c);
}

bool SdlAudioDevice::IsPaused(VoiceId voice) const {
  const int c = ChannelOf(voice);
  return c >= 0 && Mix_Paused(c);
}

void SdlAudioDevice::AddGenerator(AudioGenerator* generator) {
  std::lock_guard lock(generatorsMutex_);
  if (std::find(generators_.begin(), generators_.end(), generator) == generators_.end())
    generators_.push_back(generator);
}

// The lock waits for a mix in progress, so once this returns the generator is no longer rendered
// and may be destroyed.
void SdlAudioDevice::RemoveGenerator(AudioGenerator* generator) {
  std::lock_guard lock(generatorsMutex_);
  std::erase(generators_, generator);
}

void SdlAudioDevice::PostMix(void* self, unsigned char* stream, int length) {
  static_cast<SdlAudioDevice*>(self)->MixGenerators(stream, length);
}

void SdlAudioDevice::MixGenerators(unsigned char* stream, int length) {
  // Held throughout rendering, so a generator must not add or remove generators from its Render;
  // the mutex is not recursive.
  std::lock_guard lock(generatorsMutex_);
  if (generators_.empty()) return;
  auto* out = reinterpret_cast<std::int16_t*>(stream);
  const int totalFrames = length / static_cast<int>(sizeof(std::int16_t)) / outputChannels_;
  // Works in pieces that fit the scratch buffer, avoiding allocation on the audio thread: 10000
  // frames go as 4096, 4096 and 1808.
  for (int done = 0; done < totalFrames; done += kScratchFrames) {
    const int frames = std::min(kScratchFrames, totalFrames - done);
    std::fill_n(scratch_.begin(), frames, 0.0f);
    for (AudioGenerator* g : generators_) g->Render(scratch_.data(), frames, frequency_);
    for (int f = 0; f < frames; ++f) {
      const float add = scratch_[static_cast<std::size_t>(f)] * 32767.0f;
      if (std::isnan(add)) continue;  // a generator gone wrong adds nothing
      for (int c = 0; c < outputChannels_; ++c) {
        // The mono sample goes to each output channel. The sum is clamped, as 30000 + 10000 would
        // otherwise not fit 16 bits.
        std::int16_t& s = out[(done + f) * outputChannels_ + c];
        s = static_cast<std::int16_t>(
            engine::ClampToInt(std::round(static_cast<float>(s) + add), -32768, 32767));
      }
    }
  }
}

}  // namespace engine
